#include "graph_storage.h"
// Editing the current graph by hand through the window's entry points: what an edit does to the
// search, both windows and a screen reader, refusals, and undo and redo.
#include "StepLog.h"
#include "Unit1Access.h"
#include "Unit1Adoption.h"
#include "Unit1Edit.h"
#include "app_fixture.h"
#include "edge_lists.h"
#include "failing_allocations.h"
#include "heard_announcements.h"
#include "model_graph.h"
#include "search_probe.h"
#include "snapshot.h"
#include "wait.h"
#include "window_state.h"

#include "temp_folder.h"

#include "edge_list.h"
#include "graph.h"
#include "graph_file.h"
#include "graph_memory.h"
#include "graph_picture.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the windows show of a graph and of the search on it, taken at one moment: everything that
// must be the same for an edited graph and for the same graph adopted afresh.
struct Face {
    int vertices = 0;
    std::vector<std::string> cells; // the matrix window, row by row, headers included
    int matrix_width = 0;           // and its size, which follows the matrix's
    int matrix_height = 0;
    std::vector<TRect> places;
    std::vector<TColor> colours;
    std::vector<std::string> captions;
    std::string description;
    std::string stack_line;
    std::size_t steps = 0;
    RunControls controls;
    std::vector<int> marks;
    int components = 0;

    bool operator==(const Face&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Face& f) {
    out << f.vertices << " vertices, \"" << f.description << "\", stack \"" << f.stack_line
        << "\", " << f.steps << " steps, " << f.controls << ", cells";
    for (const std::string& c : f.cells)
        out << ' ' << c;
    return out;
}

QAccessibleInterface* Drawing() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == QString::fromUtf8("Выявление компонент связности на графе")) {
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
            std::vector<QAccessibleInterface*> todo{window};
            while (!todo.empty()) {
                QAccessibleInterface* i = todo.back();
                todo.pop_back();
                if (i == nullptr)
                    continue;
                if (i->role() == QAccessible::Graphic &&
                    i->text(QAccessible::Name) == QString::fromUtf8("Граф"))
                    return i;
                for (int c = 0; c < i->childCount(); ++c)
                    todo.push_back(i->child(c));
            }
        }
    return nullptr;
}

std::string DrawingDescription() {
    QAccessibleInterface* drawing = Drawing();
    return drawing != nullptr ? drawing->text(QAccessible::Description).toStdString() : "";
}

Face TakeFace() {
    Face f;
    f.vertices = CurrentMatrix != nullptr ? CurrentMatrix->get_vertex_count() : 0;
    TStringGrid* grid = Form2->StringGrid1;
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
            f.cells.push_back(grid->Cells(c, r));
    f.matrix_width = Form2->ClientWidth();
    f.matrix_height = Form2->ClientHeight();
    for (const auto& square : VertexPanels) {
        f.places.push_back(square->BoundsRect());
        f.colours.push_back(square->Color());
        f.captions.push_back(square->Caption());
    }
    f.description = DrawingDescription();
    f.stack_line = Form1->Edit1->Text();
    f.steps = History.size();
    f.controls = RunControls::Take();
    f.marks = VisitMarks;
    f.components = SearchState.componentCount;
    return f;
}

// A copy of the current graph's matrix, to adopt afresh.
std::unique_ptr<CONNECTIVITY_MATRIX> CopyOfCurrentMatrix() {
    const int n = CurrentMatrix->get_vertex_count();
    auto copy = std::make_unique<CONNECTIVITY_MATRIX>(n);
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            copy->cell(i, j) = CurrentMatrix->cell(i, j);
    return copy;
}

// The face of the current graph adopted afresh as a random graph is, the edit news left aside.
Face FaceOfFreshAdoption() {
    AdoptMatrix(CopyOfCurrentMatrix());
    return TakeFace();
}

std::unique_ptr<GRAPH> MakeFileGraph(int n, const std::vector<std::pair<int, int>>& edges) {
    EDGE_LIST list(n);
    for (const auto& [u, v] : edges)
        list.add_edge(EDGE(u, v));
    return std::make_unique<GRAPH>(list);
}

