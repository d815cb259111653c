#include "step_history.h"

#include <algorithm>

void StepHistory::clear(const ComponentSearch& search) {
    records_.clear();
    empties_.clear();
    position_ = 0;
    start_cursor_ = search.state.currentVertex;
}

void StepHistory::truncate(std::size_t steps) {
    records_.resize(steps);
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
    StepOutcome outcome{branch(record), vertex(record)};
    std::vector<int>& stack = *search.stack;
    switch (outcome.branch) {
    case StepBranch::NewRoot:
        search.marks[static_cast<std::size_t>(outcome.vertex)] = Unvisited;
        stack.pop_back();
        search.state.needNewRoot = true;
        break;
    case StepBranch::Advance:
        search.marks[static_cast<std::size_t>(outcome.vertex)] = Unvisited;
        stack.pop_back();
        break;
    case StepBranch::Retreat:
        search.marks[static_cast<std::size_t>(outcome.vertex)] = OnStack;
        stack.push_back(outcome.vertex);
        outcome.colour = search.state.componentCount % ComponentColorCount;
        break;
    case StepBranch::EmptyStack:
        --search.state.componentCount;
        search.state.needNewRoot = false;
        break;
    case StepBranch::Final:
        break;
    }
    --position_;
    search.state.currentVertex = cursor_after(position_, search);
    return outcome;
}

int StepHistory::cursor_after(std::size_t step, const ComponentSearch& search) const {
    // An empty-stack step leaves the cursor where the retreat before it put it.
    while (step > 0 && branch(records_[step - 1]) == StepBranch::EmptyStack)
        --step;
    if (step == 0)
        return start_cursor_;
    const std::uint32_t record = records_[step - 1];
    switch (branch(record)) {
    case StepBranch::Advance: {
        // The step looked from the vertex below the one it pushed.
        const std::vector<int>& stack = *search.stack;
        return stack[stack.size() - 2];
    }
    case StepBranch::Final:
        return static_cast<int>(search.marks.size());
    default:
        return vertex(record);
    }
}

StepOutcome StepHistory::outcome(std::size_t step) const {
    const std::uint32_t record = records_[step - 1];
    StepOutcome result{branch(record), vertex(record)};
    if (result.branch == StepBranch::Retreat)
        result.colour = components_after(step) % ComponentColorCount;
    return result;
}

int StepHistory::components_after(std::size_t step) const {
    // Step s (counted from 1) has the index s - 1: the empty-stack steps up to it have indexes
    // below s.
    return static_cast<int>(
        std::lower_bound(empties_.begin(), empties_.end(), static_cast<std::uint32_t>(step)) -
        empties_.begin());
}

std::vector<int> StepHistory::stack_after(std::size_t step) const {
    std::vector<int> stack;
    std::size_t pops = 0;
    for (std::size_t k = step; k-- > 0;) {
        const std::uint32_t record = records_[k];
        const StepBranch b = branch(record);
        if (b == StepBranch::EmptyStack)
            break; // the stack was empty there
        if (b == StepBranch::Retreat) {
            ++pops;
        } else if (b == StepBranch::NewRoot || b == StepBranch::Advance) {
            if (pops > 0) {
                --pops;
            } else {
                stack.push_back(vertex(record));
                if (b == StepBranch::NewRoot)
                    break; // the bottom of the stack
            }
        }
    }
    std::reverse(stack.begin(), stack.end());
    return stack;
}
