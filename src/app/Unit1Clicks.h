#pragma once

// Editing the graph on the drawing (Unit1Clicks.cpp): a click on a square chooses it as the first
// end of an edge, a click on a second square joins the two or parts them.

// True while clicks on the drawing and in the matrix window edit the graph: «Правка графа» is
// checked and the graph can be edited.
bool EditingByHand();
// The square chosen as the first end of an edge, shown by its frame; -1 for none.
int ChosenSquare();
// No square is chosen any more.
void DropSquareChoice();
