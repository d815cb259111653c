#include "misconception_watch.h"

#include <algorithm>
#include <cstddef>

void MisconceptionWatch::start(const SearchMethod& right) {
    right_ = &right;
    runs_.fill(0);
    disagreements_.fill(0);
    first_try_ = true;
    named_.clear();
}

std::string_view MisconceptionWatch::action(const ComponentSearch& search,
                                            CONNECTIVITY_MATRIX& matrix, const StepOutcome& next,
                                            const ExerciseAction& action) {
    const bool right = action_makes_step(action, next);
    const bool first = first_try_;
    // A right action makes the step: the pupil's next action is the first at the next one.
    first_try_ = right;
    if (!first)
        return {};
    // Only while a component is under way can a wrong search differ from the right one.
    const bool under_way = next.branch == StepBranch::Advance || next.branch == StepBranch::Retreat;
    for (std::size_t k = 0; k < Misconceptions.size(); ++k) {
        const StepOutcome wrong =
            under_way ? wrong_search(*right_, Misconceptions[k]).next_step(search, matrix) : next;
        if (!action_makes_step(action, wrong)) {
            runs_[k] = 0;
            ++disagreements_[k];
        } else if (!right) {
            ++runs_[k];
        }
    }
    if (right)
        return {};
    // Of rows as long, the one the pupil's first actions disagreed with less often over the
    // whole exercise, then the first in the list.
    std::size_t shown = 0;
    for (std::size_t k = 1; k < Misconceptions.size(); ++k)
        if (runs_[k] > runs_[shown] ||
            (runs_[k] == runs_[shown] && disagreements_[k] < disagreements_[shown]))
            shown = k;
    if (runs_[shown] < 2)
        return {};
    const Misconception misconception = Misconceptions[shown];
    if (std::find(named_.begin(), named_.end(), misconception) != named_.end())
        return {};
    named_.push_back(misconception);
    return misconception_sentence(*right_, misconception);
}
