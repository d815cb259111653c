// The breadth-first search written out plainly from its three rules, with a queue of its own: the
// reference that the step machine's breadth-first method is held to.
//
// 1. When a component is to begin, the lowest-numbered unvisited vertex is marked 1 and put at
//    the back of the queue; when none is left, the final step.
// 2. Otherwise, when the queue is empty, the component is complete.
// 3. Otherwise the vertex h at the front finds, scanning its row from 0, the first vertex with an
//    edge to it and mark 0: that one is marked 1 and put at the back; when there is none, h is
//    marked 2 in the colour of the component (the count mod 12) and leaves the front.
#pragma once

#include "component_search.h"

#include <deque>
#include <vector>

struct ModelStep {
    StepBranch branch;
    int vertex = -1;
    int colour = -1;
    // After the step.
    std::vector<int> queue; // front first
    std::vector<int> marks;
    int components = 0;
};

// Every step of the breadth-first search on `matrix`, the final one last.
inline std::vector<ModelStep> BreadthFirstModel(CONNECTIVITY_MATRIX& matrix) {
    const int n = matrix.get_vertex_count();
    std::vector<int> mark(static_cast<std::size_t>(n), 0);
    std::deque<int> queue;
    int components = 0;
    bool new_component = true;
    std::vector<ModelStep> steps;
    const auto record = [&](StepBranch branch, int vertex, int colour) {
        steps.push_back({branch, vertex, colour, {queue.begin(), queue.end()}, mark, components});
    };
    for (;;) {
        if (new_component) {
            int root = 0;
            while (root < n && mark[static_cast<std::size_t>(root)] != 0)
                ++root;
            if (root == n) {
                record(StepBranch::Final, -1, -1);
                return steps;
            }
            mark[static_cast<std::size_t>(root)] = 1;
            queue.push_back(root);
            new_component = false;
            record(StepBranch::NewRoot, root, -1);
        } else if (queue.empty()) {
            ++components;
            new_component = true;
            record(StepBranch::EmptyStack, -1, -1);
        } else {
            const int h = queue.front();
            int i = 0;
            while (i < n && !(matrix.cell(h, i) != 0 && mark[static_cast<std::size_t>(i)] == 0))
                ++i;
            if (i < n) {
                mark[static_cast<std::size_t>(i)] = 1;
                queue.push_back(i);
                record(StepBranch::Advance, i, -1);
            } else {
                mark[static_cast<std::size_t>(h)] = 2;
                queue.pop_front();
                record(StepBranch::Retreat, h, components % 12);
            }
        }
    }
}
