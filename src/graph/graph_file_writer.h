#pragma once

#include "connectivity_matrix.h"

#include <functional>
#include <string>

class AtomicFile;

// Writes `matrix` as a graph file that the reader loads back into the same matrix: the vertex count
// on the first line, then one line "i j" for each joined pair i <= j (a loop as "i i"), the
// vertices counted from 1, in ascending order. The text goes into `file`, which the caller
// finishes or commits. `progress`, when given, hears the share of the rows written, from 0 to 1;
// an exception it throws ends the writing with the target untouched.
void write_graph(AtomicFile& file, CONNECTIVITY_MATRIX& matrix,
                 const std::function<void(double)>& progress = {});

// Writes the graph file whole into `path`: a new file beside it is renamed into its place once
// complete, so a write that fails leaves a file already there whole. Empty on success; otherwise
// the Russian message naming the file and why it could not be written.
std::string write_graph_file(const std::string& path, CONNECTIVITY_MATRIX& matrix,
                             const std::function<void(double)>& progress = {});
