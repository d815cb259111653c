/*
 * Builds a zero-filled square of ints and resizes it by one vertex at a time. Insertion and
 * removal share one path: a zeroed matrix of the new size is made first, copy_cells_into carries
 * over the upper triangle with indexes shifted around k, and swap puts the result in place, the
 * old cells being freed with the local object.
 */
#include "connectivity_matrix.h"

#include <algorithm>
#include <new>
#include <utility>

CONNECTIVITY_MATRIX::CONNECTIVITY_MATRIX(int n) {
    error = false;
    vertex_count = valid_vertex_count(n);
    edge_count = 0;
    const auto side = static_cast<std::size_t>(vertex_count);
    // With no vertices nothing is allocated and `cells` stays null, so a null from calloc below
    // means failure.
    if (side > 0) {
        cells.reset(static_cast<int*>(std::calloc(side * side, sizeof(int))));
        if (!cells)
            throw std::bad_alloc();
    }
}

void CONNECTIVITY_MATRIX::swap(CONNECTIVITY_MATRIX& other) noexcept {
    std::swap(vertex_count, other.vertex_count);
    std::swap(edge_count, other.edge_count);
    std::swap(error, other.error);
    cells.swap(other.cells);
}

void CONNECTIVITY_MATRIX::insert_vertex(int k) {
    error = false;
    if (k < 0 || k > vertex_count) {
        error = true;
        return;
    }
    CONNECTIVITY_MATRIX larger(vertex_count + 1);
    copy_cells_into(larger, k);
    swap(larger);
}

void CONNECTIVITY_MATRIX::remove_vertex(int k) {
    error = false;
    if (k < 0 || k >= vertex_count) {
        error = true;
        return;
    }
    CONNECTIVITY_MATRIX smaller(vertex_count - 1);
    copy_cells_into(smaller, k);
    swap(smaller);
}

void CONNECTIVITY_MATRIX::copy_cells_into(CONNECTIVITY_MATRIX& to, int k) const {
    const int n = vertex_count;
    const bool growing = to.vertex_count > n;
    // Where index x of this matrix lies in `to`.
    const auto place = [&](int x) {
        if (growing)
            return x >= k ? x + 1 : x;
        return x > k ? x - 1 : x;
    };
    const auto side = static_cast<std::size_t>(to.vertex_count);
    for (int i = 0; i < n; ++i) {
        if (!growing && i == k)
            continue;
        // Row i from its diagonal on, in two runs: the columns before k keep their index, those
        // after it move by one.
        const int* source = cells.get() + static_cast<std::size_t>(i) * static_cast<std::size_t>(n);
        int* target = to.cells.get() + static_cast<std::size_t>(place(i)) * side;
        // With n = 4 and k = 2, row 1 copies column 1 unshifted; growing then sends columns 2 and
        // 3 to 3 and 4, while shrinking drops column 2 and sends 3 to 2. In rows past k the first
        // run is empty.
        const int low_end = std::max(i, std::min(k, n));
        std::copy(source + i, source + low_end, target + i);
        const int high_begin = std::max(i, growing ? k : k + 1);
        if (high_begin < n)
            std::copy(source + high_begin, source + n, target + place(high_begin));
    }
}
