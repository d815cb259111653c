#pragma once

#include "shortcut.h"

// Presses and releases `key` as the user would: the two key events go through the event loop to the
// control that has the focus in the active window, and are handled when the call returns.
void PressKey(int key, unsigned shift = ssNone);

// Types `text` (digits and Latin letters) as the user would, key by key, into the control that has
// the focus in the active window.
void TypeText(const char* text);

// Presses Alt with the letter `letter` (one letter in UTF-8, Cyrillic too) as the user would, in
// the active window: a control whose caption underlines that letter acts.
void PressAltLetter(const char* letter);

class TWinControl;

// Clicks the left mouse button at (x, y) of `control` as the user would: the press and the release
// go to the part of the control under that point.
void ClickAt(TWinControl& control, int x, int y);

// Double-clicks the left mouse button at (x, y) of `control` as the user would: a click, then a
// second press that the window system reports as a double click, and its release.
void DoubleClickAt(TWinControl& control, int x, int y);
