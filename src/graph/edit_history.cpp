#include "edit_history.h"

#include <algorithm>
#include <optional>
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

// "3–6": the ends of an edge as the window names them, the lower first.
std::string edge_name(int i, int j, const VertexNames& names) {
    return names.name(std::min(i, j)) + "–" + names.name(std::max(i, j));
}

// The verb of a sentence: `upper` where it begins one, `lower` where it follows a word.
std::string verb(bool capital, const char* upper, const char* lower) {
    return capital ? upper : lower;
}

// --- Each kind of edit: what it does, its inverse, and what it says. -------------------------

// An edge added (u == v: a loop). A composite graph takes it at the end of its edge list, which
// is where taking it back finds it.
struct ADD_EDGE_KIND {
    static bool make(GRAPH_EDIT& edit, EDIT_TARGET target, std::vector<REMOVED_ROW>&) {
        CONNECTIVITY_MATRIX& matrix = target.matrix;
        if (!in_range(matrix, edit.u) || !in_range(matrix, edit.v) ||
            matrix.cell(edit.u, edit.v) != 0)
            return false;
        if (target.graph != nullptr)
            return target.graph->add_edge(edit.u, edit.v);
        matrix.cell(edit.u, edit.v) = 1;
        return true;
    }
    static void undo(const GRAPH_EDIT& edit, EDIT_TARGET target, std::vector<REMOVED_ROW>&) {
        if (target.graph != nullptr) {
            PLACED_EDGE removed[2] = {{0, EDGE(edit.u, edit.v)}, {0, EDGE(edit.u, edit.v)}};
            target.graph->remove_edge(edit.u, edit.v, removed);
        } else {
            target.matrix.cell(edit.u, edit.v) = 0;
        }
    }
    static std::string sentence(const GRAPH_EDIT& edit, int, bool, bool capital,
                                const VertexNames& names) {
        if (edit.u == edit.v)
            return verb(capital, "Добавлена", "добавлена") + " петля у вершины " +
                   names.name(edit.u);
        return verb(capital, "Добавлено", "добавлено") + " ребро " +
               edge_name(edit.u, edit.v, names);
    }
};

// An edge removed. A composite graph loses every entry of its edge list that joins the two, (u, v)
// and (v, u) alike; the edit keeps where each stood, so that taking it back puts them there again.
struct REMOVE_EDGE_KIND {
    static bool make(GRAPH_EDIT& edit, EDIT_TARGET target, std::vector<REMOVED_ROW>&) {
        CONNECTIVITY_MATRIX& matrix = target.matrix;
        const int u = edit.u;
        const int v = edit.v;
        if (!in_range(matrix, u) || !in_range(matrix, v) || matrix.cell(u, v) == 0)
            return false;
        if (target.graph == nullptr) {
            matrix.cell(u, v) = 0;
            return true;
        }
        PLACED_EDGE removed[2] = {{0, EDGE(u, v)}, {0, EDGE(u, v)}};
        const int entries = target.graph->remove_edge(u, v, removed);
        edit.entries = static_cast<std::uint8_t>(entries);
        edit.reversed = 0;
        for (int e = 0; e < entries; ++e) {
            edit.position[e] = removed[e].position;
            if (removed[e].edge != EDGE(u, v))
                edit.reversed = static_cast<std::uint8_t>(edit.reversed | (1 << e));
        }
        return true;
    }
    static void undo(const GRAPH_EDIT& edit, EDIT_TARGET target, std::vector<REMOVED_ROW>&) {
        if (target.graph == nullptr) {
            target.matrix.cell(edit.u, edit.v) = 1;
            return;
        }
        PLACED_EDGE removed[2] = {{0, EDGE(edit.u, edit.v)}, {0, EDGE(edit.u, edit.v)}};
        for (int e = 0; e < edit.entries; ++e) {
            const bool reversed = (edit.reversed >> e & 1) != 0;
            removed[e] = PLACED_EDGE{edit.position[e],
                                     reversed ? EDGE(edit.v, edit.u) : EDGE(edit.u, edit.v)};
        }
        target.graph->restore_edge(std::span<const PLACED_EDGE>(removed, edit.entries));
    }
    static std::string sentence(const GRAPH_EDIT& edit, int, bool, bool capital,
                                const VertexNames& names) {
        if (edit.u == edit.v)
            return verb(capital, "Удалена", "удалена") + " петля у вершины " + names.name(edit.u);
        return verb(capital, "Удалено", "удалено") + " ребро " + edge_name(edit.u, edit.v, names);
    }
};

