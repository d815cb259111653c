#include "graph.h"

#include <algorithm>
#include <cstddef>

namespace {

// The matrix holds a 1 for every pair the lists join. Taken from the sorted lists, its cells are
// written row by row from left to right rather than all over the matrix in file order.
void fill_matrix(CONNECTIVITY_MATRIX& matrix, const CONNECTIVITY_LISTS& lists) {
    const int n = matrix.vertex_count;
    for (int i = 0; i < n; ++i) {
        for (const int j : lists.stored(i)) {
            if (j >= i) {
                matrix.cell(i, j) = 1;
            }
        }
    }
}

} // namespace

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
    fill_matrix(connectivity_matrix, connectivity_lists);
}

CONNECTIVITY_MATRIX& GRAPH::get_matrix() {
    error = false;
    return connectivity_matrix;
}

bool GRAPH::add_edge(int u, int v) {
    error = false;
    if (u < 0 || v < 0 || u >= vertex_count || v >= vertex_count) {
        error = true;
        return false;
    }
    if (connectivity_matrix.cell(u, v) != 0) {
        return false;
    }
    // Each step that can fail is taken back when a later one does.
    edge_list.add_edge(EDGE(u, v));
    try {
        incidence_matrix.add_edge(u, v);
        try {
            connectivity_lists.add_edge(u, v);
        } catch (...) {
            incidence_matrix.remove_edge_at(incidence_matrix.edge_count - 1);
            throw;
        }
    } catch (...) {
        edge_list.remove_edge_at(edge_list.edge_count - 1);
        throw;
    }
    connectivity_matrix.cell(u, v) = 1;
    edge_count = edge_list.edge_count;
    return true;
}

int GRAPH::remove_edge(int u, int v, PLACED_EDGE (&removed)[2]) {
    error = false;
    if (u < 0 || v < 0 || u >= vertex_count || v >= vertex_count) {
        error = true;
        return 0;
    }
    int count = 0;
    for (const EDGE e : {EDGE(u, v), EDGE(v, u)}) {
        if (count == 1 && u == v) {
            break;
        }
        const int position = edge_list.find_edge(e);
        if (position >= 0) {
            edge_list.remove_edge_at(position);
            incidence_matrix.remove_edge_at(position);
            removed[count++] = PLACED_EDGE{position, e};
        }
    }
    connectivity_lists.remove_edge(u, v);
    connectivity_matrix.cell(u, v) = 0;
    edge_count = edge_list.edge_count;
    return count;
}

void GRAPH::restore_edge(std::span<const PLACED_EDGE> removed) {
    error = false;
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
        // The edge list and the incidence matrix give back at their ends what they lost there, so
        // the room for the entry is there still.
        edge_list.insert_edge_at(it->position, it->edge);
        incidence_matrix.insert_edge_at(it->position, it->edge.u, it->edge.v);
    }
    if (!removed.empty()) {
        const EDGE e = removed.front().edge;
        connectivity_lists.add_edge(e.u, e.v);
        connectivity_matrix.cell(e.u, e.v) = 1;
    }
    edge_count = edge_list.edge_count;
}

void GRAPH::add_vertex() {
    error = false;
    rebuild(vertex_count + 1,
            std::vector<EDGE>(edge_list.stored().begin(), edge_list.stored().end()));
}

std::vector<PLACED_EDGE> GRAPH::remove_vertex(int k) {
    error = false;
    if (k < 0 || k >= vertex_count) {
        error = true;
        return {};
    }
    std::vector<PLACED_EDGE> removed;
    std::vector<EDGE> kept;
    kept.reserve(edge_list.stored().size());
    const auto lower = [k](int x) { return x > k ? x - 1 : x; };
    const std::span<const EDGE> edges = edge_list.stored();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const EDGE e = edges[i];
        if (e.u == k || e.v == k) {
            removed.push_back(PLACED_EDGE{static_cast<int>(i), e});
        } else {
            kept.emplace_back(lower(e.u), lower(e.v));
        }
    }
    rebuild(vertex_count - 1, kept);
    return removed;
}

void GRAPH::restore_vertex(int k, std::span<const PLACED_EDGE> removed) {
    error = false;
    if (k < 0 || k > vertex_count) {
        error = true;
        return;
    }
    const auto higher = [k](int x) { return x >= k ? x + 1 : x; };
    const std::span<const EDGE> present = edge_list.stored();
    std::vector<EDGE> edges;
    edges.reserve(present.size() + removed.size());
    std::size_t next_present = 0;
    auto next_removed = removed.begin();
    while (next_present < present.size() || next_removed != removed.end()) {
        if (next_removed != removed.end() &&
            static_cast<std::size_t>(next_removed->position) == edges.size()) {
            edges.push_back((next_removed++)->edge);
        } else if (next_present < present.size()) {
            const EDGE e = present[next_present++];
            edges.emplace_back(higher(e.u), higher(e.v));
        } else {
            // A position past the end: what was removed could not have stood there.
            error = true;
            return;
        }
    }
    rebuild(vertex_count + 1, edges);
}

void GRAPH::rebuild(int n, const std::vector<EDGE>& edges) {
    EDGE_LIST new_edges(n);
    for (const EDGE& e : edges) {
        new_edges.add_edge(e);
    }
    CONNECTIVITY_LISTS new_lists(n);
    new_lists.add_edges(new_edges.stored());
    INCIDENCE_MATRIX new_incidence(n);
    new_incidence.reserve_edges(new_edges.edge_count);
    for (const EDGE& e : new_edges.stored()) {
        new_incidence.add_edge(e.u, e.v);
    }
    CONNECTIVITY_MATRIX new_matrix(n);
    fill_matrix(new_matrix, new_lists);

    connectivity_matrix.swap(new_matrix);
    connectivity_lists.swap(new_lists);
    incidence_matrix.swap(new_incidence);
    edge_list.swap(new_edges);
    vertex_count = n;
    edge_count = edge_list.edge_count;
}