// The description without the news of the last edit before it.
std::string WithoutNews(const std::string& description) {
    const std::size_t at = description.find("Вершин: ");
    return at == std::string::npos ? description : description.substr(at);
}

using GraphEdit = AppFixture;

// The two kinds of current graph, made from the same edges.
enum class Kind { Random, File };

void Adopt(Kind kind, int n, const std::vector<std::pair<int, int>>& edges) {
    if (kind == Kind::File) {
        AdoptGraph(MakeFileGraph(n, edges));
        return;
    }
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
    for (const auto& [u, v] : edges)
        matrix->cell(u, v) = 1;
    AdoptMatrix(std::move(matrix));
}

class GraphEditOfKind : public AppFixture, public testing::WithParamInterface<Kind> {};

// The components of the model graph, numbered in the order of their lowest vertices, found
// otherwise than by the search under test: by merging the ends of each edge (union-find).
std::vector<int> ReferenceComponents(const ModelGraph& g, int& count) {
    std::vector<int> parent(static_cast<std::size_t>(g.n));
    for (int v = 0; v < g.n; ++v)
        parent[static_cast<std::size_t>(v)] = v;
    const auto root = [&parent](int v) {
        while (parent[static_cast<std::size_t>(v)] != v)
            v = parent[static_cast<std::size_t>(v)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(v)])];
        return v;
    };
    for (const auto& [a, b] : g.edges)
        parent[static_cast<std::size_t>(root(a))] = root(b);
    std::vector<int> rank_of(static_cast<std::size_t>(g.n), -1);
    std::vector<int> rank;
    count = 0;
    for (int v = 0; v < g.n; ++v) {
        int& r = rank_of[static_cast<std::size_t>(root(v))];
        if (r < 0)
            r = count++;
        rank.push_back(r);
    }
    return rank;
}

// The run controls of Ready, as after an adoption.
RunControls ReadyControls() {
    RunControls ready;
    ready.auto_caption = "Авторежим";
    ready.step_enabled = ready.auto_enabled = ready.delay_enabled = ready.delay_label_enabled =
        true;
    return ready;
}

