#pragma once

// The picture of a graph at one moment of the search, as the window shows it after that many
// steps of «Следующий шаг».

#include "component_search.h"
#include "graph_picture.h"

// How many steps the search of `method` takes on `matrix`, the final step included.
long long count_steps(CONNECTIVITY_MATRIX& matrix, const SearchMethod& method = DepthFirstSearch());

// The picture of `matrix` in the laid-out drawing area after the first `steps` steps of the
// search of `method`: 0 is the graph before the search, all squares unvisited.
GraphPicture picture_after(CONNECTIVITY_MATRIX& matrix, long long steps,
                           const SearchMethod& method = DepthFirstSearch());
