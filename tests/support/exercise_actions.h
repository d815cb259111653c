#pragma once

// A pupil who knows the answer: the action that makes a step of the search.

#include "exercise_grading.h"

// The action a pupil takes to make the step `step`: its vertex, «Компонента найдена» or «Поиск
// окончен».
inline ExerciseAction action_for_step(const StepOutcome& step) {
    switch (step.branch) {
    case StepBranch::EmptyStack:
        return {ExerciseActionKind::ComponentFound};
    case StepBranch::Final:
        return {ExerciseActionKind::SearchOver};
    default:
        return {ExerciseActionKind::Vertex, step.vertex};
    }
}
