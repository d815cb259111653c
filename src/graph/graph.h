#pragma once

#include "connectivity_matrix.h"

// Placeholder until the composite graph is built.
class GRAPH : public _graph {
public:
    CONNECTIVITY_MATRIX& get_matrix();
};
