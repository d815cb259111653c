#pragma once

#include "control.h"

#include <functional>

class TForm;

// The part of the screen that shows `form` where windows may go: the screen less its task bars and
// docks, in the layout's pixels.
TRect WorkArea(const TForm& form);

// The widths of the frame that the window manager puts round a window's client area, the title bar
// in Top, in the layout's pixels.
struct TFrameWidths {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TFrameWidths&) const = default;
    bool Empty() const { return *this == TFrameWidths{}; }
};
// The frame round `form`'s client area once a window manager has framed the shown window; none
// before that, and none without a window manager.
TFrameWidths WindowFrame(const TForm& form);

// The width of a frame whose title bar, `title_height` high, shows `form`'s caption whole: the
// caption in the title bars' font with room on either side for the bar's icon and its buttons,
// which the window manager draws as squares of the bar's height. 0 without a title bar (a height of
// 0, where no window manager frames the window).
int TitleBarWidth(const TForm& form, int title_height);

// Where a window's frame goes so that as much of it as fits lies in `area`: where it is when it
// lies inside; otherwise moved just far enough to bring its right and bottom edges in, and then
// its left and top edges, which win when the window is larger than the area.
TRect FitFrameInto(const TRect& frame, const TRect& area);
