#include "edit_history.h"

#include <utility>

namespace {

GRAPH_EDIT edit_of(GRAPH_EDIT::KIND kind, int u, int v) {
    GRAPH_EDIT edit{};
    edit.kind = kind;
    edit.u = u;
    edit.v = v;
    return edit;
}

bool in_range(const CONNECTIVITY_MATRIX& matrix, int u) {
    return u >= 0 && u < matrix.vertex_count;
}

} // namespace

bool EDIT_HISTORY::add_edge(EDIT_TARGET target, int u, int v) {
    return make_new(target, edit_of(GRAPH_EDIT::KIND::ADD_EDGE, u, v));
}

bool EDIT_HISTORY::remove_edge(EDIT_TARGET target, int u, int v) {
    return make_new(target, edit_of(GRAPH_EDIT::KIND::REMOVE_EDGE, u, v));
}

bool EDIT_HISTORY::add_vertex(EDIT_TARGET target) {
    const int n = target.matrix.vertex_count;
    return make_new(target, edit_of(GRAPH_EDIT::KIND::ADD_VERTEX, n, n));
}

bool EDIT_HISTORY::remove_vertex(EDIT_TARGET target, int k) {
    return make_new(target, edit_of(GRAPH_EDIT::KIND::REMOVE_VERTEX, k, k));
}

bool EDIT_HISTORY::make_new(EDIT_TARGET target, GRAPH_EDIT edit) {
    // Room first, so that nothing can fail once the graph has changed; the edits undone stay until
    // an edit that changes something takes their place.
    records.reserve(cursor + 1);
    if (edit.kind == GRAPH_EDIT::KIND::REMOVE_VERTEX) {
        rows.reserve(rows.size() + 1);
    }
    if (!make(target, edit)) {
        return false;
    }
    records.resize(cursor, edit);
    records.push_back(edit);
    ++cursor;
    return true;
}

bool EDIT_HISTORY::make(EDIT_TARGET target, GRAPH_EDIT& edit) {
    CONNECTIVITY_MATRIX& matrix = target.matrix;
    const int u = edit.u;
    const int v = edit.v;
    switch (edit.kind) {
    case GRAPH_EDIT::KIND::ADD_EDGE:
        if (!in_range(matrix, u) || !in_range(matrix, v) || matrix.cell(u, v) != 0) {
            return false;
        }
        if (target.graph != nullptr) {
            return target.graph->add_edge(u, v);
        }
        matrix.cell(u, v) = 1;
        return true;
    case GRAPH_EDIT::KIND::REMOVE_EDGE:
        if (!in_range(matrix, u) || !in_range(matrix, v) || matrix.cell(u, v) == 0) {
            return false;
        }
        if (target.graph != nullptr) {
            PLACED_EDGE removed[2] = {{0, EDGE(u, v)}, {0, EDGE(u, v)}};
            const int entries = target.graph->remove_edge(u, v, removed);
            edit.entries = static_cast<std::uint8_t>(entries);
            edit.reversed = 0;
            for (int e = 0; e < entries; ++e) {
                edit.position[e] = removed[e].position;
                if (removed[e].edge != EDGE(u, v)) {
                    edit.reversed = static_cast<std::uint8_t>(edit.reversed | (1 << e));
                }
            }
            return true;
        }
        matrix.cell(u, v) = 0;
        return true;
    case GRAPH_EDIT::KIND::ADD_VERTEX:
        if (target.graph != nullptr) {
            target.graph->add_vertex();
        } else {
            matrix.insert_vertex(matrix.vertex_count);
        }
        return true;
    case GRAPH_EDIT::KIND::REMOVE_VERTEX: {
        if (!in_range(matrix, u)) {
            return false;
        }
        ROW row;
        if (target.graph != nullptr) {
            row.entries = target.graph->remove_vertex(u);
        } else {
            for (int j = 0; j < matrix.vertex_count; ++j) {
                if (matrix.cell(u, j) != 0) {
                    row.neighbours.push_back(j);
                }
            }
            matrix.remove_vertex(u);
        }
        rows.push_back(std::move(row));
        return true;
    }
    }
    return false;
}

GRAPH_EDIT EDIT_HISTORY::undo(EDIT_TARGET target) {
    const GRAPH_EDIT edit = records[cursor - 1];
    CONNECTIVITY_MATRIX& matrix = target.matrix;
    switch (edit.kind) {
    case GRAPH_EDIT::KIND::ADD_EDGE:
        if (target.graph != nullptr) {
            // The edge went to the end of the edge list, which takes it back from there.
            PLACED_EDGE removed[2] = {{0, EDGE(edit.u, edit.v)}, {0, EDGE(edit.u, edit.v)}};
            target.graph->remove_edge(edit.u, edit.v, removed);
        } else {
            matrix.cell(edit.u, edit.v) = 0;
        }
        break;
    case GRAPH_EDIT::KIND::REMOVE_EDGE:
        if (target.graph != nullptr) {
            PLACED_EDGE removed[2] = {{0, EDGE(edit.u, edit.v)}, {0, EDGE(edit.u, edit.v)}};
            for (int e = 0; e < edit.entries; ++e) {
                const bool reversed = (edit.reversed >> e & 1) != 0;
                removed[e] = PLACED_EDGE{edit.position[e],
                                         reversed ? EDGE(edit.v, edit.u) : EDGE(edit.u, edit.v)};
            }
            target.graph->restore_edge(std::span<const PLACED_EDGE>(removed, edit.entries));
        } else {
            matrix.cell(edit.u, edit.v) = 1;
        }
        break;
    case GRAPH_EDIT::KIND::ADD_VERTEX:
        // Every edit of the added vertex was undone before: it goes without edges.
        if (target.graph != nullptr) {
            target.graph->remove_vertex(edit.u);
        } else {
            matrix.remove_vertex(edit.u);
        }
        break;
    case GRAPH_EDIT::KIND::REMOVE_VERTEX: {
        const ROW& row = rows.back();
        if (target.graph != nullptr) {
            target.graph->restore_vertex(edit.u, row.entries);
        } else {
            matrix.insert_vertex(edit.u);
            for (const int j : row.neighbours) {
                matrix.cell(edit.u, j) = 1;
            }
        }
        rows.pop_back();
        break;
    }
    }
    --cursor;
    return edit;
}

GRAPH_EDIT EDIT_HISTORY::redo(EDIT_TARGET target) {
    GRAPH_EDIT edit = records[cursor];
    if (edit.kind == GRAPH_EDIT::KIND::REMOVE_VERTEX) {
        rows.reserve(rows.size() + 1);
    }
    make(target, edit);
    records[cursor] = edit;
    ++cursor;
    return edit;
}

void EDIT_HISTORY::clear() {
    std::vector<GRAPH_EDIT>().swap(records);
    std::vector<ROW>().swap(rows);
    cursor = 0;
}

std::size_t EDIT_HISTORY::bytes() const {
    std::size_t total = records.capacity() * sizeof(GRAPH_EDIT) + rows.capacity() * sizeof(ROW);
    for (const ROW& row : rows) {
        total +=
            row.neighbours.capacity() * sizeof(int) + row.entries.capacity() * sizeof(PLACED_EDGE);
    }
    return total;
}
