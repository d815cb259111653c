#pragma once

#include "graph_base.h"

#include <cstddef>
#include <cstdlib>
#include <memory>

// The adjacency matrix of an undirected graph: N rows of N ints.
//
// The pairs (i, j) and (j, i) address one and the same stored int, the one in row min(i, j) and
// column max(i, j), so the matrix is symmetric by the way it is addressed; the cells below the
// diagonal keep the 0 they were built with. Setting a cell does not count an edge: `edge_count`
// stays 0.
class CONNECTIVITY_MATRIX : public _graph {
public:
    explicit CONNECTIVITY_MATRIX(int n);

    // Neither copied nor moved: a moved-from matrix would keep N without its cells. It stays where
    // it was made, on the heap or inside a GRAPH.
    CONNECTIVITY_MATRIX(const CONNECTIVITY_MATRIX&) = delete;
    CONNECTIVITY_MATRIX& operator=(const CONNECTIVITY_MATRIX&) = delete;

    // The stored cell of the pair (i, j). An index outside 0..N-1 is refused: `error` is set and
    // the reference is to a scratch int that reads 0 and belongs to no cell.
    int& cell(int i, int j) {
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

    // Takes the vertex count and the cells of `other`, which takes these: a matrix of another size,
    // made beside this one, takes its place while this object stays where it is.
    void swap(CONNECTIVITY_MATRIX& other) noexcept;

    // Puts a vertex without edges in at index k, 0 <= k <= N: the vertices from k on are numbered
    // one higher. Removes vertex k, 0 <= k < N, with its cells: those above it are numbered one
    // lower. Either makes the matrix of the new size beside this one and copies the stored cells
    // of the upper triangle, then takes its place: a failed allocation (std::bad_alloc) leaves the
    // matrix as it was. An index outside those bounds is refused.
    void insert_vertex(int k);
    void remove_vertex(int k);

private:
    friend struct GRAPH_STORAGE;

    // Copies the stored upper triangle into `to`, whose vertex count is one more or one less:
    // vertex k of the larger of the two has no counterpart in the other.
    void copy_cells_into(CONNECTIVITY_MATRIX& to, int k) const;

    struct Release {
        void operator()(int* p) const { std::free(p); }
    };

    // Row-major, N * N ints. Taken zeroed from the system, so the pages of a large matrix are
    // only really allocated where a cell is written.
    std::unique_ptr<int[], Release> cells;
    int scratch_cell = 0;
};

// Calls line(i, j) for every edge of `matrix`, row by row: in row i its loop (i, i) first, then
// (i, j) for every j > i with a nonzero cell, ascending; and row_done(i) once row i is through.
template <class LineFn, class RowFn>
void for_each_matrix_edge(CONNECTIVITY_MATRIX& matrix, LineFn&& line, RowFn&& row_done) {
    const int n = matrix.vertex_count;
    for (int i = 0; i < n; ++i) {
        // The stored cells of row i, from its diagonal on, lie side by side: read straight, they
        // cost no index arithmetic and no range check each, which a walk of N * N / 2 cells feels.
        const int* row = &matrix.cell(i, i);
        for (int j = i; j < n; ++j)
            if (row[j - i] != 0)
                line(i, j);
        row_done(i);
    }
}
