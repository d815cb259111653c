#pragma once

// The steps made so far on the current graph, so that the search can go back and forward through
// them exactly and cheaply: four bytes a step, and a step back undoes one step in constant time
// instead of replaying the search from its start.

#include "component_search.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class StepHistory {
public:
    // Forgets every step: the search is at the start of a new graph.
    void clear();

    // The number of steps from the start to the state the search is in.
    std::size_t position() const { return position_; }
    // The furthest step reached on this graph, also after going back.
    std::size_t size() const { return records_.size(); }
    // True once the final step has been reached on this graph.
    bool finished() const {
        return !records_.empty() && branch(records_.back()) == StepBranch::Final;
    }
    // True while the search shows the state after the final step.
    bool at_end() const { return finished() && position_ == records_.size(); }

    // Takes the next step on `search` (which is at position()) and records it.
    StepOutcome forward(ComponentSearch& search, CONNECTIVITY_MATRIX& matrix);
    // The same with the next step already decided: `next` is what search.next_step gave.
    StepOutcome forward(ComponentSearch& search, const StepOutcome& next);
    // Takes steps forward, those already made again and then new ones, until the final step has
    // been reached on this graph, calling visit(outcome) after each. Takes none once it has been
    // reached, also after going back from it.
    template <class Visit>
    void forward_to_final(ComponentSearch& search, CONNECTIVITY_MATRIX& matrix, Visit&& visit) {
        while (!finished())
            visit(forward(search, matrix));
    }
    // Has `search` take back the step that led to the present state: it is then exactly as it was
    // before that step. Needs position() > 0. Returns what the step taken back had done.
    StepOutcome back(ComponentSearch& search);
    // Forgets the steps after the present state: the furthest step reached is the present one.
    void forget_later_steps() { truncate(position_); }
    // Forgets the steps recorded beyond the first `steps` (but none up to the present state): the
    // furthest step reached is again what it was when there were that many.
    void forget_steps_beyond(std::size_t steps) {
        if (steps < records_.size())
            truncate(steps > position_ ? steps : position_);
    }

    // What step `step` did (counted from 1, up to size()).
    StepOutcome outcome(std::size_t step) const;
    // The number of completed components after step `step` (0 for the start).
    int components_after(std::size_t step) const;
    // The line of `method` (the stack, bottom first) after step `step`. Costs the steps back to
    // the root of the component then in the line.
    std::vector<int> stack_after(std::size_t step,
                                 const SearchMethod& method = DepthFirstSearch()) const;

    // The memory the history holds.
    std::size_t bytes() const {
        return records_.capacity() * sizeof(std::uint32_t) +
               empties_.capacity() * sizeof(std::uint32_t);
    }

private:
    // A record: the branch in the low three bits, the vertex plus one above them.
    static std::uint32_t encode(const StepOutcome& outcome) {
        return static_cast<std::uint32_t>(outcome.branch) |
               (static_cast<std::uint32_t>(outcome.vertex + 1) << 3);
    }
    static StepBranch branch(std::uint32_t record) { return static_cast<StepBranch>(record & 7); }
    static int vertex(std::uint32_t record) { return static_cast<int>(record >> 3) - 1; }

    // The last step up to step `step` that is not an empty-stack step: the one that left the scan
    // cursor where it is after step `step`; none before the first such step.
    std::optional<StepOutcome> cursor_step(std::size_t step) const;
    void truncate(std::size_t steps);

    std::vector<std::uint32_t> records_;
    // The index of every empty-stack step, in order: the component count after a step is the
    // number of them at or before it.
    std::vector<std::uint32_t> empties_;
    std::size_t position_ = 0;
};
