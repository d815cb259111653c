#pragma once

// Where the program's other windows go beside the main window, by the frames that the window
// manager puts round the windows: the title bar's height is the window manager's, not ours.

#include "form.h"
#include "screen.h"

// Room between the frame of a window and the main window's.
constexpr int WindowGap = 8;

// The main window's frame on the screen, its title bar and its menu bar included.
TRect MainWindowFrame();
// The frame round `form`: its own once the window manager has framed it, and before that the main
// window's, which the same window manager frames alike.
TFrameWidths FrameOrMainWindows(const TForm& form);
// Puts `form`'s frame at `frame` on the screen, its client area inside the frame widths `widths`.
void SetFrameBounds(TForm& form, const TRect& frame, const TFrameWidths& widths);
// The part of the screen that `form`'s client area can take with its frame still on the screen.
TRect ClientRoom(const TForm& form);

// How a window beside the main window wants to be: `wanted_width` where there is room for it, at
// least `least_width`, `height` high (the sizes of its client area); below the main window
// (`below`) where there is no room for it at either side but `least_height` below.
struct BesideMainWindow {
    int wanted_width = 0;
    int least_width = 0;
    int height = 0;
    bool below = false;
    int least_height = 0;
};

// Places `form` right of the main window where it fits, else left of it, else below it where
// asked, and else over the main window at the screen's right edge; on the screen in any case.
void PlaceBesideMainWindow(TForm& form, const BesideMainWindow& wish);
