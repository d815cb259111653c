#pragma once

// What a worksheet for a tracing exercise holds, written once for every way it is made: the trace
// command's HTML page and the pages the program prints or writes as PDF are laid out from this
// description, so that they never disagree. The exercise comes first: the graph's picture, where it
// came from, what to do, and an empty table with a row for every step for the pupil to fill in;
// then, from a new page, the answer key: the full table with a sentence for each step, the result
// and the picture of the final colouring.

#include "component_colours.h"
#include "component_search.h"
#include "connectivity_matrix.h"
#include "graph_picture.h"
#include "vertex_names.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The pictures' width on paper, an A4 page's width less its margins; their height follows the
// drawing area's proportions.
constexpr double WorksheetPictureWidthMm = 180;
// The squares on paper, grown so that their captions are 16 pixels of the picture: at 180 mm for
// 545 pixels a digit (0.72 of the font's size) is 3.8 mm high.
constexpr double WorksheetSquareScale = 16.0 / PictureCaptionPixels;

// What the teacher chooses for a worksheet.
struct WorksheetChoices {
    // Where the graph came from, as the sheet names it: a file or the command for a random graph.
    std::string source;
    // With the answer key; without it, the sheet is the pupils' copy.
    bool key = true;
    // The steps already made in class: the exercise starts from the state after them, with the
    // following steps to fill in. 0 starts from the graph before the search.
    long long from_step = 0;
    // The search the sheet asks for: its name heads the sheet, its line heads a column.
    const SearchMethod* method = &DepthFirstSearch();
};

// A piece of running text, bold where it names a term.
struct WorksheetRun {
    std::string text;
    bool bold = false;
};

// A picture on paper: the graph at one moment, with its squares and rings grown by
// WorksheetSquareScale and framed by the page instead of the screen's bevel.
struct WorksheetPicture {
    GraphPicture picture;
    PictureEdgeSource edges;
};

// A row of the answer key, cell by cell, as the step log shows the step.
struct WorksheetAnswer {
    std::string step;
    std::string action;
    std::string vertex;
    std::string stack;
    std::string components;
    // The colour a retreat gives its vertex, shown beside its name; null for the other steps.
    const ComponentColour* colour = nullptr;
    std::string explanation;
};
using WorksheetAnswerVisitor = std::function<void(const WorksheetAnswer&)>;

struct WorksheetPages {
    // The document's own title, as a browser or a print queue names it.
    std::string title;

    // The exercise.
    std::string heading;
    std::string pupil_line;
    std::string source_line;
    WorksheetPicture exercise_picture;
    std::vector<WorksheetRun> instruction;
    // The headers of the empty table; it has a row for each step from first_step to last_step.
    std::vector<std::string> exercise_columns;
    long long first_step = 1;
    long long last_step = 0;

    // The answer key, when `key` holds.
    bool key = true;
    std::string key_heading;
    std::vector<std::string> answer_columns;
    // Calls the visitor with the row of every step from first_step to last_step, in order; the
    // rows are made as they are visited, so a long key is never held whole.
    std::function<void(const WorksheetAnswerVisitor&)> answers;
    // The width of the answers' stack column in characters: that of their longest stack line,
    // from 4 up to 40; a longer line goes onto more lines.
    std::size_t stack_column = 4;
    std::string result;
    std::string final_caption;
    WorksheetPicture final_picture;
};

// The worksheet of the search of choices.method on `matrix`, which must outlive the pages and stay
// as it is while they are made, its vertices called by `names` (their numbers without names). A
// from_step at or past the final step is taken as the last step before it.
WorksheetPages worksheet_pages(CONNECTIVITY_MATRIX& matrix, const WorksheetChoices& choices,
                               const VertexNames& names);

// The largest graph whose worksheet is still useful on paper.
constexpr int WorksheetMaxVertices = 30;
constexpr long long WorksheetMaxSteps = 300;
