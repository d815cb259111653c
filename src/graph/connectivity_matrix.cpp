/*
 * Builds the matrix with every cell zero, or throws std::bad_alloc.
 */
#include "connectivity_matrix.h"

#include "huge_pages.h"

#include <new>

CONNECTIVITY_MATRIX::CONNECTIVITY_MATRIX(int n) {
    error = false;
    vertex_count = valid_vertex_count(n);
    edge_count = 0;
    const auto side = static_cast<std::size_t>(vertex_count);
    // Without vertices nothing is requested, so a null pointer below means failure.
    if (side > 0) {
        cells.reset(static_cast<int*>(std::calloc(side * side, sizeof(int))));
        if (!cells)
            throw std::bad_alloc();
        AdviseHugePages(cells.get(), side * side * sizeof(int));
    }
}
