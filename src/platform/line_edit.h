#pragma once

#include "win_control.h"

// A one-line edit that the user types into. Enter in it fires OnReturn, and where it does, the
// window does not see the key; the text is read as it stands, nothing is checked.
class TLineEdit : public TWinControl {
public:
    explicit TLineEdit(TComponent* AOwner);

    // Enter was pressed in the line.
    TNotifyEvent OnReturn;
};
