#pragma once

// The search for the connected components of a graph: a depth-first search with an explicit stack
// or a breadth-first search with a queue, cut into steps so that each step can be shown. The state
// and the decision of a step live here; what a step looks like (a square's colour, the stack line,
// a table row) is up to the caller.

#include "connectivity_matrix.h"
#include "vertex_names.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The marks of the vertices.
constexpr int Unvisited = 0;
constexpr int OnStack = 1;
constexpr int Finished = 2;

// How many colours the finished components cycle through.
constexpr int ComponentColourCount = 12;

struct SearchStatus {
    // The next step looks for the root of a new component.
    bool needNewRoot = true;
    // The cursor of the new-root scan, then the top of the stack of a depth-first step.
    int currentVertex = 0;
    // The components completed so far.
    int componentCount = 0;
};

// What one step did.
enum class StepBranch {
    // The names are the depth-first ones; the breadth-first search takes in at the queue's back
    // and works from its front.
    NewRoot,    // the lowest-numbered unvisited vertex was put on the stack
    Advance,    // the top's lowest-numbered unvisited neighbour was put on the stack (a discovery)
    Retreat,    // the top had no unvisited neighbour: it is finished and taken off the stack
    EmptyStack, // the stack had run empty: one more component is complete
    Final,      // no unvisited vertex is left: the search is over
};

struct StepOutcome {
    StepBranch branch = StepBranch::Final;
    // The vertex pushed or finished (0-based); -1 for an empty-stack and the final step.
    int vertex = -1;
    // For a retreat, the finished vertex's colour: componentCount mod 12; -1 otherwise.
    int colour = -1;
};

class SearchMethod;

// The depth-first search with its stack: the method the program starts with.
const SearchMethod& DepthFirstSearch();
// The breadth-first search with its queue: the same steps, taken at the queue's front.
const SearchMethod& BreadthFirstSearch();

struct ComponentSearch {
    // One mark per vertex: Unvisited, OnStack or Finished.
    std::vector<int> marks;
    // The line under the drawing as the method keeps it: the depth-first stack, bottom first; none
    // before the first graph. A queue keeps in it every vertex it took in, in order, and holds
    // those from `head` on.
    std::optional<std::vector<int>> stack;
    std::size_t head = 0;
    SearchStatus state;
    // How the search decides and takes its steps.
    const SearchMethod* method = &DepthFirstSearch();
    // The scan cursor when the search started, which going back to the start gives again.
    int start_cursor = 0;

    // Sets the search at the start of a graph of n vertices: every vertex unvisited, an empty
    // stack, no component counted. The scan cursor is left as it is: every step sets it first.
    // The same as the four parts below, which the window runs as steps of its own.
    void start(int n);

    // No component counted yet, and the next step looks for a root.
    void reset_counters();
    // n marks, every vertex unvisited.
    void reset_marks(int n);
    // A new empty stack; the scan cursor as it is now is the one of the search's start.
    void new_stack();
    // No stack at all, as before the first graph.
    void discard_stack();
    // Back to the state before the first graph: no marks, no stack, the counters at their start.
    void clear();

    // Takes one step on `matrix`, whose vertex count the marks match, and says what it did. The
    // final step changes nothing and comes again if asked. The same as next_step and then
    // take_step of what it decided.
    StepOutcome step(CONNECTIVITY_MATRIX& matrix);

    // The step that step() would take now, decided without taking it: the search stays as it is.
    StepOutcome next_step(CONNECTIVITY_MATRIX& matrix) const;
    // Takes `next`, the step that next_step decided in the present state.
    void take_step(const StepOutcome& next);
    // Takes back `step`, the last step taken (its branch and vertex): the search is then exactly as
    // it was before it. `earlier` is the step before it that left the scan cursor where it was,
    // the last one that is not an empty-stack step; none when there was none. Returns what the step
    // taken back had done, a retreat's colour included.
    StepOutcome take_back(const StepOutcome& step, const std::optional<StepOutcome>& earlier);

    // The vertices of the line under the drawing, in the order it shows them.
    std::span<const int> line() const;
};

// Appends the stack line as the window shows it: the vertices as `names` calls them (their numbers
// counted from 1 in a graph without names), in the line's order, each followed by one space;
// nothing for an empty line.
void append_stack_line(std::string& line, std::span<const int> stack, const VertexNames& names);
