#pragma once

// A pupil in the exercise window: the search's own next step, and an action taken as a pupil takes
// it, by a click on a square or a press of a button.

#include "ExerciseWindow.h"
#include "Unit1.h"

#include "exercise_grading.h"

// The search's own next step, found on a copy, without touching the window's search.
inline StepOutcome NextStep() {
    ComponentSearch copy = Search;
    return copy.step(*CurrentMatrix);
}

// Takes `action` as a pupil does: a click on the square, or a press of the button.
inline void Take(const ExerciseAction& action) {
    switch (action.kind) {
    case ExerciseActionKind::Vertex:
        VertexPanels[static_cast<std::size_t>(action.vertex)]->Click();
        break;
    case ExerciseActionKind::ComponentFound:
        ExerciseForm->ComponentFoundButton->Click();
        break;
    case ExerciseActionKind::SearchOver:
        ExerciseForm->SearchOverButton->Click();
        break;
    }
}
