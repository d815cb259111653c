#pragma once

#include "win_control.h"

// A one-line edit. Disabled, it is a display line whose text keeps the font colour; a display two
// lines high or more wraps its text.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);
};
