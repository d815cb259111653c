#include "graph.h"

GRAPH::GRAPH(EDGE_LIST& source)
    : connectivity_matrix(source.get_vertex_count()), connectivity_lists(source.get_vertex_count()),
      incidence_matrix(source.get_vertex_count()), edge_list(source) {
    vertex_count = source.get_vertex_count();
    edge_count = source.get_edge_count();
    error = false;
    incidence_matrix.reserve_edges(edge_count);
    for (int i = 0; i < edge_count; ++i) {
        const EDGE e = edge_list.get_edge(i);
        connectivity_lists.add_edge(e.u, e.v);
        incidence_matrix.add_edge(e.u, e.v);
        connectivity_matrix.cell(e.u, e.v) = 1;
    }
}

CONNECTIVITY_MATRIX& GRAPH::get_matrix() {
    error = false;
    return connectivity_matrix;
}
