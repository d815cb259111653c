#pragma once

// What the search tests look at from outside: how far the search has come and the result boxes.

#include "Unit1.h"
#include "scripted_modal_host.h"

#include <algorithm>
#include <numeric>
#include <string>

inline const char* const ResultCaption = "Работа завершена";
inline const char* const ResultPrefix = "Выявлено компонент связности: ";

// The result boxes shown so far.
inline int ResultBoxes() {
    const auto& shown = ScriptedModalHost::Current().shown;
    return static_cast<int>(std::count_if(shown.begin(), shown.end(), [](const auto& box) {
        return !box.exception && box.caption == ResultCaption;
    }));
}

// Raised by exactly one by every step: a push or a pop raises the sum of the marks by one, an
// empty-stack step the component count, and the final step shows the result box.
inline int StepsTaken() {
    return std::accumulate(VisitMarks.begin(), VisitMarks.end(), 0) + SearchState.componentCount +
           ResultBoxes();
}

// True when the next step is the final one: every vertex is finished and no component is open.
inline bool NextStepIsFinal() {
    return SearchState.needNewRoot &&
           std::all_of(VisitMarks.begin(), VisitMarks.end(), [](int m) { return m == Finished; });
}
