#include "connectivity_matrix.h"

CONNECTIVITY_MATRIX::CONNECTIVITY_MATRIX(int n) {
    error = false;
    vertex_count = valid_vertex_count(n);
    edge_count = 0;
    const auto side = static_cast<std::size_t>(vertex_count);
    cells.assign(side * side, 0);
}

int& CONNECTIVITY_MATRIX::cell(int i, int j) {
    error = false;
    if (i < 0 || j < 0 || i >= vertex_count || j >= vertex_count) {
        error = true;
        scratch_cell = 0;
        return scratch_cell;
    }
    const int row = j < i ? j : i;
    const int column = j < i ? i : j;
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(vertex_count) +
                 static_cast<std::size_t>(column)];
}