// Everything the windows show of the edited graph is that of `g` with the search not started; the
// composite graph's other representations describe it too; and the search, run to its end, finds
// the components the reference finds.
void ExpectShowsAfreshAndSearches(const ModelGraph& g) {
    ASSERT_EQ(CurrentMatrix->get_vertex_count(), g.n);
    TStringGrid* grid = Form2->StringGrid1;
    ASSERT_EQ(grid->ColCount(), g.n + 1);
    ASSERT_EQ(grid->RowCount(), g.n + 1);
    for (int i = 0; i < g.n; ++i) {
        ASSERT_EQ(grid->Cells(i + 1, 0), std::to_string(i + 1));
        ASSERT_EQ(grid->Cells(0, i + 1), std::to_string(i + 1));
        for (int j = 0; j < g.n; ++j)
            ASSERT_EQ(grid->Cells(i + 1, j + 1), g.Joined(i, j) ? "1" : "0") << i << "-" << j;
    }
    if (CurrentGraph != nullptr) {
        const CONNECTIVITY_LISTS& lists = CurrentGraph->stored_lists();
        for (int i = 0; i < g.n; ++i)
            ASSERT_EQ(lists.stored(i), g.List(i)) << "list " << i;
        std::set<std::pair<int, int>> listed;
        for (const EDGE& e : CurrentGraph->stored_edges().stored())
            listed.insert(ModelGraph::Pair(e.u, e.v));
        ASSERT_EQ(listed, g.edges);
        const INCIDENCE_MATRIX& incidence = GRAPH_STORAGE::incidence(*CurrentGraph);
        ASSERT_EQ(incidence.edge_count, CurrentGraph->stored_edges().edge_count);
        for (int e = 0; e < incidence.edge_count; ++e)
            ASSERT_EQ(GRAPH_STORAGE::column(incidence, e),
                      CurrentGraph->stored_edges().stored()[static_cast<std::size_t>(e)]);
    }
    const GraphLayout layout(Form1->Panel1->Width(), Form1->Panel1->Height(), g.n);
    ASSERT_EQ(VertexPanels.size(), static_cast<std::size_t>(g.n));
    for (int i = 0; i < g.n; ++i) {
        const TPanel& square = *VertexPanels[static_cast<std::size_t>(i)];
        const PictureRect place = layout.square(i);
        ASSERT_EQ(square.BoundsRect(), (TRect{place.left, place.top, place.left + place.width,
                                              place.top + place.height}));
        ASSERT_EQ(square.Caption(), std::to_string(i + 1));
        ASSERT_EQ(square.Color(), clLime) << "square " << i + 1;
    }
    const long long lines = std::count_if(g.edges.begin(), g.edges.end(),
                                          [](const auto& e) { return e.first != e.second; });
    ASSERT_EQ(WithoutNews(DrawingDescription())
                  .rfind("Вершин: " + std::to_string(g.n) + ", рёбер: " + std::to_string(lines) +
                             ", найдено компонент: 0.",
                         0),
              0u)
        << DrawingDescription();
    ASSERT_EQ(Form1->Edit1->Text(), "");
    ASSERT_EQ(History.size(), 0u);
    ASSERT_EQ(RunControls::Take(), ReadyControls());

    int count = 0;
    const std::vector<int> rank = ReferenceComponents(g, count);
    ScriptedModalHost::Current().Clear();
    for (int steps = 0; ResultBoxes() == 0 && steps <= 3 * g.n + 1; ++steps)
        SearchStep();
    ASSERT_EQ(ResultBoxes(), 1);
    ASSERT_EQ(ScriptedModalHost::Current().shown.back().text, ResultPrefix + std::to_string(count));
    for (int v = 0; v < g.n; ++v)
        ASSERT_EQ(VertexPanels[static_cast<std::size_t>(v)]->Color(),
                  ComponentColors[static_cast<std::size_t>(rank[static_cast<std::size_t>(v)] % 12)])
            << "vertex " << v + 1;
    ScriptedModalHost::Current().Clear();
}

} // namespace

// GIVEN graphs of both kinds from a table, WHEN random edits, undos and redos are made through the
// window's entry points (fixed seeds), THEN after each the windows show the graph that the edits
// not undone make from the adopted one, as for that graph adopted afresh, and the search on it
// finds the components the reference finds.
TEST_F(GraphEdit, RandomEditsUndosAndRedosShowTheGraphTheRemainingEditsMake) {
    const struct {
        const char* name;
        int n;
        std::vector<std::pair<int, int>> edges;
    } graphs[] = {
        {"one vertex", 1, {}},
        {"loops and two components", 5, {{0, 0}, {0, 1}, {1, 2}, {2, 2}, {3, 4}, {4, 4}}},
        {"pairs in both orders", 6, {{0, 1}, {1, 0}, {2, 3}, {3, 2}, {5, 5}}},
        {"no edges", 7, {}},
        {"dense", 9, RandomEdges(9, 0.7, 5, true)},
    };
    for (const auto& graph : graphs)
        for (const Kind kind : {Kind::Random, Kind::File})
            for (const unsigned seed : {11u, 12u}) {
                SCOPED_TRACE(std::string(graph.name) +
                             (kind == Kind::File ? ", file" : ", random") + ", seed " +
                             std::to_string(seed));
                Adopt(kind, graph.n, graph.edges);
                ModelGraph first{graph.n, {}};
                for (const auto& [u, v] : graph.edges)
                    first.edges.insert(ModelGraph::Pair(u, v));
                std::vector<ModelEdit> ops;
                std::size_t made = 0; // the edits not undone: ops[0, made)
                std::mt19937 random(seed);
                for (int step = 0; step < 40; ++step) {
                    const int n = CurrentMatrix->get_vertex_count();
                    const unsigned dice = random() % 12;
                    if (dice < 2 && CanUndoEdit()) {
                        UndoEdit();
                        --made;
                    } else if (dice < 4 && CanRedoEdit()) {
                        RedoEdit();
                        ++made;
                    } else {
                        ModelEdit op{ModelEdit::AddVertex, 0, 0};
                        if (dice == 4 && n > 1)
                            op = ModelEdit{ModelEdit::RemoveVertex, static_cast<int>(random() % n),
                                           0};
                        else if (dice != 5 && n > 0)
                            op = ModelEdit{ModelEdit::Toggle, static_cast<int>(random() % n),
                                           static_cast<int>(random() % n)};
                        if (op.kind == ModelEdit::Toggle)
                            ToggleEdgeByHand(op.u, op.v);
                        else if (op.kind == ModelEdit::AddVertex)
                            AddVertexByHand();
                        else
                            RemoveVertexByHand(op.u);
                        ops.resize(made);
                        ops.push_back(op);
                        ++made;
                    }
                    SCOPED_TRACE("step " + std::to_string(step));
                    ASSERT_NO_FATAL_FAILURE(
                        ExpectShowsAfreshAndSearches(AfterEdits(first, ops, made)));
                    ASSERT_TRUE(Modal().shown.empty()) << Modal().shown[0].text;
                }
            }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, GraphEditOfKind, testing::Values(Kind::Random, Kind::File),
                         [](const auto& info) {
                             return info.param == Kind::File ? std::string("File")
                                                             : std::string("Random");
                         });

