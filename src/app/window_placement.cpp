#include "window_placement.h"

#include "Unit1.h"

#include <algorithm>

TRect MainWindowFrame() {
    // The menu bar lies inside the frame, above the client area.
    const TFrameWidths frame = WindowFrame(*Form1);
    return {Form1->Left(), Form1->Top(), Form1->Left() + frame.Left + Form1->Width() + frame.Right,
            Form1->Top() + frame.Top + Form1->MenuBarHeight() + Form1->Height() + frame.Bottom};
}

TFrameWidths FrameOrMainWindows(const TForm& form) {
    const TFrameWidths own = WindowFrame(form);
    return own.Empty() ? WindowFrame(*Form1) : own;
}

void SetFrameBounds(TForm& form, const TRect& frame, const TFrameWidths& widths) {
    form.SetBounds(frame.Left, frame.Top, frame.Width() - widths.Left - widths.Right,
                   frame.Height() - widths.Top - widths.Bottom);
}

TRect ClientRoom(const TForm& form) {
    const TRect area = WorkArea(form);
    const TFrameWidths frame = FrameOrMainWindows(form);
    return {area.Left + frame.Left, area.Top + frame.Top, area.Right - frame.Right,
            area.Bottom - frame.Bottom};
}

void PlaceBesideMainWindow(TForm& form, const BesideMainWindow& wish) {
    // The sizes here are those of the frames.
    const TRect room = WorkArea(form);
    const TRect main = MainWindowFrame();
    const TFrameWidths frame = FrameOrMainWindows(form);
    const int sides = frame.Left + frame.Right;
    const int ends = frame.Top + frame.Bottom;
    const int wanted = wish.wanted_width + sides;
    const int least = wish.least_width + sides;
    int left = main.Right + WindowGap;
    int top = main.Top;
    int width = std::min(wanted, room.Right - left);
    int height = wish.height + ends;
    if (width < least) {
        const int below = main.Bottom + WindowGap;
        if (main.Left - WindowGap - room.Left >= least) {
            width = std::min(wanted, main.Left - WindowGap - room.Left);
            left = main.Left - WindowGap - width;
        } else if (wish.below && room.Bottom - below - ends >= wish.least_height) {
            width = std::min(wanted, room.Width());
            left = main.Left;
            top = below;
            height = std::min(height, room.Bottom - below);
        } else {
            width = std::min(wanted, room.Width());
            left = room.Right - width;
        }
    }
    width = std::min(width, room.Width());
    height = std::min(height, room.Height());
    left = std::clamp(left, room.Left, room.Right - width);
    top = std::clamp(top, room.Top, room.Bottom - height);
    SetFrameBounds(form, {left, top, left + width, top + height}, frame);
}
