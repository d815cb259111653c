#include "graph.h"

GRAPH::GRAPH(EDGE_LIST& source)
    : connectivity_matrix(source.get_vertex_count()), connectivity_lists(source.get_vertex_count()),
      incidence_matrix(source.get_vertex_count()), edge_list(source) {
    vertex_count = source.get_vertex_count();
    edge_count = source.get_edge_count();
    error = false;
    build_from(edge_list);
}

GRAPH::GRAPH(EDGE_LIST&& source)
    : connectivity_matrix(source.get_vertex_count()), connectivity_lists(source.get_vertex_count()),
      incidence_matrix(source.get_vertex_count()), edge_list(source.get_vertex_count()) {
    vertex_count = source.get_vertex_count();
    edge_count = source.get_edge_count();
    error = false;
    build_from(source);
    // Nothing can fail any more: the edges change hands.
    edge_list.swap(source);
}

void GRAPH::build_from(const EDGE_LIST& source) {
    // The lists take all edges at once: the same lists as edge by edge, without moving the
    // entries of a long list for every insertion.
    connectivity_lists.add_edges(source.stored());
    incidence_matrix.reserve_edges(edge_count);
    for (const EDGE& e : source.stored()) {
        incidence_matrix.add_edge(e.u, e.v);
    }
    // The matrix holds a 1 for every pair the lists join. Taken from the sorted lists, its cells
    // are written row by row from left to right rather than all over the matrix in file order.
    for (int i = 0; i < vertex_count; ++i) {
        for (const int j : connectivity_lists.stored(i)) {
            if (j >= i) {
                connectivity_matrix.cell(i, j) = 1;
            }
        }
    }
}

CONNECTIVITY_MATRIX& GRAPH::get_matrix() {
    error = false;
    return connectivity_matrix;
}