// GIVEN a graph whose search has gone some steps, WHEN an edge is toggled by hand, THEN the windows
// show what they show for the edited graph adopted afresh, and a listener hears the edit.
TEST_P(GraphEditOfKind, AnEdgeEditStartsTheSearchAgainAsAfterAnAdoption) {
    Adopt(GetParam(), 6, {{0, 1}, {2, 1}, {3, 4}});
    for (int s = 0; s < 5; ++s)
        SearchStep();
    ToggleEdgeByHand(2, 5);
    ASSERT_EQ(CurrentMatrix->cell(5, 2), 1);
    Face edited = TakeFace();
    EXPECT_EQ(edited.description.rfind("Добавлено ребро 3–6. ", 0), 0u) << edited.description;
    edited.description = WithoutNews(edited.description);
    EXPECT_EQ(edited, FaceOfFreshAdoption());
}

// GIVEN a graph whose search has gone some steps, WHEN a vertex is removed or added by hand, THEN
// the squares are laid out again for the new count and the windows show what they show for the
// edited graph adopted afresh.
TEST_P(GraphEditOfKind, AVertexEditLaysTheSquaresOutAgainAsAnAdoptionDoes) {
    Adopt(GetParam(), 6, {{0, 1}, {1, 2}, {2, 5}, {3, 3}, {4, 5}});
    for (int s = 0; s < 4; ++s)
        SearchStep();
    RemoveVertexByHand(1);
    ASSERT_EQ(CurrentMatrix->get_vertex_count(), 5);
    // 3–6 became 2–5, the loop of 4 that of 3, 5–6 became 4–5; 1 lost its only edge.
    EXPECT_EQ(CurrentMatrix->cell(1, 4), 1);
    EXPECT_EQ(CurrentMatrix->cell(2, 2), 1);
    EXPECT_EQ(CurrentMatrix->cell(3, 4), 1);
    EXPECT_EQ(CurrentMatrix->cell(0, 1), 0);
    Face edited = TakeFace();
    edited.description = WithoutNews(edited.description);
    EXPECT_EQ(edited, FaceOfFreshAdoption());

    Adopt(GetParam(), 6, {{0, 1}, {1, 2}});
    SearchStep();
    AddVertexByHand();
    ASSERT_EQ(CurrentMatrix->get_vertex_count(), 7);
    edited = TakeFace();
    edited.description = WithoutNews(edited.description);
    EXPECT_EQ(edited, FaceOfFreshAdoption());
}

