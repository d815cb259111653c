#pragma once

// The scans that the methods' decisions are made of, written once: the new root, the line run
// empty, and the neighbours of the vertex a method works from. Every method reads a state through
// its marks, its counters and its line alone, so any method can decide from the state of another.

#include "component_search.h"

#include <cstddef>
#include <optional>

// The lowest-numbered unvisited vertex among the first `n`; n when all of them are visited.
inline int lowest_unvisited(const std::vector<int>& marks, int n) {
    int v = 0;
    while (v < n && marks[static_cast<std::size_t>(v)] != Unvisited)
        ++v;
    return v;
}

// The lowest-numbered unvisited neighbour of `vertex` on `matrix` from `first` on; the vertex count
// when it has none. The mark is read first: the marks lie side by side, while the cells (vertex, i)
// with i < vertex lie down a column, a whole row apart, and deep in a search most vertices are
// visited, so most cells need not be read.
inline int lowest_unvisited_neighbour(CONNECTIVITY_MATRIX& matrix, const std::vector<int>& marks,
                                      int vertex, int first = 0) {
    const int n = matrix.get_vertex_count();
    int next = first;
    while (next < n &&
           !(marks[static_cast<std::size_t>(next)] == Unvisited && matrix.cell(vertex, next) != 0))
        ++next;
    return next;
}

// The step that every method takes before its own rule has a say: the new root, the
// lowest-numbered unvisited vertex, when a component is to begin (the final step when none is
// left), and the step that counts a component when the line has run empty (`from` is -1). None
// when the method's rule decides the step from `from`, the vertex it works from.
inline std::optional<StepOutcome> step_before_rule(const ComponentSearch& search, int n, int from) {
    if (search.state.needNewRoot) {
        const int root = lowest_unvisited(search.marks, n);
        if (root == n)
            return StepOutcome{StepBranch::Final};
        return StepOutcome{StepBranch::NewRoot, root};
    }
    if (from < 0)
        return StepOutcome{StepBranch::EmptyStack};
    return std::nullopt;
}

// The finish of `vertex`: it goes in the colour of the component being counted.
inline StepOutcome finish_step(const ComponentSearch& search, int vertex) {
    return {StepBranch::Retreat, vertex, search.state.componentCount % ComponentColourCount};
}

// The step of a right method from `from`: its lowest-numbered unvisited neighbour is taken in;
// when it has none, it is finished. Its neighbours below `first` are known to be visited.
inline StepOutcome lowest_neighbour_step(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                                         int from, int first = 0) {
    const int next = lowest_unvisited_neighbour(matrix, search.marks, from, first);
    if (next < matrix.get_vertex_count())
        return {StepBranch::Advance, next};
    return finish_step(search, from);
}
