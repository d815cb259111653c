#include "window_placement.h"

#include "Unit1.h"

TRect MainWindowFrame() {
    const TFrameWidths frame = WindowFrame(*Form1);
    return {Form1->Left(), Form1->Top(), Form1->Left() + frame.Left + Form1->Width() + frame.Right,
            Form1->Top() + frame.Top + Form1->Height() + frame.Bottom};
}

TFrameWidths FrameOrMainWindows(const TForm& form) {
    const TFrameWidths own = WindowFrame(form);
    return own.Empty() ? WindowFrame(*Form1) : own;
}

void SetFrameBounds(TForm& form, const TRect& frame, const TFrameWidths& widths) {
    form.SetBounds(frame.Left, frame.Top, frame.Width() - widths.Left - widths.Right,
                   frame.Height() - widths.Top - widths.Bottom);
}