// Each edit, and each undo and redo, is told to a listener before the drawing's description, which
// counts the edited graph; the next step of the search replaces the news.
TEST_F(GraphEdit, AListenerHearsEachEditAndTheDescriptionFollowsIt) {
    AdoptMatrix(MakeMatrix(8, {{0, 1}}));
    const struct {
        void (*edit)();
        const char* news;
        int vertices;
        int lines;
    } edits[] = {
        {[] { ToggleEdgeByHand(5, 2); }, "Добавлено ребро 3–6", 8, 2},
        {[] { AddEdgeByHand(2, 2); }, "Добавлена петля у вершины 3", 8, 2},
        {[] { RemoveEdgeByHand(2, 2); }, "Удалена петля у вершины 3", 8, 2},
        {[] { RemoveEdgeByHand(1, 0); }, "Удалено ребро 1–2", 8, 1},
        {[] { AddVertexByHand(); }, "Добавлена вершина 9", 9, 1},
        {[] { RemoveVertexByHand(3); }, "Удалена вершина 4; вершины 5–9 стали 4–8", 8, 1},
        {[] { RemoveVertexByHand(6); }, "Удалена вершина 7; вершина 8 стала 7", 7, 1},
        {[] { RemoveVertexByHand(6); }, "Удалена вершина 7", 6, 1},
        {UndoEdit, "Отменено: удалена вершина 7", 7, 1},
        {UndoEdit, "Отменено: удалена вершина 7; вершина 8 стала 7", 8, 1},
        {RedoEdit, "Повторено: удалена вершина 7; вершина 8 стала 7", 7, 1},
        {UndoEdit, "Отменено: удалена вершина 7; вершина 8 стала 7", 8, 1},
        {UndoEdit, "Отменено: удалена вершина 4; вершины 5–9 стали 4–8", 9, 1},
        {UndoEdit, "Отменено: добавлена вершина 9", 8, 1},
        {UndoEdit, "Отменено: удалено ребро 1–2", 8, 2},
        {RedoEdit, "Повторено: удалено ребро 1–2", 8, 1},
    };
    for (const auto& e : edits) {
        e.edit();
        EXPECT_EQ(DrawingDescription(),
                  std::string(e.news) + ". Вершин: " + std::to_string(e.vertices) +
                      ", рёбер: " + std::to_string(e.lines) + ", найдено компонент: 0.");
    }
    SearchStep();
    EXPECT_EQ(DrawingDescription(), "Вершин: 8, рёбер: 1, найдено компонент: 0.");
}

