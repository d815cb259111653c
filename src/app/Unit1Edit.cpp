// Changing the current graph by hand: the edits, their undo and redo, and what an edit does to the
// search, the two windows and a screen reader.
#include "Unit1Edit.h"

#include "Refusal.h"
#include "Unit1.h"
#include "Unit1Adoption.h"
#include "Unit1Presenter.h"
#include "Unit1View.h"
#include "WindowNotices.h"

#include "progress_form.h"

#include "edit_history.h"
#include "vertex_number.h"

#include <cstdint>
#include <new>
#include <string>

namespace {

EDIT_HISTORY& Edits() {
    return ShownGraph.edits;
}

int VertexCount() {
    return CurrentMatrix->get_vertex_count();
}

// --- What an edit does to the rest. -----------------------------------------------------------

// After an edge edit of i–j: the search starts again on the edited graph, its squares back to
// their unvisited colour, and the drawing and the matrix window follow that one edge.
void ShowEdgeEdit(GraphReplacement edited) {
    const int i = edited.edge_u;
    const int j = edited.edge_v;
    RestartShownSearch();
    RedrawEdge(i, j);
    GraphReplaced().Tell(edited);
}

void ShowEdit(const GRAPH_EDIT& edit, const std::string& news) {
    GraphReplacement edited{GraphChange::Edited, news};
    // Steps made, or the automatic run going even before its first step.
    edited.restarted = History.position() > 0 || Form1->Button8->Tag == 1;
    if (edit.changes_vertices()) {
        RebuildForEditedGraph(edited);
        return;
    }
    edited.edge_u = edit.u;
    edited.edge_v = edit.v;
    ShowEdgeEdit(edited);
}

// Whether the graph can take a vertex edit that leaves it with n vertices: no more than the
// program's limit, and the memory for the graph of the new size made beside the current one (with
// its squares, marks and picture, as an adoption counts them). Refuses otherwise.
bool VertexEditFits(int n, const char* what) {
    if (n > MaxVertices) {
        Refuse(GraphNotEditedCaption, std::string(what) + ": в графе может быть не больше " +
                                          std::to_string(MaxVertices) +
                                          " вершин. Граф оставлен как был.");
        return false;
    }
    try {
        // Nothing of the current graph goes before the new one is made.
        CheckMemoryForNewGraph(n, ShownGraph.bytes_with_vertices(n), 0);
    } catch (const EOutOfMemory& e) {
        Refuse(GraphNotEditedCaption,
               std::string(what) + ". " + e.Message() + " Граф оставлен как был.");
        return false;
    }
    return true;
}

// Runs `change`, a change of the graph through the history, which leaves the graph and the history
// as they were when the memory runs out; that is refused as `what` («Вершина не добавлена»).
template <class Change> bool Changed(const char* what, Change change) {
    try {
        return change();
    } catch (const std::bad_alloc&) {
        Refuse(GraphNotEditedCaption,
               std::string(what) + ": недостаточно памяти. Граф оставлен как был.");
        return false;
    }
}

// What an edit made (`made`) or taken back says of its vertices, named as in the graph that has
// them: a vertex that the edit took away is named as it was `before`.
std::string EditSentence(const GRAPH_EDIT& edit, bool made, bool capital,
                         const VertexNames& before) {
    const bool vertex_gone = (edit.kind == GRAPH_EDIT::KIND::REMOVE_VERTEX && made) ||
                             (edit.kind == GRAPH_EDIT::KIND::ADD_VERTEX && !made);
    return edit.sentence(VertexCount(), made, capital, vertex_gone ? before : ShownGraph.names);
}

// The edit just made by hand, last in the history; `before` are the names the graph had.
void ShowNewEdit(const VertexNames& before) {
    const GRAPH_EDIT& edit = Edits().next_undo();
    ShowEdit(edit, EditSentence(edit, true, true, before));
}

// Whether vertex v (from 0) is one of the graph's; refuses otherwise.
bool VertexInGraph(int v) {
    if (v >= 0 && v < VertexCount())
        return true;
    Refuse(GraphNotEditedCaption, missing_vertex_sentence(v + 1LL, VertexCount()));
    return false;
}

bool EdgeInRange(int i, int j) {
    return VertexInGraph(i) && VertexInGraph(j);
}

void EditEdge(int i, int j, bool add) {
    if (!GraphCanBeEdited() || !EdgeInRange(i, j))
        return;
    if (Changed(add ? "Ребро не добавлено" : "Ребро не удалено", [&] {
            return add ? Edits().add_edge(ShownGraph.edit_target(), i, j)
                       : Edits().remove_edge(ShownGraph.edit_target(), i, j);
        }))
        ShowNewEdit(ShownGraph.names);
}

// Takes back the last edit made, or makes the next one undone again (`forwards`): checked first
// against the limits like any vertex edit, then shown like any edit.
void MoveThroughEdits(bool forwards) {
    const GRAPH_EDIT& next = forwards ? Edits().next_redo() : Edits().next_undo();
    const char* const what = forwards ? "Правка не повторена" : "Правка не отменена";
    if (next.changes_vertices() &&
        !VertexEditFits(next.vertex_count_after(VertexCount(), forwards), what))
        return;
    GRAPH_EDIT edit = next;
    const VertexNames before = ShownGraph.names;
    if (!Changed(what, [&] {
            edit = forwards ? Edits().redo(ShownGraph.edit_target())
                            : Edits().undo(ShownGraph.edit_target());
            return true;
        }))
        return;
    ShowEdit(edit, (forwards ? "Повторено: " : "Отменено: ") +
                       EditSentence(edit, forwards, false, before));
}

} // namespace

bool GraphCanBeEdited() {
    // Nothing is edited while long work runs, an adoption above all, nor while the pupil makes
    // the steps.
    return CurrentMatrix != nullptr && !SearchLocked() && TProgressForm::Current() == nullptr;
}

void ToggleEdgeByHand(int i, int j) {
    if (!GraphCanBeEdited() || !EdgeInRange(i, j))
        return;
    EditEdge(i, j, CurrentMatrix->cell(i, j) == 0);
}

void AddEdgeByHand(int i, int j) {
    EditEdge(i, j, true);
}

void RemoveEdgeByHand(int i, int j) {
    EditEdge(i, j, false);
}

void AddVertexByHand() {
    if (!GraphCanBeEdited() || !VertexEditFits(VertexCount() + 1, "Вершина не добавлена"))
        return;
    const VertexNames before = ShownGraph.names;
    if (Changed("Вершина не добавлена",
                [] { return Edits().add_vertex(ShownGraph.edit_target()); }))
        ShowNewEdit(before);
}

void RemoveVertexByHand(int k) {
    if (!GraphCanBeEdited() || !VertexInGraph(k) ||
        !VertexEditFits(VertexCount() - 1, "Вершина не удалена"))
        return;
    const VertexNames before = ShownGraph.names;
    if (Changed("Вершина не удалена",
                [k] { return Edits().remove_vertex(ShownGraph.edit_target(), k); }))
        ShowNewEdit(before);
}

bool CanUndoEdit() {
    return GraphCanBeEdited() && Edits().can_undo();
}

bool CanRedoEdit() {
    return GraphCanBeEdited() && Edits().can_redo();
}

void UndoEdit() {
    if (CanUndoEdit())
        MoveThroughEdits(false);
}

void RedoEdit() {
    if (CanRedoEdit())
        MoveThroughEdits(true);
}
