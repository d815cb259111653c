#pragma once

#include "win_control.h"

// An edit line for a whole number with up and down buttons. When it loses the focus, a value
// outside MinValue..MaxValue is set to the nearer bound; a text that is no whole number reads as
// MinValue and is replaced by it.
class TCSpinEdit : public TWinControl {
public:
    explicit TCSpinEdit(TComponent* AOwner);

    // The value of the text, always within the bounds.
    int Value();
    void SetValue(int value);
    int MinValue() const { return min_value_; }
    int MaxValue() const { return max_value_; }
    void SetMinValue(int value) { min_value_ = value; }
    void SetMaxValue(int value) { max_value_ = value; }
    int Increment() const { return increment_; }

    // What the user typed, as it stands.
    const std::string& Text() const { return Caption(); }
    // Puts the value of the text within the bounds, as losing the focus does.
    void Commit();

    // Enter was pressed in the field: its value is taken first, as losing the focus takes it, and
    // the key goes no further. Without a handler Enter is the window's.
    TNotifyEvent OnReturn;

private:
    friend class SpinWindow;
    int Clamp(long long value) const;

    int min_value_ = 0;
    int max_value_ = 100;
    int increment_ = 1;
};
