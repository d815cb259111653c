#pragma once

#include "control.h"

#include <functional>

class TForm;

// The part of the screen that shows `form` where windows may go: the screen less its task bars and
// docks, in the layout's pixels.
TRect WorkArea(const TForm& form);
// Where WorkArea learns the work area: the screen itself while `source` is empty; tests hand in
// their own.
void SetWorkAreaSource(std::function<TRect(const TForm&)> source);

// The part of the screen that `form`'s client area can take with the window's frame and title bar
// still on the screen, beside task bars and docks.
TRect ClientWorkArea(const TForm& form);

// Where a window's frame goes so that as much of it as fits lies in `area`: where it is when it
// lies inside; otherwise moved just far enough to bring its right and bottom edges in, and then
// its left and top edges, which win when the window is larger than the area.
TRect FitFrameInto(const TRect& frame, const TRect& area);
