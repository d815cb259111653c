#pragma once

// A worksheet for a tracing exercise: one self-contained HTML page (inline SVG and CSS, no script,
// no other file) that prints on A4 from any browser. First the exercise: the graph's picture, where
// it came from, what to do, and an empty table with a row for every step; then, from a new printed
// page, the answer key: the full table of the steps and the picture of the final colouring.

#include "component_search.h"
#include "text_sink.h"

#include <string>

struct WorksheetOptions {
    // Where the graph came from, as the sheet names it: a file or the command for a random graph.
    std::string source;
    // With the answer key; without it, the sheet is the pupils' copy.
    bool key = true;
    // The search the sheet asks for: its name heads the sheet, its line heads a column.
    const SearchMethod* method = &DepthFirstSearch();
};

// Writes the worksheet for the search of options.method on `matrix`, which takes `steps` steps
// (count_steps).
void write_worksheet(CONNECTIVITY_MATRIX& matrix, long long steps, const WorksheetOptions& options,
                     TextSink& out);

// The largest graph whose worksheet is still useful on paper.
constexpr int WorksheetMaxVertices = 30;
constexpr long long WorksheetMaxSteps = 300;
