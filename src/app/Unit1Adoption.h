#pragma once

// Putting a graph in place of the current one, with everything that depends on it, and the checks
// that it fits into the memory available (Unit1Adoption.cpp). Every source of a graph goes through
// one routine: a random graph, a graph from a file, an empty graph, and the graph as a vertex edit
// left it; taking the graph away (after a failure, and at the end of the program) is the same
// routine with no graph. It ends with the notice that the graph was replaced (WindowNotices.h).

#include "Refusal.h"
#include "WindowNotices.h"

#include "shown_graph.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// Where a new graph fits into the memory the system has available, beside a safety margin.
enum class NewGraphRoom {
    BesideCurrent,    // with the current graph still there: the new one is made first
    InPlaceOfCurrent, // only with what the current graph gives back: it goes first
};
// What a new graph of n vertices that needs `graph_bytes` itself takes in all, as the checks count
// it: with its grid cells, squares, marks, stack and the picture of its edges.
std::uint64_t NewGraphBytes(int n, std::uint64_t graph_bytes);
// What disposing of the current graph gives back for certain, with its squares and marks.
std::uint64_t CurrentGraphBytes();
// Checks a new graph of n vertices that needs `graph_bytes` itself, together with its grid cells,
// squares, marks and picture, against the memory available, and against that together with
// `released_bytes`, what disposing of the current graph gives back. Throws EOutOfMemory with a
// message naming n when it fits neither way; changes nothing either way.
NewGraphRoom CheckMemoryForNewGraph(int n, std::uint64_t graph_bytes, std::uint64_t released_bytes);

// The two orders in which the sources run the adoption's steps.
enum class AdoptionOrder { Random, File };

// A new graph to put in place.
struct NewGraph {
    int vertex_count = 0;
    AdoptionOrder order = AdoptionOrder::Random;
    // What the graph takes itself, when it is still to be made: it is checked against the memory
    // before anything changes. Where it fits only with what the current graph gives back, and
    // `may_replace_first` allows it, the current graph goes before it is made.
    std::optional<std::uint64_t> bytes;
    bool may_replace_first = false;
    // Makes the graph: beside the current graph, still whole, or in its place once it is gone, as
    // `room` says. Work that runs long shows its progress and may be given up (EAbort) while the
    // current graph is still whole.
    std::function<SHOWN_GRAPH::CONTENT(NewGraphRoom room)> make;
    // What happens to the new graph's matrix once its squares are there: the edges of a random
    // graph that had to wait for the current graph to go. May be empty.
    std::function<void(CONNECTIVITY_MATRIX&)> fill;
    // What the user is told of a graph that cannot be made: «Граф не создан».
    const char* refused = GraphNotMadeCaption;
};

// Puts `graph` in place of the current one: the old squares, graph and stack go; the new squares,
// marks and stack come; the run controls are enabled; the matrix window is filled and shown; the
// edges are drawn. A graph that does not fit is refused and the current one stays as it was;
// memory that runs out once the current graph is gone leaves no graph, and is refused too: the
// refusal is handed back, to be told once the caller's long work has ended.
std::optional<Refusal> TryToAdopt(NewGraph graph);
// The same, with the refusal told at once.
void Adopt(NewGraph graph);
// The same for a matrix or a composite graph made whole beforehand, the latter with the names of
// its vertices when it has them.
void AdoptMatrix(std::unique_ptr<CONNECTIVITY_MATRIX> matrix);
std::optional<Refusal> TryToAdoptGraph(std::unique_ptr<GRAPH> graph, VertexNames names = {});
void AdoptGraph(std::unique_ptr<GRAPH> graph, VertexNames names = {});

// The graph was changed by a vertex edit: its squares, its search and the matrix window are made
// anew for it, and the listeners hear `edited`, what the edit did. The graph and its edits stay.
void RebuildForEditedGraph(const GraphReplacement& edited);

// The program as it was before the first graph, so that nothing refers to what was disposed of:
// no graph, no squares, no search and no stack line, the run stopped and its controls off, the
// matrix window hidden. After an adoption or an edit that failed half-way.
void ReturnToNoGraph();
// The same at the end of the program, with nothing drawn any more: the squares go before the
// window does.
void ReleaseGraphState();

// The search starts again on the graph as an edge edit left it: its counters, marks, stack and
// steps, and the run controls in Ready.
void RestartSearch();
// The same, shown as a move of the search: every square that is not unvisited goes back to
// unvisited.
void RestartShownSearch();
