#pragma once

// What the exercise makes of a pupil's wrong actions beside the sentence on each: which wrong
// search they follow. The watch holds each action against what every wrong search would have done
// in the same state, and names a misconception once the pupil's actions have shown it twice in a
// row.
//
// In a row means at consecutive steps at which the pupil showed what they believe: only the first
// action at each step counts, since what a pupil tries after being told that an action is wrong
// (another guess, the right action) says what they were told, not what they thought. A first
// action that is wrong and agrees with a wrong search adds to that search's row; a first action
// that agrees with it not (any other wrong action, or the right action where the wrong search would
// have done otherwise) ends the row. Steps where a wrong search and the right one agree, and steps
// made for the pupil (hints), leave its row as it was: they cannot tell the two apart.

#include "exercise_grading.h"
#include "wrong_searches.h"

#include <array>
#include <string_view>
#include <vector>

class MisconceptionWatch {
public:
    // Watches an exercise of `right` from its start: no action seen, nothing named.
    void start(const SearchMethod& right);

    // The pupil's `action` at the state `search`, whose right step on `matrix` is `next`; called
    // for every action, right or wrong, before a right one's step is taken. Returns the sentence
    // that names a misconception when this action makes it plain, at most once for each
    // misconception in an exercise; nothing otherwise. A wrong search's row makes it plain when it
    // is at least two actions long and no other row is longer. Where two wrong searches did the
    // same wrong actions (on the stack 1 2 4 of the tree 1–2, 1–3, 2–4, the breadth-first order
    // takes 3 from the bottom, the lowest vertex left, as no going back does), the one the pupil's
    // first actions disagreed with less often in the whole exercise is named, and where that does
    // not tell them apart either, the first of them in the list of misconceptions; the other once
    // its row is the longer.
    std::string_view action(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                            const StepOutcome& next, const ExerciseAction& action);
    // A step was made for the pupil (a hint): their next action is the first at the next step.
    void step_made_for_pupil() { first_try_ = true; }

    // The misconceptions named so far, in the order they were named: the summary lists them.
    const std::vector<Misconception>& named() const { return named_; }

private:
    const SearchMethod* right_ = &DepthFirstSearch();
    // For each misconception, the pupil's wrong actions in a row that agree with it, and the
    // first actions in the whole exercise that did not.
    std::array<int, Misconceptions.size()> runs_{};
    std::array<int, Misconceptions.size()> disagreements_{};
    bool first_try_ = true;
    std::vector<Misconception> named_;
};
