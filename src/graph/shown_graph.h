#pragma once

// The graph a window shows, whichever way it came: a matrix of its own (a random or an empty
// graph) or a composite graph from a file, whose matrix the window then works on. It walks its
// edges one way for everyone (the drawing, the pictures, the screen reader, the saved file), keeps
// the names a file gave its vertices, knows what it takes in memory, and keeps the edits made on it
// by hand with the state last saved.

#include "connectivity_matrix.h"
#include "edit_history.h"
#include "graph.h"
#include "vertex_names.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class AtomicFile;

class SHOWN_GRAPH {
public:
    // What a new graph brings: a matrix of its own, or a composite graph.
    struct CONTENT {
        std::unique_ptr<CONNECTIVITY_MATRIX> matrix;
        std::unique_ptr<GRAPH> graph;
        VertexNames names;
    };

    // The matrix of a random or an empty graph, while such a graph is shown.
    std::unique_ptr<CONNECTIVITY_MATRIX> standalone;
    // The composite graph of a graph from a file, while such a graph is shown.
    std::unique_ptr<GRAPH> composite;
    // The matrix everything works on: one of the two above, or null when there is no graph.
    CONNECTIVITY_MATRIX* matrix = nullptr;
    // What the vertices are called: the names a file gave them, else their numbers.
    VertexNames names;

    bool empty() const { return matrix == nullptr; }
    int vertex_count() const { return matrix != nullptr ? matrix->vertex_count : 0; }

    // Puts the new graph in place; nothing else is shown any more.
    void install(CONTENT content);
    // Releases the graph whole, with every representation it has, and its edits.
    void dispose();

    // Calls line(i, j) for every edge of the graph, row by row: in row i its loop (i, i) first,
    // then (i, j) for every j > i joined to it, ascending; and row_done(i) once row i is through. A
    // graph from a file walks its lists, which join i and j exactly where the matrix holds a
    // nonzero cell, without reading the N * N / 2 cells of a sparse matrix.
    template <class LineFn, class RowFn> void for_each_edge(LineFn&& line, RowFn&& row_done) const;
    template <class LineFn> void for_each_edge(LineFn&& line) const {
        for_each_edge(line, [](int) {});
    }

    // What disposing of the graph gives back for certain: a matrix of its own, every cell of which
    // was written when it was made. A file graph's matrix counts for nothing, as only the pages
    // that its edges wrote are really taken.
    std::uint64_t bytes_given_back() const;
    // What the graph needs when a vertex edit makes it anew with n vertices beside itself.
    std::uint64_t bytes_with_vertices(int n) const;

    // The edits made by hand since the graph came, and where among them it was last saved (or
    // came: a new graph has nothing unsaved).
    EDIT_HISTORY edits;
    EDIT_TARGET edit_target() { return {*matrix, composite.get(), &names}; }
    bool has_unsaved_edits() const { return matrix != nullptr && edits.unsaved(); }

    // Writes the graph as a graph file (graph_file_writer.h) into `file`; `progress` hears the
    // share of the rows written.
    void write(AtomicFile& file, const std::function<void(double)>& progress = {}) const;
    // Writes the graph file whole into `path` and marks the graph saved when it was written.
    // Empty on success; otherwise the Russian message naming the file and why. The graph file
    // holds no names: it has the numbers.
    std::string save(const std::string& path, const std::function<void(double)>& progress = {});
};

template <class LineFn, class RowFn>
void SHOWN_GRAPH::for_each_edge(LineFn&& line, RowFn&& row_done) const {
    const int n = vertex_count();
    if (composite != nullptr) {
        const CONNECTIVITY_LISTS& lists = composite->stored_lists();
        for (int i = 0; i < n; ++i) {
            const std::vector<int>& list = lists.stored(i);
            // A loop puts i twice into list i; the neighbours above i follow it.
            auto from = std::lower_bound(list.begin(), list.end(), i);
            if (from != list.end() && *from == i) {
                line(i, i);
                while (from != list.end() && *from == i)
                    ++from;
            }
            for (; from != list.end(); ++from)
                line(i, *from);
            row_done(i);
        }
        return;
    }
    if (matrix != nullptr)
        for_each_matrix_edge(*matrix, line, row_done);
}
