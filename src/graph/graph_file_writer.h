#pragma once

#include "connectivity_matrix.h"

#include <string>

// Writes `matrix` as a graph file that the reader loads back into the same matrix: the vertex count
// on the first line, then one line "i j" for each joined pair i <= j (a loop as "i i"), the
// vertices counted from 1, in ascending order. The text goes into a new file beside `path`, which
// is renamed into its place once complete, so a write that fails leaves a file already there
// whole. Empty on success; otherwise the Russian message naming the file and why it could not be
// written.
std::string write_graph_file(const std::string& path, CONNECTIVITY_MATRIX& matrix);
