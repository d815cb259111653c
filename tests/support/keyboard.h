#pragma once

#include "shortcut.h"

// Presses and releases `key` as the user would: the two key events go through the event loop to the
// control that has the focus in the active window, and are handled when the call returns.
void PressKey(int key, unsigned shift = ssNone);

class TWinControl;

// Clicks the left mouse button at (x, y) of `control` as the user would: the press and the release
// go to the part of the control under that point.
void ClickAt(TWinControl& control, int x, int y);
