#pragma once

#include "edge_list.h"
#include "graph_base.h"

#include <cstddef>
#include <vector>

// The vertex-by-edge incidence matrix of a graph: one row per vertex, one column per accepted
// edge, with a 1 where the vertex is an end of the edge.
//
// There is no duplicate test: the same pair added twice, or a pair and its reverse, give two equal
// columns. The column of a loop (u, u) has a single 1, in row u. A column has at most two 1s, so
// each is kept as the two ends of its edge: M edges take 2 * M ints, however many vertices.
class INCIDENCE_MATRIX : public _graph {
public:
    explicit INCIDENCE_MATRIX(int n);

    // Copied whole; never moved, which would leave the counts on an object without its columns.
    INCIDENCE_MATRIX(const INCIDENCE_MATRIX&) = default;
    INCIDENCE_MATRIX& operator=(const INCIDENCE_MATRIX&) = default;

    // Appends the column of the edge (u, v) unless an end is out of range (refused). A matrix that
    // already counts the largest int of edges has no room for one more: std::bad_alloc.
    void add_edge(int u, int v);

    // Makes room for `edges` columns in all, so that adding them does not move the matrix; what the
    // matrix holds does not change. A negative number is refused.
    void reserve_edges(int edges);

    // Removes the column at `position`, 0 <= position < edge_count, the last column taking its
    // place; never fails. Undone by insert_edge_at(position, u, v) with the ends of the removed
    // column, which puts it back at `position` and the column there back at the end; that one may
    // fail to allocate (std::bad_alloc) and then changes nothing. Positions and ends out of range
    // are refused.
    void remove_edge_at(int position);
    void insert_edge_at(int position, int u, int v);

    // Exchanges everything with `other`.
    void swap(INCIDENCE_MATRIX& other) noexcept;

    // The entry in the row of `vertex` and the column of the `edge`-th accepted edge: 1 when the
    // vertex is an end of the edge, else 0. An index outside 0..N-1 or 0..edge_count-1 is refused:
    // `error` is set and the result is 0.
    int get_entry(int vertex, int edge);

private:
    friend struct GRAPH_STORAGE;

    struct Column {
        int u;
        int v;
    };

    std::vector<Column> columns;
};
