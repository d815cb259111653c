/*
 * Keeps a graph's edges as columns that hold just the two end vertices, and works out each 0/1
 * entry when asked. The edge count moves in step with the number of columns, which the bounds
 * checks rely on.
 */
#include "incidence_matrix.h"

#include <climits>
#include <cstddef>
#include <new>
#include <utility>

INCIDENCE_MATRIX::INCIDENCE_MATRIX(int n) {
    error = false;
    vertex_count = valid_vertex_count(n);
    edge_count = 0;
}

void INCIDENCE_MATRIX::add_edge(int u, int v) {
    error = false;
    if (u < 0 || v < 0 || u >= vertex_count || v >= vertex_count) {
        error = true;
        return;
    }
    if (edge_count == INT_MAX) {
        throw std::bad_alloc();
    }
    // The count rises only after the push, so a failed allocation leaves both unchanged.
    columns.push_back(Column{u, v});
    ++edge_count;
}

void INCIDENCE_MATRIX::reserve_edges(int edges) {
    error = false;
    if (edges < 0) {
        error = true;
        return;
    }
    columns.reserve(static_cast<std::size_t>(edges));
}

int INCIDENCE_MATRIX::get_entry(int vertex, int edge) {
    error = false;
    if (vertex < 0 || edge < 0 || vertex >= vertex_count || edge >= edge_count) {
        error = true;
        return 0;
    }
    const Column& column = columns[static_cast<std::size_t>(edge)];
    // A loop (u == v) gives 1, not 2.
    return vertex == column.u || vertex == column.v ? 1 : 0;
}

void INCIDENCE_MATRIX::remove_edge_at(int position) {
    error = false;
    if (position < 0 || position >= edge_count) {
        error = true;
        return;
    }
    // The last column fills the gap, so nothing shifts but order changes: removing position 1 from
    // A B C D leaves A D C.
    columns[static_cast<std::size_t>(position)] = columns.back();
    columns.pop_back();
    --edge_count;
}

void INCIDENCE_MATRIX::insert_edge_at(int position, int u, int v) {
    error = false;
    if (position < 0 || position > edge_count || u < 0 || v < 0 || u >= vertex_count ||
        v >= vertex_count) {
        error = true;
        return;
    }
    if (edge_count == INT_MAX) {
        throw std::bad_alloc();
    }
    columns.push_back(Column{u, v});
    // Exactly undoes remove_edge_at: B put at 1 into A D C gives A B C D. A position equal to the
    // old count simply appends.
    std::swap(columns[static_cast<std::size_t>(position)], columns.back());
    ++edge_count;
}

void INCIDENCE_MATRIX::swap(INCIDENCE_MATRIX& other) noexcept {
    std::swap(vertex_count, other.vertex_count);
    std::swap(edge_count, other.edge_count);
    std::swap(error, other.error);
    columns.swap(other.columns);
}
