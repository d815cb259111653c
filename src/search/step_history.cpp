#include "step_history.h"

#include "search_method.h"

#include <algorithm>

void StepHistory::clear() {
    records_.clear();
    empties_.clear();
    position_ = 0;
}

void StepHistory::truncate(std::size_t steps) {
    records_.resize(steps);
    // Indexes of dropped records must go too, or the component counts would be too high.
    while (!empties_.empty() && empties_.back() >= steps)
        empties_.pop_back();
}

StepOutcome StepHistory::forward(ComponentSearch& search, CONNECTIVITY_MATRIX& matrix) {
    return forward(search, search.next_step(matrix));
}

StepOutcome StepHistory::forward(ComponentSearch& search, const StepOutcome& outcome) {
    search.take_step(outcome);
    if (at_end())
        return outcome; // the final step changes nothing and is not recorded twice
    const std::uint32_t record = encode(outcome);
    if (position_ < records_.size()) {
        if (records_[position_] == record) {
            ++position_;
            return outcome;
        }
        // Not the step made before: the search was changed from outside; what followed is gone.
        truncate(position_);
    }
    if (outcome.branch == StepBranch::EmptyStack)
        empties_.push_back(static_cast<std::uint32_t>(records_.size()));
    records_.push_back(record);
    ++position_;
    return outcome;
}

StepOutcome StepHistory::back(ComponentSearch& search) {
    const std::uint32_t record = records_[position_ - 1];
    --position_;
    return search.take_back({branch(record), vertex(record)}, cursor_step(position_));
}

std::optional<StepOutcome> StepHistory::cursor_step(std::size_t step) const {
    // An empty-stack step leaves the cursor where the step before it put it.
    while (step > 0 && branch(records_[step - 1]) == StepBranch::EmptyStack)
        --step;
    if (step == 0)
        return std::nullopt;
    const std::uint32_t record = records_[step - 1];
    return StepOutcome{branch(record), vertex(record)};
}

StepOutcome StepHistory::outcome(std::size_t step) const {
    const std::uint32_t record = records_[step - 1];
    StepOutcome result{branch(record), vertex(record)};
    if (result.branch == StepBranch::Retreat)
        result.colour = components_after(step) % ComponentColourCount;
    return result;
}

// For two vertices without an edge the empty-stack steps have indexes 2 and 5, so the count is 0
// after step 2 and 1 after step 3.
int StepHistory::components_after(std::size_t step) const {
    // Step s (counted from 1) has the index s - 1: the empty-stack steps up to it have indexes
    // below s.
    return static_cast<int>(
        std::lower_bound(empties_.begin(), empties_.end(), static_cast<std::uint32_t>(step)) -
        empties_.begin());
}

std::vector<int> StepHistory::stack_after(std::size_t step, const SearchMethod& method) const {
    return method.line_after(step, [this](std::size_t k) {
        const std::uint32_t record = records_[k - 1];
        return StepOutcome{branch(record), vertex(record)};
    });
}
