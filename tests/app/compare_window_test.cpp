// The comparison of the two methods «Сравнение методов»: the other method's search at the main
// window's step after every kind of move, the vertices whose states differ marked in both drawings
// beside the chosen square's frame, what a screen reader hears, and the window closing with the
// graph.
#include "CompareWindow.h"
#include "Unit1Clicks.h"
#include "Unit1Edit.h"
#include "Unit1Moves.h"
#include "app_fixture.h"
#include "edge_lists.h"
#include "keyboard.h"
#include "method_choice.h"
#include "snapshot.h"
#include "wait.h"

#include "file_path.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<TColor> Colours(const std::vector<std::unique_ptr<TPanel>>& squares) {
    std::vector<TColor> colours;
    for (const auto& square : squares)
        colours.push_back(square->Color());
    return colours;
}

// What the main window shows after one step of its search: the squares' fills, the line and the
// marks.
struct Shown {
    std::vector<TColor> colours;
    std::string line;
    std::vector<int> marks;
};

// The main window's way through the whole search of `method` on the current graph, from its start:
// what it showed after each step, and the order in which it visited the vertices.
struct Way {
    std::vector<Shown> steps;
    // The step (from 1) each vertex was first taken in at.
    std::vector<std::size_t> visited_at;

    // The order of the visits up to step `step`, as the comparison writes it.
    std::string OrderAfter(std::size_t step) const {
        std::vector<std::pair<std::size_t, int>> visits;
        for (std::size_t v = 0; v < visited_at.size(); ++v)
            if (visited_at[v] > 0 && visited_at[v] <= step)
                visits.emplace_back(visited_at[v], static_cast<int>(v));
        std::sort(visits.begin(), visits.end());
        std::string text;
        for (const auto& [at, v] : visits)
            text += std::to_string(v + 1) + " ";
        return text;
    }
};

Way WalkTheMainWindow(const SearchMethod& method) {
    ChooseMethod(method);
    Way way;
    way.visited_at.assign(VertexPanels.size(), 0);
    way.steps.push_back({Colours(VertexPanels), "", VisitMarks});
    while (!History.at_end()) {
        SearchStep();
        for (std::size_t v = 0; v < VisitMarks.size(); ++v)
            if (VisitMarks[v] != Unvisited && way.visited_at[v] == 0)
                way.visited_at[v] = History.position();
        way.steps.push_back({Colours(VertexPanels), Form1->Edit1->Text(), VisitMarks});
    }
    return way;
}

// Whether the comparison's window is on the screen.
bool ComparisonShown() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == QString::fromUtf8("Сравнение методов"))
            return window->isVisible();
    return false;
}

const SearchMethod& Other(const SearchMethod& method) {
    return &method == &DepthFirstSearch() ? BreadthFirstSearch() : DepthFirstSearch();
}

struct GraphCase {
    const char* name;
    int n;
    EdgeList edges;
    // A lesson graph's file, read when set.
    const char* file;
};

void PrintTo(const GraphCase& c, std::ostream* out) {
    *out << c.name;
}

class Comparison : public AppFixture {
protected:
    static void Adopt(int n, const EdgeList& edges) { AdoptMatrix(MatrixOfEdges(n, edges)); }
    static void Adopt(const GraphCase& c) {
        if (c.file == nullptr)
            Adopt(c.n, c.edges);
        else
            LoadGraphFile(utf8_from_path(fs::path(GC_LESSON_GRAPHS) / path_from_utf8(c.file)));
    }
    // «Сравнить методы» as the teacher chooses it.
    static void Open() {
        Form1->PopupMenu1Popup(Form1->PopupMenu1);
        ASSERT_TRUE(Form1->CompareItem->Enabled());
        Form1->CompareItem->Click();
        ASSERT_NE(CompareForm, nullptr);
        ASSERT_TRUE(ComparisonShown());
    }

