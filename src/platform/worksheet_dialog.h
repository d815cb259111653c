#pragma once

#include "component.h"

#include <string>

// The choices of a worksheet before it is printed or written: from which state the exercise
// starts, and whether the answer key comes with it.
class TWorksheetDialog : public TComponent {
public:
    explicit TWorksheetDialog(TComponent* AOwner) : TComponent(AOwner) {}

    std::string Title = "Рабочий лист";
    // The step the window shows, which the exercise may start after; 0 (the graph before the
    // search) offers no other start than the first step.
    long long StepShown = 0;
    // The choices, shown as they are and set by the user.
    bool FromStepShown = false;
    bool Key = true;

    // Shows the dialog modally; true when the user chose «ОК».
    bool Execute();
};
