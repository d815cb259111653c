#pragma once

// What a screen reader hears of the drawing area (Unit1Access.cpp).

#include "listeners.h"

#include <string>

class SearchMethod;
class TPanel;

// The squares a screen reader finds as objects of their own: the first ones, up to this many. The
// drawing's description says so when a graph has more.
constexpr int SpokenSquareLimit = 500;
// Makes the drawing area `area` a graphic named «Граф» that describes the graph and, square by
// square, the state of each vertex in words, following the search's moves and the graph's
// replacements (its registrations go into `listening`).
void DescribeDrawingForScreenReaders(TPanel* area, Registrations& listening);
// What a screen reader hears of the state of vertex `v` (from 0) of the current graph whose mark
// in a search of `method` is `mark`: «не посещена», «в стеке», «компонента 1, жёлтый».
std::string VertexStateWords(int v, int mark, const SearchMethod& method);
