// Changing the current graph by hand: the edits, their undo and redo, and what an edit does to the
// search, the two windows and a screen reader.
#include "Unit1Edit.h"

#include "ExerciseWindow.h"
#include "Unit1.h"
#include "Unit1Access.h"
#include "Unit1Adoption.h"
#include "Unit1Moves.h"
#include "Unit2.h"

#include "edit_history.h"
#include "graph.h"
#include "graph_memory.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <string>

namespace {

// The most vertices a graph may have, as for the random source.
constexpr int MaxVertices = 99999;

const char* const NotEditedCaption = "Граф не изменён";

EDIT_HISTORY Edits;
// Where in the history the graph is as it was last saved, or adopted; none once the edits that led
// there were undone and replaced by others.
std::optional<std::size_t> SavedAt = 0;

EDIT_TARGET Target() {
    return EDIT_TARGET{*CurrentMatrix, CurrentGraph.get()};
}

int VertexCount() {
    return CurrentMatrix->get_vertex_count();
}

// --- What a listener hears. -------------------------------------------------------------------

// "3–6": the ends of an edge as the window numbers them, the lower first.
std::string EdgeName(int i, int j) {
    return std::to_string(std::min(i, j) + 1) + "–" + std::to_string(std::max(i, j) + 1);
}

// What an edit did, as a sentence without its full stop: «Добавлено ребро 3–6», «Удалена вершина
// 4; вершины 5–8 стали 4–7». `capital` starts it with a capital letter, else it follows a word;
// `undone` says that the edit was just taken back.
std::string EditNews(const GRAPH_EDIT& edit, bool capital, bool undone) {
    const char* const added_she = capital ? "Добавлена" : "добавлена";
    const char* const removed_she = capital ? "Удалена" : "удалена";
    switch (edit.kind) {
    case GRAPH_EDIT::KIND::ADD_EDGE:
    case GRAPH_EDIT::KIND::REMOVE_EDGE: {
        const bool adds = edit.kind == GRAPH_EDIT::KIND::ADD_EDGE;
        if (edit.u == edit.v)
            return std::string(adds ? added_she : removed_she) + " петля у вершины " +
                   std::to_string(edit.u + 1);
        const char* verb =
            adds ? (capital ? "Добавлено" : "добавлено") : (capital ? "Удалено" : "удалено");
        return std::string(verb) + " ребро " + EdgeName(edit.u, edit.v);
    }
    case GRAPH_EDIT::KIND::ADD_VERTEX:
        // The new vertex is the last: no other is renumbered.
        return std::string(added_she) + " вершина " + std::to_string(edit.u + 1);
    case GRAPH_EDIT::KIND::REMOVE_VERTEX:
        break;
    }
    // The vertices above k, as the window numbers them with vertex k there and without it.
    const int k = edit.u + 1;
    const int n = undone ? VertexCount() : VertexCount() + 1;
    std::string news = std::string(removed_she) + " вершина " + std::to_string(k);
    if (k + 1 == n)
        news += "; вершина " + std::to_string(n) + " стала " + std::to_string(n - 1);
    else if (k + 1 < n)
        news += "; вершины " + std::to_string(k + 1) + "–" + std::to_string(n) + " стали " +
                std::to_string(k) + "–" + std::to_string(n - 1);
    return news;
}

bool IsVertexEdit(const GRAPH_EDIT& edit) {
    return edit.kind == GRAPH_EDIT::KIND::ADD_VERTEX ||
           edit.kind == GRAPH_EDIT::KIND::REMOVE_VERTEX;
}

// --- What an edit does to the rest. -----------------------------------------------------------

// The search starts again on the edited graph as after an adoption: its counters, marks, stack,
// steps and log, the stack line, and the run controls in Ready.
void StartSearchAgain() {
    ResetSearchCounters();
    DiscardOldStack();
    ResetVisitMarks();
    MakeNewEmptyStack();
    RunControlsReady();
    EnableRunControls();
}

// After an edge edit of i–j: the squares the search coloured go back to their unvisited colour, the
// search starts again, the drawing and the matrix window follow that one edge.
void ShowEdgeEdit(int i, int j, const std::string& news) {
    const TColor unvisited = ColorFromRGB(PictureUnvisited);
    for (std::size_t v = 0; v < VisitMarks.size() && v < VertexPanels.size(); ++v)
        if (VisitMarks[v] != Unvisited)
            ColourSquare(*VertexPanels[v], unvisited);
    StartSearchAgain();
    RedrawEdge(i, j);
    ShowChangedMatrixCell(Form2, i, j);
    GraphEditedForScreenReaders(news);
}

// After a vertex edit: new squares laid out on the circle for the new count, the search starts
// again, the matrix window is filled anew under its size rules, and the edges are drawn afresh.
// The memory was checked before the edit; should another program take it meanwhile, the program
// gives the graph up as a failed adoption does, rather than show it half.
void ShowVertexEdit(const std::string& news) {
    try {
        RemoveOldVertexPanels();
        MakeVertexPanels();
        StartSearchAgain();
        FillMatrixGrid(Form2, *CurrentMatrix);
        RepaintGraph();
    } catch (const std::bad_alloc&) {
        ReturnToNoGraph();
        Application->MessageBox(
            "Недостаточно памяти, чтобы показать изменённый граф: память заняли "
            "другие программы. Граф удалён; создайте или загрузите граф "
            "заново.",
            "Граф удалён", MB_OK | MB_ICONERROR);
        return;
    }
    GraphEditedForScreenReaders(news);
}

void ShowEdit(const GRAPH_EDIT& edit, const std::string& news) {
    if (IsVertexEdit(edit))
        ShowVertexEdit(news);
    else
        ShowEdgeEdit(edit.u, edit.v, news);
}

// A refusal: the graph stays as it was, and the user is told why.
void Refuse(const std::string& why) {
    Application->MessageBox(why, NotEditedCaption, MB_OK | MB_ICONERROR);
}

// Whether the graph can take a vertex edit that leaves it with n vertices: no more than the
// program's limit, and the memory for the graph of the new size made beside the current one (with
// its squares, marks and picture, as an adoption counts them). Refuses in a message otherwise.
bool VertexEditFits(int n, const char* what) {
    if (n > MaxVertices) {
        Refuse(std::string(what) + ": в графе может быть не больше " + std::to_string(MaxVertices) +
               " вершин. Граф оставлен как был.");
        return false;
    }
    std::uint64_t bytes = matrix_bytes(n);
    if (CurrentGraph != nullptr) {
        // Its edge list is taken in order, then built anew into all four members.
        const auto m = static_cast<std::uint64_t>(CurrentGraph->stored_edges().stored().size());
        bytes = graph_bytes(n, m) + m * sizeof(EDGE);
    }
    try {
        // Nothing of the current graph goes before the new one is made.
        CheckMemoryForNewGraph(n, bytes, 0);
    } catch (const EOutOfMemory& e) {
        Refuse(std::string(what) + ". " + e.Message() + " Граф оставлен как был.");
        return false;
    }
    return true;
}

// The vertex count a vertex edit leaves, made forwards (`forwards`) or taken back.
int CountAfter(const GRAPH_EDIT& edit, bool forwards) {
    const bool adds = (edit.kind == GRAPH_EDIT::KIND::ADD_VERTEX) == forwards;
    return VertexCount() + (adds ? 1 : -1);
}

// Runs `change`, a change of the graph through the history, which leaves the graph and the history
// as they were when the memory runs out; that is refused as `what` («Вершина не добавлена»).
template <class Change> bool Changed(const char* what, Change change) {
    try {
        return change();
    } catch (const std::bad_alloc&) {
        Refuse(std::string(what) + ": недостаточно памяти. Граф оставлен как был.");
        return false;
    }
}

// A new edit was just made: a saved state among the edits undone that it replaced, the one at its
// own place included, is gone for good.
void EditsReplaced() {
    if (SavedAt && *SavedAt >= Edits.position())
        SavedAt.reset();
}

// The edit just made by hand, last in the history.
void ShowNewEdit() {
    EditsReplaced();
    const GRAPH_EDIT& edit = Edits.next_undo();
    ShowEdit(edit, EditNews(edit, true, false));
}

bool EdgeInRange(int i, int j) {
    const int n = VertexCount();
    if (i >= 0 && j >= 0 && i < n && j < n)
        return true;
    Refuse("Нет вершины " + std::to_string((i < 0 || i >= n ? i : j) + 1) + ": в графе вершины 1–" +
           std::to_string(n) + ".");
    return false;
}

void EditEdge(int i, int j, bool add) {
    if (!GraphCanBeEdited() || !EdgeInRange(i, j))
        return;
    if (Changed(add ? "Ребро не добавлено" : "Ребро не удалено", [&] {
            return add ? Edits.add_edge(Target(), i, j) : Edits.remove_edge(Target(), i, j);
        }))
        ShowNewEdit();
}

// Takes back the last edit made, or makes the next one undone again (`forwards`): checked first
// against the limits like any vertex edit, then shown like any edit.
void MoveThroughEdits(bool forwards) {
    const GRAPH_EDIT& next = forwards ? Edits.next_redo() : Edits.next_undo();
    const char* const what = forwards ? "Правка не повторена" : "Правка не отменена";
    if (IsVertexEdit(next) && !VertexEditFits(CountAfter(next, forwards), what))
        return;
    GRAPH_EDIT edit = next;
    if (!Changed(what, [&] {
            edit = forwards ? Edits.redo(Target()) : Edits.undo(Target());
            return true;
        }))
        return;
    ShowEdit(edit, (forwards ? "Повторено: " : "Отменено: ") + EditNews(edit, false, !forwards));
}

} // namespace

