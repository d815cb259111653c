#pragma once

// What a step does to what a pupil sees, written once for every face of the search: the square it
// recolours with its fill before and after the step, the values of its row, and the walk over every
// step from the start of a search to its final step. The window, the step log, the trace table,
// the trace's pictures and the worksheet all read a step from here.

#include "component_colours.h"
#include "component_search.h"
#include "graph_picture.h"
#include "search_method.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a square shows: the mark of its vertex and, once the vertex is finished, the colour index
// of its component (0..11; -1 for the other marks).
struct SquareFill {
    int mark = Unvisited;
    int colour = -1;
    bool operator==(const SquareFill&) const = default;
};

// The colour of a square's fill in the picture: lime while its vertex is unvisited, red while it
// is on the stack, and the colour of its component once it is finished.
PictureColour fill_colour(const SquareFill& fill);

// The square a step recolours, with its fill before and after the step. An empty-stack step and
// the final step recolour none: their vertex is -1. Going back over the step gives the square its
// fill before it again.
struct SquareChange {
    int vertex = -1;
    SquareFill before;
    SquareFill after;
};

SquareChange square_change(const StepOutcome& step);

// A step's row, as the step log, the trace table and the worksheet's answer key show it: what the
// step did and the state it left, column by column. Each of them lays the values out its own way.
struct StepRow {
    // The step's number, counted from 1.
    long long step = 0;
    StepOutcome outcome;
    // The line after the step (the stack, bottom first).
    std::span<const int> stack;
    // The components completed after the step.
    int components = 0;
    // The method that made the step.
    const SearchMethod* method = &DepthFirstSearch();

    // «Действие»: what the step did, in a word or two.
    std::string_view action() const;
    // The vertices of a row are called by `names`: their numbers from 1 without names.
    // «Вершина»: the vertex pushed or finished; nothing for a step without a vertex.
    void append_vertex(std::string& text, const VertexNames& names) const;
    // «Стек»: the stack line as the window shows it.
    void append_stack(std::string& text, const VertexNames& names) const;
    // «Цвет»: the colour a retreat gives its vertex; none for any other step.
    const ComponentColour* colour() const;
    // «Строка»: the line of the algorithm the step followed.
    int line() const;
    // «Пояснение»: the sentence that tells a pupil what the step did and why; costs a scan of a
    // matrix row at most.
    std::string explanation(CONNECTIVITY_MATRIX& matrix, const VertexNames& names) const;
};

// How a walk over the steps ended.
struct SearchWalk {
    // The steps taken, the final one included when the walk got there.
    long long steps = 0;
    // The components completed after the last step taken.
    int components = 0;
};

// Runs the search of `method` on `matrix` from its start, calling visit(row) after every step, the
// final step included, and ends after the final step or as soon as visit returns false.
template <class Visit>
SearchWalk walk_steps(CONNECTIVITY_MATRIX& matrix, const SearchMethod& method, Visit&& visit) {
    ComponentSearch search;
    search.method = &method;
    search.start(matrix.get_vertex_count());
    SearchWalk walk;
    StepOutcome outcome;
    do {
        outcome = search.step(matrix);
        ++walk.steps;
        walk.components = search.state.componentCount;
        if (!visit(StepRow{walk.steps, outcome, search.line(), walk.components, &method}))
            break;
    } while (outcome.branch != StepBranch::Final);
    return walk;
}

// The same for the depth-first search.
template <class Visit> SearchWalk walk_steps(CONNECTIVITY_MATRIX& matrix, Visit&& visit) {
    return walk_steps(matrix, DepthFirstSearch(), visit);
}

// What a whole search finds on `matrix`: the number of components, and the component of each
// vertex, counted from 0 in the order the search finds them. Worked out by running the search of
// `method` to its end.
struct FoundComponents {
    int count = 0;
    std::vector<int> of_vertex;
};
FoundComponents find_components(CONNECTIVITY_MATRIX& matrix,
                                const SearchMethod& method = DepthFirstSearch());
