#pragma once

#include "connectivity_matrix.h"

#include <functional>
#include <string>

class AtomicFile;

// The edges of a graph as the writer takes them: line(i, j) for every edge i <= j (a loop as
// (i, i)), row by row and ascending within a row, and row_done(i) once row i is through.
using GraphEdgeVisitor = std::function<void(int, int)>;
using GraphRowVisitor = std::function<void(int)>;
using GraphEdgeWalk = std::function<void(const GraphEdgeVisitor&, const GraphRowVisitor&)>;

// Writes a graph of n vertices whose edges `walk` gives as a graph file that the reader loads back
// into the same graph: the vertex count on the first line, then one line "i j" for each edge in
// the walk's order, the vertices counted from 1. The text goes into `file`, which the caller
// finishes or commits. `progress`, when given, hears the share of the rows written, from 0 to 1;
// an exception it throws ends the writing with the target untouched.
void write_graph(AtomicFile& file, int n, const GraphEdgeWalk& walk,
                 const std::function<void(double)>& progress = {});
// The same for the graph of `matrix`.
void write_graph(AtomicFile& file, CONNECTIVITY_MATRIX& matrix,
                 const std::function<void(double)>& progress = {});

// Writes the graph file of `matrix` whole into `path`: a new file beside it is renamed into its
// place once complete, so a write that fails leaves a file already there whole. Empty on success;
// otherwise the Russian message naming the file and why it could not be written.
std::string write_graph_file(const std::string& path, CONNECTIVITY_MATRIX& matrix,
                             const std::function<void(double)>& progress = {});