// GIVEN a graph, with the step log open or opened later, WHEN it is edited by hand while its search
// is under way (steps made, or the automatic run started before its first step), THEN a screen
// reader is told once that the search starts again, and the log says so under its rows until the
// next graph; an edit at the search's start is told without it, and leaves no note.
TEST_F(GraphEdit, AnEditDuringTheSearchSaysOnceThatTheSearchStartsAgain) {
    const struct {
        const char* name;
        int steps;
        bool automatic;
        bool log_open;
        void (*edit)();
        const char* told;
    } cases[] = {
        {"edge after steps", 3, false, true, [] { ToggleEdgeByHand(2, 5); },
         "Добавлено ребро 3–6. Поиск начат заново."},
        {"vertex after steps, log opened later", 2, false, false, [] { AddVertexByHand(); },
         "Добавлена вершина 9. Поиск начат заново."},
        {"undo during the automatic run", 0, true, true, [] { UndoEdit(); },
         "Отменено: добавлена вершина 9. Поиск начат заново."},
        {"edge at the start", 0, false, true, [] { ToggleEdgeByHand(2, 5); },
         "Добавлено ребро 3–6."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdoptMatrix(MakeMatrix(8, {{0, 1}, {1, 2}}));
        if (c.log_open)
            ShowStepLog();
        for (int s = 0; s < c.steps; ++s)
            SearchStep();
        if (c.automatic) {
            // An edit to undo, and the run started a delay before its first step.
            AddVertexByHand();
            Form1->CSpinEdit5->SetValue(60000);
            Form1->Button8Click(nullptr);
        }
        // What was said before the edit has been said.
        WaitForTicks(300, 2);
        HeardAnnouncements heard;
        c.edit();
        ASSERT_TRUE(WaitUntil([&] { return heard.Said() >= 1; }, 5000));
        WaitForTicks(300, 3);
        EXPECT_EQ(heard.Texts(), std::vector<std::string>{c.told});
        EXPECT_EQ(History.size(), 0u);
        EXPECT_EQ(RunControls::Take().timer, false) << "the automatic run stops";

        ShowStepLog();
        const bool restarted = std::string(c.told).find("заново") != std::string::npos;
        EXPECT_EQ(StepLogForm->NoteEdit->Visible(), restarted);
        EXPECT_EQ(StepLogForm->NoteEdit->Text(), restarted ? c.told : "");
        // The note stays below the rows, which leave it room, through the next steps.
        SearchStep();
        EXPECT_EQ(StepLogForm->NoteEdit->Visible(), restarted);
        if (restarted) {
            EXPECT_LE(StepLogForm->ListView1->BoundsRect().Bottom,
                      StepLogForm->NoteEdit->BoundsRect().Top);
        }
        AdoptMatrix(MakeMatrix(4, {}));
        EXPECT_FALSE(StepLogForm->NoteEdit->Visible()) << "a new graph";
    }
}

// GIVEN a graph being searched and the memory for no larger one, WHEN a vertex is added (and, the
// memory still short, a removal is undone), THEN the refusal names what was not done and why, and
// the windows, the search and the history are as they were.
TEST_P(GraphEditOfKind, AVertexEditTheMemoryCannotTakeIsRefusedAndChangesNothing) {
    Adopt(GetParam(), 6, {{0, 1}, {1, 2}});
    SearchStep();
    SearchStep();
    const Face before = TakeFace();
    SetAvailableMemory([] { return std::uint64_t{256} << 20; });

    AddVertexByHand();
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].caption, "Граф не изменён");
    EXPECT_EQ(Modal().shown[0].text.rfind("Вершина не добавлена. Недостаточно памяти для графа "
                                          "из 7 вершин",
                                          0),
              0u)
        << Modal().shown[0].text;
    EXPECT_EQ(TakeFace(), before);
    EXPECT_FALSE(CanUndoEdit());
    EXPECT_FALSE(ShownGraph.has_unsaved_edits());

    SetAvailableMemory([] { return AvailableMemory; });
    RemoveVertexByHand(0);
    const Face removed = TakeFace();
    SetAvailableMemory([] { return std::uint64_t{256} << 20; });
    UndoEdit();
    ASSERT_EQ(Modal().shown.size(), 2u);
    EXPECT_EQ(Modal().shown[1].text.rfind("Правка не отменена. Недостаточно памяти", 0), 0u)
        << Modal().shown[1].text;
    EXPECT_EQ(TakeFace(), removed);
    EXPECT_TRUE(CanUndoEdit());
}

// GIVEN a graph of 99,999 vertices, the most there may be, WHEN a vertex is added, THEN it is
// refused in a message naming the limit, and the graph stays as it was.
TEST_F(GraphEdit, AVertexBeyondTheLimitIsRefused) {
    // One edge: the matrix's pages are hardly touched, and the memory checks see enough. The
    // system must still grant the 40 GB of address space the matrix spans, which one without
    // overcommitting or with less memory than that refuses.
    if (!CountsZeroedBlocks)
        GTEST_SKIP() << "the address sanitizer ends the program rather than refuse 40 GB";
    SetAvailableMemory([] { return std::uint64_t{1} << 40; });
    std::unique_ptr<GRAPH> largest;
    try {
        largest = MakeFileGraph(99999, {{0, 1}});
    } catch (const std::bad_alloc&) {
        GTEST_SKIP() << "the system does not grant the 40 GB of a matrix of 99,999 vertices";
    }
    AdoptGraph(std::move(largest));
    ASSERT_EQ(CurrentMatrix->get_vertex_count(), 99999);
    AddVertexByHand();
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].text,
              "Вершина не добавлена: в графе может быть не больше 99999 вершин. Граф оставлен как "
              "был.");
    EXPECT_EQ(CurrentMatrix->get_vertex_count(), 99999);
    EXPECT_EQ(VertexPanels.size(), 99999u);
    EXPECT_EQ(Form2->StringGrid1->RowCount(), 100000);
    EXPECT_FALSE(CanUndoEdit());
}

