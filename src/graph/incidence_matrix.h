#pragma once

#include "graph_base.h"

#include <cstddef>
#include <vector>

// The vertex-by-edge incidence matrix of a graph: one row per vertex, one column per accepted
// edge, with a 1 where the vertex is an end of the edge.
//
// There is no duplicate test: the same pair added twice, or a pair and its reverse, give two equal
// columns. The column of a loop (u, u) has a single 1, in row u. A graph of N vertices and M edges
// takes N * M ints.
class INCIDENCE_MATRIX : public _graph {
public:
    explicit INCIDENCE_MATRIX(int n);

    // Appends the column of the edge (u, v) unless an end is out of range (refused). A matrix that
    // cannot hold one more column (the largest int of edges, or more ints than memory can address)
    // throws std::bad_alloc.
    void add_edge(int u, int v);

    // Makes room for `edges` columns in all, so that adding them does not move the matrix; what the
    // matrix holds does not change. A negative number is refused.
    void reserve_edges(int edges);

    // The entry in row `row` (a vertex) and column `column` (an accepted edge), 0 <= row <
    // vertex_count, 0 <= column < edge_count; for tests and checks that look at the storage itself.
    int stored(int row, int column) const {
        return cells[static_cast<std::size_t>(column) * static_cast<std::size_t>(vertex_count) +
                     static_cast<std::size_t>(row)];
    }

private:
    // Column by column: the N entries of an edge lie side by side, so a new edge is one append.
    std::vector<int> cells;
};
