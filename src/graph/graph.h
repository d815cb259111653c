#pragma once

#include "connectivity_lists.h"
#include "connectivity_matrix.h"
#include "edge_list.h"
#include "incidence_matrix.h"

// One graph in all four representations at once, built from an edge list.
//
// The members treat the edges of the list each in their own way: the matrix holds a 1 for every
// unordered pair and counts no edge, the lists ignore the reverse of a pair already joined, the
// incidence matrix has one column per edge of the list, and `edge_list` is a copy of the list or
// the list itself, taken over.
// Nothing changes after construction except matrix cells written through get_matrix().
class GRAPH : public _graph {
public:
    // Builds all four representations from `source`, which is left as it was apart from its error
    // flag, now clear. The GRAPH keeps no reference to it.
    explicit GRAPH(EDGE_LIST& source);
    // Builds the same four representations, and takes the edges of `source` over as its own list
    // instead of copying them: `source` is left the empty list of as many vertices, its flag clear.
    // Should the memory run out while building (std::bad_alloc), `source` keeps its edges.
    explicit GRAPH(EDGE_LIST&& source);

    // Neither copied nor moved, like its matrix.
    GRAPH(const GRAPH&) = delete;
    GRAPH& operator=(const GRAPH&) = delete;

    // The adjacency matrix; the same object on every call, valid as long as the GRAPH.
    CONNECTIVITY_MATRIX& get_matrix();

    // The other members as they are held, read-only. Unless a cell is written through
    // get_matrix(), the lists join i and j exactly where the matrix holds a nonzero cell (i, j): a
    // reader of a sparse graph's edges may take them instead of scanning all N * N cells.
    const CONNECTIVITY_LISTS& stored_lists() const { return connectivity_lists; }
    const INCIDENCE_MATRIX& stored_incidence() const { return incidence_matrix; }
    const EDGE_LIST& stored_edges() const { return edge_list; }

private:
    // The matrix, the lists and the incidence matrix of the edges of `source`.
    void build_from(const EDGE_LIST& source);

    // Constructed in this order, destroyed in the reverse one.
    CONNECTIVITY_MATRIX connectivity_matrix;
    CONNECTIVITY_LISTS connectivity_lists;
    INCIDENCE_MATRIX incidence_matrix;
    EDGE_LIST edge_list;
};
