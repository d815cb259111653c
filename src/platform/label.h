#pragma once

#include "win_control.h"

// A label takes the size of its text.
class TLabel : public TWinControl {
public:
    explicit TLabel(TComponent* AOwner);
    void SetBounds(int left, int top, int width, int height) override;

    // The control that this label labels: a screen reader names that control by the label's text.
    TWinControl* FocusControl() const { return focus_control_; }
    void SetFocusControl(TWinControl* control);

private:
    TWinControl* focus_control_ = nullptr;
};
