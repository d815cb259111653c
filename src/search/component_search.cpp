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
    const int n = matrix.get_vertex_count();
    std::vector<int>& path = *stack;

    if (state.needNewRoot) {
        // The new root is the lowest-numbered unvisited vertex.
        state.currentVertex = 0;
        while (state.currentVertex < n && marks[state.currentVertex] != Unvisited)
            ++state.currentVertex;
        if (state.currentVertex == n)
            return {StepBranch::Final};
        const int root = state.currentVertex;
        marks[root] = OnStack;
        path.push_back(root);
        state.needNewRoot = false;
        return {StepBranch::NewRoot, root};
    }

    // Depth-first branch.
    if (path.empty()) {
        ++state.componentCount;
        state.needNewRoot = true;
        return {StepBranch::EmptyStack};
    }
    const int top = path.back();
    state.currentVertex = top;
    // The lowest-numbered unvisited neighbour of the top. The mark is read first: the marks lie
    // side by side, while the cells (top, i) with i < top lie down a column, a whole row apart,
    // and deep in a search most vertices are visited, so most cells need not be read at all.
    int next = 0;
    while (next < n && !(marks[next] == Unvisited && matrix.cell(top, next) != 0))
        ++next;
    if (next < n) {
        marks[next] = OnStack;
        path.push_back(next);
        return {StepBranch::Advance, next};
    }
    // Every neighbour of the top is visited, so the top is finished.
    marks[top] = Finished;
    path.pop_back();
    return {StepBranch::Retreat, top, state.componentCount % ComponentColorCount};
}

void append_stack_line(std::string& line, const std::vector<int>& stack) {
    for (const int vertex : stack) {
        char number[12];
        line.append(number, std::to_chars(number, number + sizeof number, vertex + 1).ptr);
        line += ' ';
    }
}
