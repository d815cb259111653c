#pragma once

// Changing the current graph by hand (Unit1Edit.cpp): the edits the drawing, the matrix window and
// the context menu's dialogs make, and their undo and redo. Vertices are numbered from 0 here, as
// everywhere inside the program; the window shows them from 1.
//
// Each edit makes a new graph for the search: it starts again on it as after an adoption, the run
// controls go to Ready, and both windows show the edited graph. An edit that cannot be made (a
// vertex beyond the limits, no memory for it) is refused with a Russian message and the graph
// stays as it was.

#include <string>

// Whether the current graph can be edited now: a graph is adopted, no long work runs and the
// search is not locked (no exercise runs). Whether it has edits not saved yet the graph itself
// knows (ShownGraph.has_unsaved_edits()).
bool GraphCanBeEdited();

// Joins i and j by an edge, or removes the edge where they are joined; i == j is the vertex's loop.
void ToggleEdgeByHand(int i, int j);
// Adds the edge i–j (its loop when i == j); nothing when it is there already.
void AddEdgeByHand(int i, int j);
// Removes the edge i–j; nothing when there is none.
void RemoveEdgeByHand(int i, int j);
// Adds vertex N (shown as N + 1) without edges; the squares are laid out again on the circle.
void AddVertexByHand();
// Removes vertex k and its edges; the vertices above it are numbered one lower.
void RemoveVertexByHand(int k);

// Undo and redo over the edits since the current graph was adopted.
bool CanUndoEdit();
bool CanRedoEdit();
void UndoEdit();
void RedoEdit();
