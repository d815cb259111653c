/*
 * A push button with its own window and click handling.
 */
#pragma once

#include "win_control.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    void Click() override;
};
