#pragma once

// What the trace command takes from lessons: the graph of a practice task's seed, and the class's
// results as CSV.

#include "connectivity_matrix.h"
#include "practice_graph.h"

#include <memory>
#include <optional>
#include <string>

// The graph of the seed, as the window's «Новое задание» makes it.
std::unique_ptr<CONNECTIVITY_MATRIX> TaskGraph(TaskSeed seed);

// Where a worksheet says the graph came from.
std::string TaskSource(TaskSeed seed);

// Writes the table of the results in `folder` as CSV to the standard output: those of the lesson
// in the file `lesson`, or of the one lesson the folder holds. The files left out are named on
// stderr. Returns the exit code: 0, or 1 when there is no table or it could not be written.
int WriteClassTable(const std::string& folder, const std::optional<std::string>& lesson);
