#pragma once

// The graph view: numbered squares on a circle and the edges between their centres (Unit1View.cpp).

#include "colors.h"

#include "graph_picture.h"
#include "step_effect.h"

#include <memory>
#include <vector>

class TPaintBox;
class TPanel;

using Squares = std::vector<std::unique_ptr<TPanel>>;

// Places the numbered squares of CurrentMatrix's vertices on the circle into VertexPanels.
void CreateVertexPanels();
// The same for any drawing area `area`: `squares`, as many as CurrentMatrix has vertices, get
// their unvisited squares on its circle.
void CreateSquares(TPanel& area, Squares& squares);
// Draws the edges of the current graph on `box`, laid out as in `area`, with `squares` over them:
// what the main window's paint handler does.
void PaintEdges(TPaintBox& box, const TPanel& area, const Squares& squares);
// Gives a square the fill `colour`, and its number the colour that reads best on that fill.
void ColourSquare(TPanel& square, TColor colour);
// Gives a square the fill of its vertex's state in the search.
void ColourSquare(TPanel& square, const SquareFill& fill);
// Draws the edges afresh at once.
void RepaintGraph();
// The drawing follows the edge i–j (the loop of i when i == j) of the current graph, just added or
// removed: only the pixels its line covers change, and the squares over them are painted again.
void RedrawEdge(int i, int j);
// The drawing gets ready to follow edge edits (true) for as long as they may come, or stops
// (false). While it is ready, every full drawing of the edges also counts the lines on each pixel,
// which RedrawEdge needs to take a line away; made ready, the edges are drawn so at once, with
// the progress window for a large graph. Without it the first line taken away after a full
// drawing counts them.
void FollowEdgeEdits(bool on);
// The square under (x, y) of the drawing area, the one drawn on top where squares overlap; -1 over
// the empty area.
int SquareAt(int x, int y);

// The edges of the current graph as a picture draws them: its lines, then its loops; a large
// graph's walk tells the work going on how far it is.
void ForEachCurrentEdge(const PictureEdgeVisitor& line);
