// Editing the current graph by hand through the window's entry points: what an edit does to the
// search, both windows and a screen reader, refusals, and undo and redo.
#include "Unit1Access.h"
#include "Unit1Adoption.h"
#include "Unit1Edit.h"
#include "app_fixture.h"
#include "search_probe.h"
#include "window_state.h"

#include "edge_list.h"
#include "graph.h"
#include "graph_memory.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the windows show of a graph and of the search on it, taken at one moment: everything that
// must be the same for an edited graph and for the same graph adopted afresh.
struct Face {
    int vertices = 0;
    std::vector<std::string> cells; // the matrix window, row by row, headers included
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

} // namespace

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