// The names of the target once a vertex edit is made, worked out before the graph changes, so
// that memory running out leaves both as they were; none for a graph without names.
template <class Change> std::optional<VertexNames> names_after(EDIT_TARGET target, Change change) {
    if (target.names == nullptr || !target.names->named())
        return std::nullopt;
    return change(*target.names);
}

void take_names(EDIT_TARGET target, std::optional<VertexNames>& names) {
    if (names)
        *target.names = std::move(*names);
}

// Vertex N added without edges, named by the first free number in a graph with names. Every
// edit of it was taken back before it is: it goes without edges.
struct ADD_VERTEX_KIND {
    static bool make(GRAPH_EDIT&, EDIT_TARGET target, std::vector<REMOVED_ROW>&) {
        const int n = target.matrix.vertex_count;
        std::optional<VertexNames> names =
            names_after(target, [n](const VertexNames& now) { return now.with_added_vertex(n); });
        if (target.graph != nullptr)
            target.graph->add_vertex();
        else
            target.matrix.insert_vertex(n);
        take_names(target, names);
        return true;
    }
    static void undo(const GRAPH_EDIT& edit, EDIT_TARGET target, std::vector<REMOVED_ROW>&) {
        std::optional<VertexNames> names = names_after(
            target, [&edit](const VertexNames& now) { return now.without_vertex(edit.u); });
        if (target.graph != nullptr)
            target.graph->remove_vertex(edit.u);
        else
            target.matrix.remove_vertex(edit.u);
        take_names(target, names);
    }
    static std::string sentence(const GRAPH_EDIT& edit, int, bool, bool capital,
                                const VertexNames& names) {
        // The new vertex is the last: no other is renumbered.
        return verb(capital, "Добавлена", "добавлена") + " вершина " + names.name(edit.u);
    }
};

// Vertex k removed with its edges; the vertices above it are numbered one lower. Its row is kept
// while the removal can be taken back.
struct REMOVE_VERTEX_KIND {
    static bool make(GRAPH_EDIT& edit, EDIT_TARGET target, std::vector<REMOVED_ROW>& rows) {
        CONNECTIVITY_MATRIX& matrix = target.matrix;
        if (!in_range(matrix, edit.u))
            return false;
        REMOVED_ROW row;
        std::optional<VertexNames> names = names_after(target, [&](const VertexNames& now) {
            row.name = now.name(edit.u);
            return now.without_vertex(edit.u);
        });
        if (target.graph != nullptr) {
            row.entries = target.graph->remove_vertex(edit.u);
        } else {
            for (int j = 0; j < matrix.vertex_count; ++j)
                if (matrix.cell(edit.u, j) != 0)
                    row.neighbours.push_back(j);
            matrix.remove_vertex(edit.u);
        }
        take_names(target, names);
        rows.push_back(std::move(row));
        return true;
    }
    static void undo(const GRAPH_EDIT& edit, EDIT_TARGET target, std::vector<REMOVED_ROW>& rows) {
        const REMOVED_ROW& row = rows.back();
        std::optional<VertexNames> names = names_after(
            target, [&](const VertexNames& now) { return now.with_vertex(edit.u, row.name); });
        if (target.graph != nullptr) {
            target.graph->restore_vertex(edit.u, row.entries);
        } else {
            target.matrix.insert_vertex(edit.u);
            for (const int j : row.neighbours)
                target.matrix.cell(edit.u, j) = 1;
        }
        take_names(target, names);
        rows.pop_back();
    }
    static std::string sentence(const GRAPH_EDIT& edit, int n, bool made, bool capital,
                                const VertexNames& names) {
        if (names.named())
            return verb(capital, "Удалена", "удалена") + " вершина " + names.name(edit.u);
        // The vertices above k, as the window numbers them with vertex k there and without it.
        const int k = edit.u + 1;
        const int with = made ? n + 1 : n;
        std::string news = verb(capital, "Удалена", "удалена") + " вершина " + std::to_string(k);
        if (k + 1 == with)
            news += "; вершина " + std::to_string(with) + " стала " + std::to_string(with - 1);
        else if (k + 1 < with)
            news += "; вершины " + std::to_string(k + 1) + "–" + std::to_string(with) + " стали " +
                    std::to_string(k) + "–" + std::to_string(with - 1);
        return news;
    }
};

