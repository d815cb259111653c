#include "graph_storage.h"
#pragma once

#include "connectivity_matrix.h"

#include <vector>

// Every stored int of a matrix, row by row, the cells below the diagonal included.
inline std::vector<int> matrix_storage(const CONNECTIVITY_MATRIX& m) {
    std::vector<int> cells;
    for (int i = 0; i < m.vertex_count; ++i) {
        for (int j = 0; j < m.vertex_count; ++j) {
            cells.push_back(GRAPH_STORAGE::cell(m, i, j));
        }
    }
    return cells;
}
