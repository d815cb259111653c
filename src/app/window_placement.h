#pragma once

// Where the program's other windows go beside the main window, by the frames that the window
// manager puts round the windows: the title bar's height is the window manager's, not ours.

#include "form.h"
#include "screen.h"

#include <initializer_list>
#include <vector>

// Room between the frame of a window and the main window's.
constexpr int WindowGap = 8;

// The main window's frame on the screen, its title bar and its menu bar included.
TRect MainWindowFrame();
// `form`'s frame on the screen as it stands, with its own frame widths or, before the window
// manager has framed it, the main window's.
TRect FrameOnScreen(const TForm& form);
// The frame round `form`: its own once the window manager has framed it, and before that the main
// window's, which the same window manager frames alike.
TFrameWidths FrameOrMainWindows(const TForm& form);
// Puts `form`'s frame at `frame` on the screen, its client area inside the frame widths `widths`.
void SetFrameBounds(TForm& form, const TRect& frame, const TFrameWidths& widths);
// The part of the screen that `form`'s client area can take with its frame still on the screen.
TRect ClientRoom(const TForm& form);
// The part of the screen that the main window's drawing of a graph takes, whatever the graph: its
// squares, the lines between them and the rings of their loops.
TRect DrawingOnScreen();

// How a window wants to be: its client area `width` by `height` where there is room for it, at
// least `least_width` by `least_height`, its frame's top-left corner as near to `anchor` as the
// room allows.
struct PlacementWish {
    int width = 0;
    int height = 0;
    int least_width = 0;
    int least_height = 0;
    TPoint anchor;
};

// What a window's place keeps clear of, on the screen: `shown` is never covered where the screen
// has room for the window beside it (what is taught: the drawing, a window the pupil works in);
// `spared`, in this order, is covered only where there is no better room (the main window last).
struct KeepClear {
    std::vector<TRect> shown;
    std::vector<TRect> spared;
};

// What a window beside the main window keeps clear of: the drawing and the windows in `shown`, and
// where there is room, the windows in `spared` and then the main window. Windows not shown are
// left out.
KeepClear ClearOf(std::initializer_list<const TForm*> shown,
                  std::initializer_list<const TForm*> spared);

// A place found for a window's frame, and how much of `shown` it covers there (in square pixels):
// none where the screen has room enough.
struct FoundPlace {
    TRect frame;
    long long covered = 0;
};

// The best place on the screen for `form`'s frame as `wish` says, clear of what `clear` names:
// first covering the least of `shown`, then sparing the most of `spared`, then as large as
// wished, then nearest to the anchor. Where no place is clear, the one that covers least.
FoundPlace FindPlace(const TForm& form, const PlacementWish& wish, const KeepClear& clear);
// Puts `form` at the place found.
void PutAt(TForm& form, const FoundPlace& place);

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

// Places `form` clear of the main window where the screen has room for it beside the main window
// (or below it, where asked), as wide as it wants and nearest to the main window's right; else
// over the main window as near to there as the screen allows; on the screen in any case.
void PlaceBesideMainWindow(TForm& form, const BesideMainWindow& wish);

// The same for a window about to be shown the first time: placed now, with the main window's frame
// standing in for its own, and once more when its own frame is known; later the window stays where
// the user puts it.
void PlaceBesideMainWindowOnceFramed(TForm& form, const BesideMainWindow& wish);
