#pragma once

#include "control.h"

class TForm;

// The part of the screen that `form`'s client area can take with the window's frame and title bar
// still on the screen, beside task bars and docks.
TRect ClientWorkArea(const TForm& form);
