#include "graph.h"

GRAPH::GRAPH(EDGE_LIST& source)
    : connectivity_matrix(source.get_vertex_count()), connectivity_lists(source.get_vertex_count()),
      incidence_matrix(source.get_vertex_count()), edge_list(source) {
    vertex_count = source.get_vertex_count();
    edge_count = source.get_edge_count();
    error = false;
    // The lists take all edges at once: the same lists as edge by edge, without moving the
    // entries of a long list for every insertion.
    connectivity_lists.add_edges(edge_list.stored());
    incidence_matrix.reserve_edges(edge_count);
    for (int i = 0; i < edge_count; ++i) {
        const EDGE e = edge_list.get_edge(i);
        incidence_matrix.add_edge(e.u, e.v);
        connectivity_matrix.cell(e.u, e.v) = 1;
    }
}

CONNECTIVITY_MATRIX& GRAPH::get_matrix() {
    error = false;
    return connectivity_matrix;
}
