#pragma once

#include <string>

class TControl;

// Presses and releases the left mouse button over the middle of `control` (one with a window of
// its own), as the user would: the two events go through the event loop to the top-level window
// under the pointer, which hands them on as it hands on the user's clicks (a window that a modal
// window blocks takes none), and are handled when the call returns.
void ClickWithMouse(TControl& control);
// The same click at (x, y) of `control`.
void ClickWithMouseAt(TControl& control, int x, int y);

// The same click on «Отмена» of the progress window that is up; false when no progress window
// shows that button.
bool ClickProgressCancel();

class TForm;

// Gives `form` (a window that can be resized) a new client size as the user does by dragging its
// frame: the window system resizes the window, and the window learns it as events, handled when
// the call returns.
void DragWindowSize(TForm& form, int width, int height);

// Puts `form`'s frame at (left, top) of the screen as the user does by dragging its title bar: the
// window system moves the window, and the window learns it as events, handled when the call
// returns.
void DragWindowTo(TForm& form, int left, int top);
// Where the window system has `form`'s frame now.
struct TPlace {
    int Left = 0;
    int Top = 0;
    bool operator==(const TPlace&) const = default;
};
TPlace PlaceOnScreen(const TForm& form);

// The tool tip that comes where the pointer rests at (x, y) of `control` (one with a window of its
// own) as Qt asks for it; empty when none shows.
std::string ToolTipAt(TControl& control, int x, int y);
