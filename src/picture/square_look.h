#pragma once

// How a vertex's square looks in every picture of the graph: the fill that its vertex's state in
// the search gives it.

#include "graph_picture.h"
#include "step_effect.h"

// The fill of a square: lime while its vertex is unvisited, red while it is on the stack, and the
// colour of its component once it is finished.
PictureColour fill_colour(const SquareFill& fill);
