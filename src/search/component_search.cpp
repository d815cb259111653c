/*
 * Runs the component search one step at a time, keeping the marks, the line and the counters while
 * the chosen method decides and applies each step. next_step decides without changing the search,
 * and take_step then carries that decision out on the same state. A line store must exist before
 * the first step, so start comes first; clear goes back to having none.
 */
#include "component_search.h"

#include "search_method.h"

#include <charconv>
#include <cstddef>

void ComponentSearch::start(int n) {
    reset_marks(n);
    new_stack();
    reset_counters();
}

void ComponentSearch::reset_counters() {
    state.componentCount = 0;
    state.needNewRoot = true;
}

void ComponentSearch::reset_marks(int n) {
    // A negative n gives no marks: cast straight to size_t it would wrap to a huge size.
    marks.assign(static_cast<std::size_t>(n < 0 ? 0 : n), Unvisited);
}

void ComponentSearch::new_stack() {
    stack.emplace();
    head = 0;
    start_cursor = state.currentVertex;
}

void ComponentSearch::discard_stack() {
    stack.reset();
    head = 0;
}

void ComponentSearch::clear() {
    discard_stack();
    // Swapping with a temporary gives up the storage, which vector::clear would keep.
    std::vector<int>().swap(marks);
    state = SearchStatus{};
    start_cursor = 0;
}

StepOutcome ComponentSearch::step(CONNECTIVITY_MATRIX& matrix) {
    const StepOutcome next = next_step(matrix);
    take_step(next);
    return next;
}

StepOutcome ComponentSearch::next_step(CONNECTIVITY_MATRIX& matrix) const {
    return method->next_step(*this, matrix);
}

void ComponentSearch::take_step(const StepOutcome& next) {
    method->take_step(*this, next);
}

StepOutcome ComponentSearch::take_back(const StepOutcome& step,
                                       const std::optional<StepOutcome>& earlier) {
    StepOutcome undone{step.branch, step.vertex};
    method->take_back(*this, undone, earlier);
    // A retreat gave its vertex the colour of the component it belonged to, which is still
    // being counted.
    if (undone.branch == StepBranch::Retreat)
        undone.colour = state.componentCount % ComponentColourCount;
    return undone;
}

std::span<const int> ComponentSearch::line() const {
    return method->line(*this);
}

void append_stack_line(std::string& line, std::span<const int> stack, const VertexNames& names) {
    for (const int vertex : stack) {
        names.append(line, vertex);
        line += ' ';
    }
}
