#pragma once

#include "win_control.h"

#include <string>

// The pixels of `control` as the screen shows them, at the screen's pixel ratio (a drawing area of
// 545 x 513 is 1090 x 1026 pixels on a screen scaled to 200 %), as the bytes of a PNG file. Empty
// when the control has no window to grab.
std::string GrabPng(TWinControl& control);
