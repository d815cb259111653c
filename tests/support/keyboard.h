#pragma once

// Keys by their virtual-key codes.
constexpr int VK_TAB = 0x09;
constexpr int VK_SPACE = 0x20;

// Modifier keys held with a key, combined as a set of flags.
enum TShiftState : unsigned { ssNone = 0, ssShift = 1 };

// Presses and releases `key` as the user would: the two key events go through the event loop to the
// control that has the focus in the active window, and are handled when the call returns.
void PressKey(int key, unsigned shift = ssNone);
