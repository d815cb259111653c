#pragma once

#include "connectivity_matrix.h"
#include "graph.h"
#include "vertex_names.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The graph an edit changes: a stand-alone matrix, or a composite graph and its matrix; and the
// names of its vertices, which a vertex edit keeps in step (none: the graph has no names).
struct EDIT_TARGET {
    CONNECTIVITY_MATRIX& matrix;
    GRAPH* graph;
    VertexNames* names = nullptr;
};

// What a removed vertex had, kept while its removal can be undone: for a stand-alone matrix its
// neighbours, ascending (itself among them when it had a loop); for a composite graph the entries
// of the edge list it lost, with their places.
struct REMOVED_ROW {
    std::vector<int> neighbours;
    std::vector<PLACED_EDGE> entries;
    // Its name, in a graph with names.
    std::string name;
};

// One edit of a graph by hand, as the history keeps it: a few bytes, whatever the graph's size.
// Vertices are 0-based. Each kind makes itself, takes itself back exactly, and says what it did;
// all three live together, one kind beside the other, in edit_history.cpp.
struct GRAPH_EDIT {
    enum class KIND : std::uint8_t { ADD_EDGE, REMOVE_EDGE, ADD_VERTEX, REMOVE_VERTEX };

    KIND kind;
    // REMOVE_EDGE of a composite graph: how many entries of its edge list went (0 to 2), and where
    // they stood there, in the order removed; entry e was (u, v), or (v, u) where bit e of
    // `reversed` is set.
    std::uint8_t entries = 0;
    std::uint8_t reversed = 0;
    // The edge u–v (u == v: a loop); a vertex edit's vertex is u.
    int u;
    int v;
    int position[2] = {0, 0};

    // Makes the edit on `target`, filling in what taking it back needs (a removed vertex's row
    // goes to `rows`); false when it changes nothing. Room in `rows` was made beforehand.
    bool make(EDIT_TARGET target, std::vector<REMOVED_ROW>& rows);
    // Takes the edit back on the graph it was made on (a removed vertex's row comes from `rows`).
    void undo(EDIT_TARGET target, std::vector<REMOVED_ROW>& rows) const;

    // Whether the edit changes the number of vertices.
    bool changes_vertices() const {
        return kind == KIND::ADD_VERTEX || kind == KIND::REMOVE_VERTEX;
    }
    // The vertex count after the edit is made (`forwards`) or taken back, from `n` before.
    int vertex_count_after(int n, bool forwards) const;
    // What the edit did, as a sentence without its full stop: «Добавлено ребро 3–6», «Удалена
    // вершина 4; вершины 5–8 стали 4–7». `n` is the graph's vertex count now, with the edit made
    // (`made`) or taken back; `capital` starts the sentence with a capital letter, else it follows
    // a word («Отменено: удалено ребро 3–6»). `names` are those of the graph that has the edit's
    // vertices: for a removed vertex the graph with it. Named vertices keep their names when
    // others go, so a removal names no others.
    std::string sentence(int n, bool made, bool capital, const VertexNames& names = {}) const;
};

// The edits of one graph since it was adopted, for undo and redo, and the place among them where
// the graph was last saved.
//
// Each edit is made on the target and recorded; an undo makes its exact inverse, a redo makes it
// again, so that after any mix of them the graph is exactly the one the edits before the cursor
// make from the adopted graph. An edge edit records only its record above; a removed vertex also
// keeps its row while the edit can be undone, never a copy of the matrix. Edits that change nothing
// (an edge that is there already, a vertex out of range) are not recorded.
//
// The history checks no limits: whoever calls it decides first whether a vertex edit fits. A failed
// allocation (std::bad_alloc) leaves the graph and the history as they were.
class EDIT_HISTORY {
public:
    // Each returns whether it changed the graph; a new edit drops the edits undone before it.
    bool add_edge(EDIT_TARGET target, int u, int v);
    bool remove_edge(EDIT_TARGET target, int u, int v);
    // Adds vertex N without edges; in a graph with names, named by the first free number.
    bool add_vertex(EDIT_TARGET target);
    // Removes vertex k; those above it are numbered one lower, and its name goes.
    bool remove_vertex(EDIT_TARGET target, int k);

    bool can_undo() const { return cursor > 0; }
    bool can_redo() const { return cursor < records.size(); }
    // The edit an undo would take back, or a redo make again; only while there is one.
    const GRAPH_EDIT& next_undo() const { return records[cursor - 1]; }
    const GRAPH_EDIT& next_redo() const { return records[cursor]; }
    // Takes back or makes again that edit on the target, which must be the graph the edits were
    // made on, and returns it.
    GRAPH_EDIT undo(EDIT_TARGET target);
    GRAPH_EDIT redo(EDIT_TARGET target);

    // How many edits are made (not undone): 0 for the graph as adopted.
    std::size_t position() const { return cursor; }
    // A new graph: no edits, and nothing unsaved.
    void clear();

    // The graph is saved as it is now.
    void mark_saved() { saved_at = cursor; }
    // Whether the graph differs from the one last saved (or adopted): an edit made or undone since,
    // or the saved state gone with edits undone and replaced by others.
    bool unsaved() const { return saved_at != cursor; }

    // The memory the history holds, for the checks and the tests that keep it small.
    std::size_t bytes() const;

private:
    // Makes a new edit and records it at the cursor, dropping what was undone.
    bool make_new(EDIT_TARGET target, GRAPH_EDIT edit);

    std::vector<GRAPH_EDIT> records;
    std::size_t cursor = 0;
    // One row for each REMOVE_VERTEX before the cursor, in order.
    std::vector<REMOVED_ROW> rows;
    // Where in the history the graph is as last saved; none once the edits that led there were
    // undone and replaced by others.
    std::optional<std::size_t> saved_at = 0;
};
