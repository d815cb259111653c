#pragma once

// A graph as a lesson holds it: self-contained, so that a lesson file needs no graph file beside
// it.

#include "connectivity_matrix.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct LessonGraph {
    int vertex_count = 0;
    // Each edge once as a pair i <= j of 0-based vertices (i == j for a loop), by i, then by j:
    // the order put_in_order gives, so that two graphs with the same edges compare equal.
    std::vector<std::pair<int, int>> edges;
    // One name for each vertex, or none at all.
    std::vector<std::string> names;

    bool operator==(const LessonGraph&) const = default;
};

// Turns every edge into i <= j, sorts them and drops the repeated ones.
void put_in_order(std::vector<std::pair<int, int>>& edges);

// The number of connected components, in time linear in the vertices and edges.
int component_count(const LessonGraph& graph);

// The number of steps the search takes on the graph, the final one included: 2N + C + 1 for N
// vertices in C components, for the depth-first and the breadth-first search alike.
long long search_step_count(const LessonGraph& graph);

// The adjacency matrix of the graph, for the search and the picture. The caller checks first that
// it fits into memory (matrix_bytes).
std::unique_ptr<CONNECTIVITY_MATRIX> matrix_of(const LessonGraph& graph);

// The graph a matrix holds, without names: one pass over its upper triangle.
LessonGraph graph_of(CONNECTIVITY_MATRIX& matrix);