// Calls `act` with the kind of `edit`.
template <class Act> decltype(auto) with_kind(GRAPH_EDIT::KIND kind, Act&& act) {
    switch (kind) {
    case GRAPH_EDIT::KIND::ADD_EDGE:
        return act(ADD_EDGE_KIND{});
    case GRAPH_EDIT::KIND::REMOVE_EDGE:
        return act(REMOVE_EDGE_KIND{});
    case GRAPH_EDIT::KIND::ADD_VERTEX:
        return act(ADD_VERTEX_KIND{});
    case GRAPH_EDIT::KIND::REMOVE_VERTEX:
        break;
    }
    return act(REMOVE_VERTEX_KIND{});
}

} // namespace

bool GRAPH_EDIT::make(EDIT_TARGET target, std::vector<REMOVED_ROW>& rows) {
    return with_kind(kind, [&](auto of) { return of.make(*this, target, rows); });
}

void GRAPH_EDIT::undo(EDIT_TARGET target, std::vector<REMOVED_ROW>& rows) const {
    with_kind(kind, [&](auto of) { of.undo(*this, target, rows); });
}

int GRAPH_EDIT::vertex_count_after(int n, bool forwards) const {
    if (!changes_vertices())
        return n;
    const bool adds = (kind == KIND::ADD_VERTEX) == forwards;
    return n + (adds ? 1 : -1);
}

std::string GRAPH_EDIT::sentence(int n, bool made, bool capital, const VertexNames& names) const {
    return with_kind(kind, [&](auto of) { return of.sentence(*this, n, made, capital, names); });
}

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
    if (edit.kind == GRAPH_EDIT::KIND::REMOVE_VERTEX)
        rows.reserve(rows.size() + 1);
    if (!edit.make(target, rows))
        return false;
    // A saved state among the edits undone that this one replaces is gone for good.
    if (saved_at && *saved_at > cursor)
        saved_at.reset();
    records.resize(cursor, edit);
    records.push_back(edit);
    ++cursor;
    return true;
}

GRAPH_EDIT EDIT_HISTORY::undo(EDIT_TARGET target) {
    const GRAPH_EDIT edit = records[cursor - 1];
    edit.undo(target, rows);
    --cursor;
    return edit;
}

GRAPH_EDIT EDIT_HISTORY::redo(EDIT_TARGET target) {
    GRAPH_EDIT edit = records[cursor];
    if (edit.kind == GRAPH_EDIT::KIND::REMOVE_VERTEX)
        rows.reserve(rows.size() + 1);
    edit.make(target, rows);
    records[cursor] = edit;
    ++cursor;
    return edit;
}

void EDIT_HISTORY::clear() {
    std::vector<GRAPH_EDIT>().swap(records);
    std::vector<REMOVED_ROW>().swap(rows);
    cursor = 0;
    saved_at = 0;
}

std::size_t EDIT_HISTORY::bytes() const {
    std::size_t total =
        records.capacity() * sizeof(GRAPH_EDIT) + rows.capacity() * sizeof(REMOVED_ROW);
    for (const REMOVED_ROW& row : rows)
        total += row.neighbours.capacity() * sizeof(int) +
                 row.entries.capacity() * sizeof(PLACED_EDGE) + row.name.size();
    return total;
}
