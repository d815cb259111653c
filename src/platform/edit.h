#pragma once

#include "win_control.h"

// A one-line edit. Disabled, it is a display line whose text keeps the font colour.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);
};