    // The comparison shows step `step` of the other method's way `other`, beside step `step` of the
    // main window's way `main`: the squares, the line, both orders of the visits, and the marks of
    // the vertices whose states differ, in both drawings.
    static void ExpectAtStep(std::size_t step, const Way& main, const Way& other) {
        ASSERT_EQ(History.position(), step);
        EXPECT_EQ(Colours(CompareForm->OtherSquares()), other.steps[step].colours);
        EXPECT_EQ(CompareForm->LineEdit->Text(), other.steps[step].line);
        EXPECT_EQ(CompareForm->OrderEdit->Text(), other.OrderAfter(step));
        EXPECT_EQ(CompareForm->MainOrderEdit->Text(), main.OrderAfter(step));
        for (std::size_t v = 0; v < VertexPanels.size(); ++v) {
            const bool differs = main.steps[step].marks[v] != other.steps[step].marks[v];
            EXPECT_EQ(CompareForm->Differs(static_cast<int>(v)), differs) << "vertex " << v + 1;
            EXPECT_EQ(CompareForm->OtherSquares()[v]->Marked(), differs) << "vertex " << v + 1;
        }
        EXPECT_TRUE(MainMarksFollow());
    }

    // The main window's squares show the marks of the differences, those its move did not paint
    // a moment later.
    static bool MainMarksFollow() {
        return WaitUntil(
            [] {
                for (std::size_t v = 0; v < VertexPanels.size(); ++v)
                    if (VertexPanels[v]->Marked() != CompareForm->Differs(static_cast<int>(v)))
                        return false;
                return true;
            },
            2000);
    }
};

class ComparisonOfGraph
    : public Comparison,
      public testing::WithParamInterface<std::tuple<GraphCase, const SearchMethod*>> {};

