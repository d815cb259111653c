#include "connectivity_matrix.h"

CONNECTIVITY_MATRIX::CONNECTIVITY_MATRIX(int n) {
    error = false;
    vertex_count = valid_vertex_count(n);
    edge_count = 0;
    const auto side = static_cast<std::size_t>(vertex_count);
    cells.assign(side * side, 0);
}