// Out-of-range vertices are refused with a message; during an exercise nothing can be edited.
TEST_F(GraphEdit, RefusesVerticesOutsideTheGraphAndEditsDuringAnExercise) {
    AdoptMatrix(MakeMatrix(4, {{0, 1}}));
    const Face before = TakeFace();
    ToggleEdgeByHand(0, 4);
    RemoveVertexByHand(-1);
    ASSERT_EQ(Modal().shown.size(), 2u);
    EXPECT_EQ(Modal().shown[0].text, "Вершины 5 нет: в графе вершины от 1 до 4.");
    EXPECT_EQ(Modal().shown[1].text, "Вершины 0 нет: вершины нумеруются от 1 до 4.");
    EXPECT_EQ(TakeFace(), before);

    Modal().Clear();
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    Form1->ExerciseItem->Click();
    ASSERT_FALSE(GraphCanBeEdited());
    ToggleEdgeByHand(2, 3);
    AddVertexByHand();
    EXPECT_EQ(CurrentMatrix->cell(2, 3), 0);
    EXPECT_EQ(CurrentMatrix->get_vertex_count(), 4);
    EXPECT_FALSE(CanUndoEdit());
}

// GIVEN an edited graph, WHEN it is saved, THEN the file holds the graph as it is now and the graph
// counts as saved until the next edit; undoing back to the saved state counts as saved again, and a
// new graph starts with nothing unsaved.
TEST_F(GraphEdit, SavingMarksTheEditedGraphSavedUntilTheNextEdit) {
    AdoptMatrix(MakeMatrix(4, {{0, 1}}));
    EXPECT_FALSE(ShownGraph.has_unsaved_edits());
    ToggleEdgeByHand(2, 3);
    AddVertexByHand();
    ToggleEdgeByHand(4, 0);
    EXPECT_TRUE(ShownGraph.has_unsaved_edits());

    const TempFolder folder{"graph-edit"};
    const std::string path = (folder / "правка.txt").string();
    Modal().save_answers.push_back(path);
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    Form1->SaveGraphItem->Click();
    ASSERT_TRUE(Modal().shown.empty()) << Modal().shown[0].text;
    EXPECT_FALSE(ShownGraph.has_unsaved_edits());
    GraphFileContents saved = read_graph_file(path, [](std::uint64_t) {});
    ASSERT_TRUE(saved.ok());
    GRAPH graph(*saved.edges);
    ASSERT_EQ(graph.get_vertex_count(), 5);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(graph.get_matrix().cell(i, j), CurrentMatrix->cell(i, j)) << i << "-" << j;

    UndoEdit();
    EXPECT_TRUE(ShownGraph.has_unsaved_edits());
    // An edit that changes nothing replaces nothing.
    AddEdgeByHand(0, 1);
    RedoEdit();
    EXPECT_FALSE(ShownGraph.has_unsaved_edits());
    // The saved state lies among edits undone and replaced: it cannot come back.
    UndoEdit();
    ToggleEdgeByHand(1, 2);
    UndoEdit();
    EXPECT_TRUE(ShownGraph.has_unsaved_edits());

    AdoptMatrix(MakeMatrix(3, {}));
    EXPECT_FALSE(ShownGraph.has_unsaved_edits());
    EXPECT_FALSE(CanUndoEdit());
    EXPECT_FALSE(CanRedoEdit());
}

