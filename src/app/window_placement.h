#pragma once

// Where the program's other windows go beside the main window, by the frames that the window
// manager puts round the windows: the title bar's height is the window manager's, not ours.

#include "form.h"
#include "screen.h"

// Room between the frame of a window and the main window's.
constexpr int WindowGap = 8;

// The main window's frame on the screen, its title bar included.
TRect MainWindowFrame();
// The frame round `form`: its own once the window manager has framed it, and before that the main
// window's, which the same window manager frames alike.
TFrameWidths FrameOrMainWindows(const TForm& form);
// Puts `form`'s frame at `frame` on the screen, its client area inside the frame widths `widths`.
void SetFrameBounds(TForm& form, const TRect& frame, const TFrameWidths& widths);