bool GraphCanBeEdited() {
    // Nothing is edited while long work runs, an adoption above all.
    return CurrentMatrix != nullptr && !ExerciseRunning() && TProgressForm::Current() == nullptr;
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
    if (Changed("Вершина не добавлена", [] { return Edits.add_vertex(Target()); }))
        ShowNewEdit();
}

void RemoveVertexByHand(int k) {
    if (!GraphCanBeEdited())
        return;
    const int n = VertexCount();
    if (k < 0 || k >= n) {
        Refuse("Нет вершины " + std::to_string(k + 1) + ": в графе вершины 1–" + std::to_string(n) +
               ".");
        return;
    }
    if (!VertexEditFits(n - 1, "Вершина не удалена"))
        return;
    if (Changed("Вершина не удалена", [k] { return Edits.remove_vertex(Target(), k); }))
        ShowNewEdit();
}

bool CanUndoEdit() {
    return GraphCanBeEdited() && Edits.can_undo();
}

bool CanRedoEdit() {
    return GraphCanBeEdited() && Edits.can_redo();
}

void UndoEdit() {
    if (CanUndoEdit())
        MoveThroughEdits(false);
}

void RedoEdit() {
    if (CanRedoEdit())
        MoveThroughEdits(true);
}

bool GraphHasUnsavedEdits() {
    return CurrentMatrix != nullptr && SavedAt != Edits.position();
}

void MarkGraphSaved() {
    SavedAt = Edits.position();
}

void StartNewEditHistory() {
    Edits.clear();
    SavedAt = 0;
}
