#pragma once

#include "win_control.h"

// A label takes the size of its text.
class TLabel : public TWinControl {
public:
    explicit TLabel(TComponent* AOwner);
    void SetBounds(int left, int top, int width, int height) override;

    // Makes this label label `control`: a screen reader names that control by the label's text.
    void SetFocusControl(TWinControl* control);
};
