#include "component_search.h"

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
    marks.assign(static_cast<std::size_t>(n < 0 ? 0 : n), Unvisited);
}

void ComponentSearch::new_stack() {
    stack.emplace();
}

void ComponentSearch::discard_stack() {
    stack.reset();
}

void ComponentSearch::clear() {
    discard_stack();
    std::vector<int>().swap(marks);
    state = TSearchState{};
}

StepOutcome ComponentSearch::step(CONNECTIVITY_MATRIX& matrix) {
    const StepOutcome next = next_step(matrix);
    take_step(next);
    return next;
}

StepOutcome ComponentSearch::next_step(CONNECTIVITY_MATRIX& matrix) const {
    const int n = matrix.get_vertex_count();
    const std::vector<int>& path = *stack;

    if (state.needNewRoot) {
        // The new root is the lowest-numbered unvisited vertex.
        int root = 0;
        while (root < n && marks[root] != Unvisited)
            ++root;
        if (root == n)
            return {StepBranch::Final};
        return {StepBranch::NewRoot, root};
    }

    // Depth-first branch.
    if (path.empty())
        return {StepBranch::EmptyStack};
    const int top = path.back();
    // The lowest-numbered unvisited neighbour of the top. The mark is read first: the marks lie
    // side by side, while the cells (top, i) with i < top lie down a column, a whole row apart,
    // and deep in a search most vertices are visited, so most cells need not be read at all.
    int next = 0;
    while (next < n && !(marks[next] == Unvisited && matrix.cell(top, next) != 0))
        ++next;
    if (next < n)
        return {StepBranch::Advance, next};
    // Every neighbour of the top is visited, so the top is finished.
    return {StepBranch::Retreat, top, state.componentCount % ComponentColorCount};
}

void ComponentSearch::take_step(const StepOutcome& next) {
    std::vector<int>& path = *stack;
    // The scan cursor ends where the step looked from: the root found, or the top of the stack.
    switch (next.branch) {
    case StepBranch::NewRoot:
        state.currentVertex = next.vertex;
        marks[static_cast<std::size_t>(next.vertex)] = OnStack;
        path.push_back(next.vertex);
        state.needNewRoot = false;
        break;
    case StepBranch::Advance:
        state.currentVertex = path.back();
        marks[static_cast<std::size_t>(next.vertex)] = OnStack;
        path.push_back(next.vertex);
        break;
    case StepBranch::Retreat:
        state.currentVertex = next.vertex;
        marks[static_cast<std::size_t>(next.vertex)] = Finished;
        path.pop_back();
        break;
    case StepBranch::EmptyStack:
        ++state.componentCount;
        state.needNewRoot = true;
        break;
    case StepBranch::Final:
        // The scan ran past the last vertex.
        state.currentVertex = static_cast<int>(marks.size());
        break;
    }
}

void append_stack_line(std::string& line, const std::vector<int>& stack) {
    for (const int vertex : stack) {
        char number[12];
        line.append(number, std::to_chars(number, number + sizeof number, vertex + 1).ptr);
        line += ' ';
    }
}
