#pragma once

#include "connectivity_lists.h"
#include "connectivity_matrix.h"
#include "edge_list.h"
#include "incidence_matrix.h"

#include <span>
#include <vector>

// An entry of an edge list and the position it held there: what an edit that removes it keeps, so
// that undoing the edit puts it back where it was.
struct PLACED_EDGE {
    int position;
    EDGE edge;
};

// One graph in all four representations at once, built from an edge list.
//
// The members treat the edges of the list each in their own way: the matrix holds a 1 for every
// unordered pair and counts no edge, the lists ignore the reverse of a pair already joined, the
// incidence matrix has one column per edge of the list, and `edge_list` is a copy of the list or
// the list itself, taken over. Column k of the incidence matrix is always the k-th edge of the
// list.
//
// The edits below keep the four describing one graph; an undo through restore_edge and
// restore_vertex gives back every member exactly as it was, the order of the edge list included.
// `edge_count` is that of the edge list. A matrix cell written through get_matrix() changes the
// matrix alone.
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
    const EDGE_LIST& stored_edges() const { return edge_list; }

    // Joins u and v (u == v: the loop of u) unless they are joined already: (u, v) goes to the end
    // of the edge list and of the incidence matrix. False when nothing changed (joined, or an end
    // out of range). A failed allocation (std::bad_alloc) changes nothing.
    bool add_edge(int u, int v);
    // Parts u and v: each entry of the edge list that joins them, (u, v) and (v, u) alike, is
    // removed as EDGE_LIST::remove_edge_at removes it, and its column likewise. The entries removed
    // go into `removed` in the order removed; returns how many (0 when they are not joined). Never
    // fails.
    int remove_edge(int u, int v, PLACED_EDGE (&removed)[2]);
    // Undoes remove_edge: the entries it removed go back, the last one removed first.
    void restore_edge(std::span<const PLACED_EDGE> removed);

    // Vertex edits build the members of the new size beside the present ones and then take their
    // place, so a failed allocation (std::bad_alloc) leaves the graph as it was.
    // Adds vertex N without edges.
    void add_vertex();
    // Removes vertex k, 0 <= k < N, with its edges; the vertices above k are numbered one lower, as
    // a graph file of the result numbers them. Returns the entries of the edge list that went, with
    // their positions, ascending, in the numbering before the removal. A k out of range is refused.
    std::vector<PLACED_EDGE> remove_vertex(int k);
    // Undoes remove_vertex(k), given what it returned: vertex k is back, numbered as before.
    void restore_vertex(int k, std::span<const PLACED_EDGE> removed);

private:
    friend struct GRAPH_STORAGE;

    // Puts the graph of n vertices whose edge list is `edges`, in this order, in place of this
    // one: made whole beside it first.
    void rebuild(int n, const std::vector<EDGE>& edges);
    // The matrix, the lists and the incidence matrix of the edges of `source`.
    void build_from(const EDGE_LIST& source);

    // Constructed in this order, destroyed in the reverse one.
    CONNECTIVITY_MATRIX connectivity_matrix;
    CONNECTIVITY_LISTS connectivity_lists;
    INCIDENCE_MATRIX incidence_matrix;
    EDGE_LIST edge_list;
};
