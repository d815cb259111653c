#pragma once

// What a screen reader hears of the drawing area (Unit1Access.cpp).

#include <string>

class TPanel;

// The number of connected components of the current graph (0 without a graph), worked out once a
// graph.
int CurrentComponentCount();

// The squares a screen reader finds as objects of their own: the first ones, up to this many. The
// drawing's description says so when a graph has more.
constexpr int SpokenSquareLimit = 500;
// Makes the drawing area `area` a graphic named «Граф» that describes the graph and, square by
// square, the state of each vertex in words.
void DescribeDrawingForScreenReaders(TPanel* area);
// The squares are others now: a new graph.
void SquaresReplacedForScreenReaders();
// The graph was edited by hand: its facts are others, every square is unvisited again, and a
// listener hears `news` (what the edit did) before the drawing's description, until the search
// makes its next step or another graph comes.
void GraphEditedForScreenReaders(const std::string& news);
// The square of `vertex` shows a new state, or (-1) only the count of components changed.
void SquareChangedForScreenReaders(int vertex);
