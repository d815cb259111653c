#include "incidence_matrix.h"

#include <climits>
#include <new>

namespace {

// The number of ints that `columns` columns of `rows` entries take, or std::bad_alloc when the
// vector cannot hold that many.
std::size_t cells_for(std::size_t rows, std::size_t columns, std::size_t max_cells) {
    if (rows != 0 && columns > max_cells / rows) {
        throw std::bad_alloc();
    }
    return rows * columns;
}

} // namespace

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
    const auto rows = static_cast<std::size_t>(vertex_count);
    const std::size_t column_start = cells.size();
    cells.resize(cells_for(rows, static_cast<std::size_t>(edge_count) + 1, cells.max_size()), 0);
    cells[column_start + static_cast<std::size_t>(u)] = 1;
    cells[column_start + static_cast<std::size_t>(v)] = 1;
    ++edge_count;
}

void INCIDENCE_MATRIX::reserve_edges(int edges) {
    error = false;
    if (edges < 0) {
        error = true;
        return;
    }
    cells.reserve(cells_for(static_cast<std::size_t>(vertex_count), static_cast<std::size_t>(edges),
                            cells.max_size()));
}