// GIVEN the way of each method through a graph as the main window showed it, WHEN the comparison
// is open beside one method and the main window moves (steps, back, to the start, to the end,
// jumps, an automatic run stopped, the other method chosen), THEN after every move the
// comparison shows the other method's way at the same step, with both orders and the differing
// vertices marked in both drawings.
TEST_P(ComparisonOfGraph, FollowsEveryMoveToTheSameStep) {
    const SearchMethod& first = *std::get<1>(GetParam());
    Adopt(std::get<0>(GetParam()));
    ASSERT_NE(CurrentMatrix, nullptr);
    Way ways[2] = {WalkTheMainWindow(DepthFirstSearch()), WalkTheMainWindow(BreadthFirstSearch())};
    const auto way = [&ways](const SearchMethod& method) -> const Way& {
        return ways[&method == &DepthFirstSearch() ? 0 : 1];
    };
    ChooseMethod(first);
    GoToStep(0);
    for (int k = 0; k < 3; ++k)
        SearchStep();
    Open();
    const std::size_t total = way(first).steps.size() - 1;
    ExpectAtStep(3, way(first), way(Other(first)));

    std::mt19937 random(static_cast<unsigned>(total));
    Form1->CSpinEdit5->SetValue(1);
    for (int move = 0; move < 40; ++move) {
        std::string name;
        switch (random() % 7) {
        case 0:
            name = "step";
            if (!History.at_end())
                SearchStep();
            break;
        case 1:
            name = "back";
            Form1->PopupMenu1Popup(Form1->PopupMenu1);
            Form1->StepBackItem->Click();
            break;
        case 2:
            name = "start";
            GoToStep(0);
            break;
        case 3:
            name = "end";
            GoToEnd();
            break;
        case 4:
            name = "jump";
            GoToStep(random() % (total + 1));
            break;
        case 5: {
            name = "automatic run";
            if (History.at_end())
                GoToStep(0);
            const std::size_t from = History.position();
            Form1->Button8->Click();
            ASSERT_TRUE(WaitUntil(
                [from, total] { return History.position() >= std::min(from + 3, total); }, 5000));
            if (Form1->Button8->Tag != 0)
                Form1->Button8->Click();
            break;
        }
        default:
            name = "the other method";
            ChooseMethod(Other(*Search.method));
            EXPECT_EQ(CompareForm->LineLabel->Caption(),
                      Search.method == &DepthFirstSearch() ? "Очередь:" : "Стек:");
            break;
        }
        SCOPED_TRACE(name + ", now at step " + std::to_string(History.position()));
        ExpectAtStep(History.position(), way(*Search.method), way(Other(*Search.method)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, ComparisonOfGraph,
    testing::Combine(testing::Values(GraphCase{"Lesson", 0, {}, "компоненты.txt"},
                                     GraphCase{"Loops", 7, RandomEdges(7, 0.35, 4, true), nullptr},
                                     GraphCase{"Random", 24, RandomEdges(24, 0.12, 9, false),
                                               nullptr}),
                     testing::ValuesIn(BothMethods())),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               MethodTestName(std::get<1>(info.param));
    });

// GIVEN the comparison open half-way through, WHEN an edge is added by hand, THEN both searches
// are at their start with nothing marked, the comparison draws the new edge too, and stepping on
// follows the edited graph.
TEST_F(Comparison, AnEdgeEditStartsBothAgainOnTheEditedGraph) {
    Adopt(6, {{0, 1}, {2, 3}});
    // Depth-first 1 on the stack and 2 finished, breadth-first the other way round.
    for (int k = 0; k < 3; ++k)
        SearchStep();
    Open();
    ASSERT_TRUE(CompareForm->Differs(0));
    ASSERT_TRUE(CompareForm->Differs(1));
    // The line from vertex 2 to vertex 5 (from 1) runs through the middle of the circle.
    const int cx = CompareForm->Panel1->Width() / 2;
    const int cy = CompareForm->Panel1->Height() / 2;
    const double ratio = PixelRatio(*CompareForm->Panel1);
    const auto middle = [&] {
        return Snapshot(*CompareForm->Panel1)
            .At(static_cast<int>(cx * ratio), static_cast<int>(cy * ratio));
    };
    EXPECT_NE(middle(), 0x000000u);

    AddEdgeByHand(1, 4);
    EXPECT_EQ(History.position(), 0u);
    EXPECT_EQ(CompareForm->OtherSearch().line().size(), 0u);
    for (std::size_t v = 0; v < VertexPanels.size(); ++v) {
        EXPECT_EQ(CompareForm->OtherSquares()[v]->Color(), clLime);
        EXPECT_FALSE(VertexPanels[v]->Marked());
        EXPECT_FALSE(CompareForm->OtherSquares()[v]->Marked());
    }
    EXPECT_EQ(CompareForm->OrderEdit->Text(), "");
    EXPECT_EQ(CompareForm->MainOrderEdit->Text(), "");
    EXPECT_EQ(middle(), 0x000000u);

    // Depth-first 1 2 5, breadth-first 1 2, then 1 finished and 5 taken in.
    for (int k = 0; k < 3; ++k)
        SearchStep();
    EXPECT_EQ(CompareForm->MainOrderEdit->Text(), "1 2 5 ");
    EXPECT_EQ(CompareForm->OrderEdit->Text(), "1 2 ");
    SearchStep();
    EXPECT_EQ(CompareForm->OrderEdit->Text(), "1 2 5 ");
    EXPECT_EQ(CompareForm->LineEdit->Text(), "2 5 ");
}

// GIVEN the comparison open, WHEN another graph comes, THEN the comparison closes and leaves no
// square of the main window marked; opened again, it compares on the new graph.
TEST_F(Comparison, ClosesWithTheGraph) {
    Adopt(4, {{0, 1}, {0, 2}, {1, 3}});
    for (int k = 0; k < 3; ++k)
        SearchStep();
    Open();
    ASSERT_TRUE(CompareForm->Comparing());
    Adopt(3, {{0, 1}});
    EXPECT_FALSE(ComparisonShown());
    EXPECT_FALSE(CompareForm->Comparing());
    EXPECT_TRUE(CompareForm->OtherSquares().empty());
    for (const auto& square : VertexPanels)
        EXPECT_FALSE(square->Marked());
    SearchStep();
    Open();
    EXPECT_EQ(CompareForm->OtherSquares().size(), 3u);
    EXPECT_EQ(CompareForm->OtherSearch().line().size(), 1u);

    // Closed by the teacher, it lets go of the main window's marks too.
    for (int k = 0; k < 2; ++k)
        SearchStep();
    ASSERT_TRUE(CompareForm->Differs(0));
    ASSERT_TRUE(MainMarksFollow());
    ASSERT_TRUE(VertexPanels[0]->Marked());
    CompareForm->Close();
    EXPECT_FALSE(VertexPanels[0]->Marked());
    SearchStep();
    EXPECT_FALSE(CompareForm->Comparing());

    // No graph, no comparison.
    ReturnToNoGraph();
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    EXPECT_FALSE(Form1->CompareItem->Enabled());
}

// GIVEN editing on with a square chosen, WHEN the search moves so that the chosen square differs
// between the methods, THEN it shows both the chosen frame and the mark; dropping the choice leaves
// the mark, and a marked square is not taken for a chosen one.
TEST_F(Comparison, TheMarkAndTheChosenSquaresFrameAreApart) {
    Adopt(4, {{0, 1}, {0, 2}, {1, 3}});
    Open();
    Form1->EditModeItem->Click();
    ASSERT_TRUE(EditingByHand());
    const TRect r = VertexPanels[0]->BoundsRect();
    ClickAt(*Form1->Panel1, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    ASSERT_EQ(ChosenSquare(), 0);
    // Depth-first 1 2 on the stack and 4 finished; breadth-first 1 finished, 2 3 in the queue.
    for (int k = 0; k < 4; ++k)
        SearchStep();
    ASSERT_TRUE(MainMarksFollow());
    EXPECT_TRUE(VertexPanels[0]->Framed());
    EXPECT_TRUE(VertexPanels[0]->Marked());
    EXPECT_TRUE(VertexPanels[2]->Marked());
    EXPECT_FALSE(VertexPanels[2]->Framed());
    DropSquareChoice();
    EXPECT_FALSE(VertexPanels[0]->Framed());
    EXPECT_TRUE(VertexPanels[0]->Marked());
    EXPECT_EQ(ChosenSquare(), -1);
    // Going back to where they agree takes the marks away, not a choice.
    ClickAt(*Form1->Panel1, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    GoToStep(1);
    ASSERT_TRUE(MainMarksFollow());
    EXPECT_FALSE(VertexPanels[0]->Marked());
    EXPECT_EQ(ChosenSquare(), 0);
    EXPECT_TRUE(VertexPanels[0]->Framed());
}

QAccessibleInterface* Interface(const QWidget* widget) {
    return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
}

// GIVEN a path 1–2–3 and vertex 4 after three steps, WHEN the comparison window is the active one,
// THEN its drawing has the focus and a screen reader hears both searches, the depth-first first,
// whichever the main window shows, and each square's state in both.
TEST_F(Comparison, AScreenReaderHearsBothSearchesFromTheFocusedDrawing) {
    const std::string both =
        "В глубину: в стеке 1 2 3; посещены по порядку 1 2 3; найдено компонент: 0. В ширину: в "
        "очереди 2; посещены по порядку 1 2; найдено компонент: 0. Различаются вершины: 1 3.";
    for (const SearchMethod* method : BothMethods()) {
        SCOPED_TRACE(MethodTestName(method));
        Adopt(4, {{0, 1}, {1, 2}});
        ChooseMethod(*method);
        for (int k = 0; k < 3; ++k)
            SearchStep();
        Open();
        ASSERT_TRUE(WaitUntil([] { return CompareForm->Active(); }, 2000));
        const QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QAccessibleInterface* drawing = Interface(focused);
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->role(), QAccessible::Graphic);
        EXPECT_EQ(drawing->text(QAccessible::Name).toStdString(), "Сравнение методов");
        EXPECT_EQ(drawing->text(QAccessible::Description).toStdString(), both);
        ASSERT_EQ(drawing->childCount(), 4);
        EXPECT_EQ(drawing->child(0)->text(QAccessible::Description).toStdString(),
                  "В глубину: в стеке. В ширину: компонента 1, жёлтый.");
        EXPECT_EQ(drawing->child(3)->text(QAccessible::Description).toStdString(),
                  "В глубину: не посещена. В ширину: не посещена.");
        CompareForm->Close();
    }
}

} // namespace
