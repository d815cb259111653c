#pragma once

#include "control.h"

#include <functional>
#include <string>

class TForm;

// What a screen reader learns about a drawing: a graphic with a name and a description, whose
// pieces (windowless controls, say) are objects of their own with a name and a description in
// words. Everything is asked for only when a screen reader reads it.
struct TAccessibleDrawing {
    std::string Name;
    std::function<std::string()> Description;
    std::function<int()> ItemCount;
    std::function<std::string(int)> ItemName;
    std::function<std::string(int)> ItemDescription;
    // Where item i lies, in the drawing's own coordinates.
    std::function<TRect(int)> ItemBounds;
};

// Makes `area`, a control with a window of its own, a graphic described by `drawing`.
void SetAccessibleDrawing(TWinControl& area, TAccessibleDrawing drawing);
// Tells a screen reader, if one listens, that item `item` changed, and with it the drawing's
// description (-1: the description alone). Changes are passed on at a person's pace: the first at
// once, then at most a few times a second, the last one always.
void AccessibleDrawingChanged(TWinControl& area, int item);
// Tells a screen reader that the drawing's items are others now.
void AccessibleDrawingReset(TWinControl& area);

// Says `text` to a screen reader, if one listens, wherever the focus is and without moving it: what
// a step of the search or an answer did while the focus stays on a button, a field or the drawing.
// `window` is the shown window that the text is about. Every text is spoken, the same text again
// too. Texts given in one go (before the program next waits for input) are spoken together, in
// order, once the focus has gone where that go put it. They are spoken at a person's pace: the
// first at once, later ones at most a few times a second; a text that waits for its turn gives way
// to a newer one, so a fast automatic run is heard at its latest step and never falls behind.
void AnnounceForScreenReaders(TForm& window, const std::string& text);
