#pragma once

// How the graph classes hold a graph, read by the tests that check the storage itself: the cells
// below the matrix's diagonal, the incidence matrix's columns, a composite graph's incidence
// matrix.

#include "connectivity_matrix.h"
#include "graph.h"
#include "incidence_matrix.h"

#include <cstddef>

struct GRAPH_STORAGE {
    // The int in row `row`, column `column` of the matrix as it is held.
    static int cell(const CONNECTIVITY_MATRIX& m, int row, int column) {
        return m.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m.vertex_count) +
                       static_cast<std::size_t>(column)];
    }
    // The ends of the `edge`-th column as it is held.
    static EDGE column(const INCIDENCE_MATRIX& m, int edge) {
        const auto& c = m.columns[static_cast<std::size_t>(edge)];
        return EDGE(c.u, c.v);
    }
    static const INCIDENCE_MATRIX& incidence(const GRAPH& g) { return g.incidence_matrix; }
};
