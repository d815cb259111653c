#pragma once

// What the window program tells the views that follow the graph and the search: the search moved,
// and the graph is going or was replaced. Whoever moves the search or replaces the graph tells it
// here once; the step log, the exercise, the matrix window, the screen reader and whatever comes
// next listen, and none of them is called from a handler.

#include "listeners.h"

#include "component_search.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// How the search came to move.
enum class MoveKind {
    Step, // one step forward, by «Следующий шаг», its shortcut or the automatic run
    Jump, // back, forward, to the start, to a step or to the end, by a move of the teacher's
    Exercise, // a pupil's right action in the exercise, or a hint that made the step
    Restart,  // the graph was edited: the search starts again from its start
};

// A move of the search from the state after `from` steps to the state after `to` steps (0 is the
// start), with the squares it recoloured: each vertex once, with the fill it shows now.
struct SearchMove {
    MoveKind kind = MoveKind::Step;
    std::size_t from = 0;
    std::size_t to = 0;
    // The one step made, for a move of one step forward (its branch and vertex).
    bool one_step = false;
    StepOutcome step;
    // The vertices whose squares changed, in the order they were painted.
    std::vector<int> recoloured;
};

// Why the graph was replaced.
enum class GraphChange {
    New,    // a new graph: random, from a file, empty
    Edited, // the same graph edited by hand; `news` says what the edit did
    None,   // no graph any more
};

struct GraphReplacement {
    GraphChange change = GraphChange::New;
    // What an edit did, as a listener hears it («Добавлено ребро 3–6»); empty otherwise.
    std::string news;
    // The edge an edge edit added or took away (0-based; a loop when both are the same): the
    // vertices stayed as they were. -1 for every other change.
    int edge_u = -1;
    int edge_v = -1;
    // The edit came while a search was under way (steps made, or the automatic run going), and
    // the search starts again from its start.
    bool restarted = false;

    bool EdgeOnly() const { return edge_u >= 0; }
    // What the edit did as the user is told it, once: «Добавлено ребро 3–6.», and «Поиск начат
    // заново.» after it when the search was under way. Empty for a change that is not an edit.
    std::string Told() const;
};

// The search has moved, and the window shows where it is now.
Listeners<const SearchMove&>& SearchMoved();
// The current graph is about to go, with its squares, its steps and its matrix: whoever reads them
// lets go of them now.
Listeners<>& GraphGoing();
// The graph shown is another one now (or the same one edited, or none), its squares and its
// search at the start: whoever keeps something of the graph's own resets it.
Listeners<const GraphReplacement&>& GraphReplaced();
