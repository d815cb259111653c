#pragma once

// The steps of adopting a new graph, and the checks that it fits into the memory available
// (Unit1Graph.cpp).

#include <cstdint>
#include <functional>
#include <memory>

class CONNECTIVITY_MATRIX;
class GRAPH;

// The adoption steps. Each source runs all of them, in its own order.
void ResetSearchCounters();
void RemoveOldVertexPanels();
void DisposeOfOldGraph();
void DiscardOldStack();
void InstallNewGraph(std::unique_ptr<CONNECTIVITY_MATRIX> matrix);
void InstallNewGraph(std::unique_ptr<GRAPH> graph);
void MakeVertexPanels(); // create the vertex panels
void ResetVisitMarks();
void MakeNewEmptyStack();
void EnableRunControls();
void ShowMatrix();
// The last step, repaint the graph, is RepaintGraph above.

// After an adoption or an edit that failed half-way, when the memory ran out: the program as it was
// before the first graph, so that nothing refers to what was disposed of: no graph, no squares, no
// search and no stack line, the run stopped and its controls off, the matrix window hidden.
void ReturnToNoGraph();

// The graph's edits by hand (Unit1Edit.cpp) go with it: a new graph, or none, starts a history of
// its own with nothing unsaved.
void StartNewEditHistory();

// Where a new graph fits into the memory the system has available, beside a safety margin.
enum class TNewGraphRoom {
    BesideCurrent,    // with the current graph still there: the new one is made first
    InPlaceOfCurrent, // only with what the current graph gives back: it goes first
};
// What a new graph of n vertices that needs `graph_bytes` itself takes in all, as the checks count
// it: with its grid cells, squares, marks, stack and the picture of its edges.
std::uint64_t NewGraphBytes(int n, std::uint64_t graph_bytes);
// Checks a new graph of n vertices that needs `graph_bytes` itself, together with its grid cells,
// squares, marks and picture, against the memory available, and against that together with
// `released_bytes`, what disposing of the current graph gives back. Throws EOutOfMemory with a
// message naming n when it fits neither way; changes nothing either way.
TNewGraphRoom CheckMemoryForNewGraph(int n, std::uint64_t graph_bytes,
                                     std::uint64_t released_bytes);
// Where the memory checks learn what the system has available: AvailableMemoryBytes() while
// `source` is empty; tests hand in their own.
void SetAvailableMemory(std::function<std::uint64_t()> source);