// GIVEN a graph of 1,200 vertices being searched, WHEN the k-th large allocation of a vertex's
// removal fails, for every k, THEN either the graph is refused and everything is as it was, or the
// edit is whole, or (the memory gone once the graph had changed) the program has no graph, as after
// a failed adoption; never half of it.
TEST_P(GraphEditOfKind, AtEveryLargeAllocationAVertexEditIsWholeOrNotMade) {
    const int n = 1200;
    const auto edges = RandomEdges(n, 0.01, 3, true);
    const auto adopt = [&] {
        Adopt(GetParam(), n, edges);
        SearchStep();
        SearchStep();
    };
    adopt();
    std::size_t allocations = 0;
    {
        const LargeAllocationFailure counting(0);
        RemoveVertexByHand(7);
        allocations = counting.Counted();
    }
    ASSERT_TRUE(Modal().shown.empty()) << Modal().shown[0].text;
    ASSERT_GT(allocations, 2u);
    int refused = 0;
    int gone = 0;
    for (std::size_t k = 1; k <= allocations; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k) + " of " + std::to_string(allocations));
        adopt();
        const Face before = TakeFace();
        Modal().Clear();
        {
            const LargeAllocationFailure failure(k);
            RemoveVertexByHand(7);
        }
        if (Modal().shown.empty()) {
            // A paint's allocation, once the edit was whole.
            ASSERT_EQ(CurrentMatrix->get_vertex_count(), n - 1);
            ASSERT_EQ(VertexPanels.size(), static_cast<std::size_t>(n - 1));
            ASSERT_EQ(Form2->StringGrid1->RowCount(), n);
            continue;
        }
        ASSERT_EQ(Modal().shown.size(), 1u);
        const auto& box = Modal().shown[0];
        if (box.caption == "Граф не изменён") {
            EXPECT_EQ(box.text, "Вершина не удалена: недостаточно памяти. Граф оставлен как был.");
            ASSERT_EQ(TakeFace(), before);
            ASSERT_FALSE(CanUndoEdit());
            ++refused;
        } else {
            ++gone;
            EXPECT_EQ(box.caption, "Граф удалён");
            EXPECT_EQ(CurrentMatrix, nullptr);
            EXPECT_TRUE(VertexPanels.empty());
            EXPECT_FALSE(Form1->Button6->Enabled());
            EXPECT_FALSE(CanUndoEdit());
        }
    }
    // Both come about: the graph's own allocations come first, the squares' after them. A random
    // graph's matrix is taken with calloc, which counts only where it can be made to fail.
    if (GetParam() == Kind::File || CountsZeroedBlocks) {
        EXPECT_GT(refused, 0);
    }
    EXPECT_GT(gone, 0);
}

// GIVEN the matrix window on the screen, WHEN an edge is toggled by hand, THEN what the window
// system holds of the grid is the grid painted afresh: the two cells of the edge were drawn again.
TEST_P(GraphEditOfKind, TheMatrixWindowOnTheScreenShowsTheToggledCells) {
    Adopt(GetParam(), 6, {{0, 1}});
    TStringGrid& grid = *Form2->StringGrid1;
    const auto shown_as_painted = [&] {
        const TSnapshot shown = ScreenSnapshot(grid);
        return shown.Width > 0 && shown.Pixels == Snapshot(grid).Pixels;
    };
    ASSERT_TRUE(WaitUntil(shown_as_painted, 10000));
    const TSnapshot before = ScreenSnapshot(grid);
    for (const auto& [i, j] : {std::pair{4, 1}, std::pair{0, 1}, std::pair{3, 3}}) {
        ToggleEdgeByHand(i, j);
        EXPECT_TRUE(WaitUntil(shown_as_painted, 10000)) << i + 1 << "-" << j + 1;
    }
    EXPECT_FALSE(ScreenSnapshot(grid).Pixels == before.Pixels);
}
