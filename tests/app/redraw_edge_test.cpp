// One edge of the drawing redrawn after its cell changed: the screen then shows, pixel for pixel,
// what drawing the whole graph afresh shows, at every screen scale (this file also runs in the
// scaled view tests), for dense and sparse graphs and for many vertices to a pixel.
#include "Unit1Edit.h"
#include "app_fixture.h"
#include "snapshot.h"
#include "temp_folder.h"
#include "wait.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct EditCase {
    const char* name;
    int n;
    double share; // of the pairs joined at the start
    int edits;    // edges removed, then as many toggled anywhere
    bool loops;   // loops among the edits
};

void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

std::unique_ptr<CONNECTIVITY_MATRIX> RandomMatrix(int n, double share, unsigned seed) {
    std::mt19937 random(seed);
    std::bernoulli_distribution joined(share);
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (joined(random))
                matrix->cell(i, j) = 1;
    return matrix;
}

// Changes the cell of i and j (one cell for both orders, as a random graph stores it) and has the
// drawing follow.
void Toggle(int i, int j) {
    int& cell = CurrentMatrix->cell(i, j);
    cell = cell != 0 ? 0 : 1;
    RedrawEdge(i, j);
}

std::size_t Differing(const TSnapshot& a, const TSnapshot& b) {
    if (a.Width != b.Width || a.Height != b.Height)
        return a.Pixels.size() + b.Pixels.size();
    std::size_t differing = 0;
    for (std::size_t k = 0; k < a.Pixels.size(); ++k)
        differing += a.Pixels[k] != b.Pixels[k];
    return differing;
}

// What the screen shows once it has painted everything the edits asked for, against the whole
// graph drawn afresh; the drawing is made fresh here, so that the next edits start from it.
std::size_t DifferenceFromAFreshDrawing() {
    // The screen catches up with the kept picture and the squares over it; a pixel left out of
    // what the edits had painted again would keep the two apart.
    WaitUntil(
        [] { return ScreenSnapshot(*Form1->Panel1).Pixels == Snapshot(*Form1->Panel1).Pixels; },
        5000);
    const TSnapshot edited = ScreenSnapshot(*Form1->Panel1);
    RepaintGraph();
    return Differing(edited, Snapshot(*Form1->Panel1));
}

class EdgeRedrawn : public AppFixture, public testing::WithParamInterface<EditCase> {};

} // namespace

// GIVEN a drawn graph, WHEN edges are removed one by one and then others added or removed (loops
// among them), each followed by RedrawEdge, THEN the screen shows exactly the fresh drawing of
// the resulting graph, and the edits were drawn one by one, not by drawing everything again.
TEST_P(EdgeRedrawn, TheScreenShowsTheFreshDrawingOfTheEditedGraph) {
    const EditCase& c = GetParam();
    AdoptMatrix(RandomMatrix(c.n, c.share, 5));
    std::mt19937 random(7);
    std::vector<std::pair<int, int>> edges;
    for (int i = 0; i < c.n; ++i)
        for (int j = i + 1; j < c.n; ++j)
            if (CurrentMatrix->cell(i, j) != 0)
                edges.emplace_back(i, j);
    std::shuffle(edges.begin(), edges.end(), random);
    ASSERT_GE(edges.size(), static_cast<std::size_t>(c.edits));

    for (int k = 0; k < c.edits; ++k)
        Toggle(edges[static_cast<std::size_t>(k)].first, edges[static_cast<std::size_t>(k)].second);
    EXPECT_TRUE(Form1->PaintBox1->CountsLines());
    EXPECT_EQ(DifferenceFromAFreshDrawing(), 0u) << "after removing edges";

    std::uniform_int_distribution<int> vertex(0, c.n - 1);
    // The fresh drawing ended the counts: lines added are drawn by themselves, and the first one
    // taken away counts the lines again.
    for (int k = 0; k < c.edits; ++k) {
        const int i = vertex(random);
        const int j = c.loops && k % 3 == 0 ? i : vertex(random);
        Toggle(i, j);
        // An edit taken back at once, as undo does.
        if (k % 5 == 0)
            Toggle(i, j);
    }
    EXPECT_TRUE(Form1->PaintBox1->CountsLines());
    EXPECT_EQ(DifferenceFromAFreshDrawing(), 0u) << "after adding and removing edges";
}

INSTANTIATE_TEST_SUITE_P(Graphs, EdgeRedrawn,
                         testing::Values(EditCase{"Dense", 80, 0.6, 60, false},
                                         EditCase{"Sparse", 400, 0.01, 40, false},
                                         EditCase{"ManyVerticesToAPixel", 3000, 0.004, 60, false},
                                         EditCase{"Loops", 12, 0.3, 12, true}),
                         [](const testing::TestParamInfo<EditCase>& info) {
                             return std::string(info.param.name);
                         });

// Made ready for edits, the drawing counts its lines at once and through every full drawing (a
// vertex edit, a new graph), so that no edit waits for them; stopped, a full drawing ends them.
TEST_F(EdgeRedrawn, ReadyForEditsEveryFullDrawingCountsTheLines) {
    AdoptMatrix(MakeMatrix(6, {{0, 3}, {1, 4}, {2, 5}}));
    FollowEdgeEdits(true);
    EXPECT_TRUE(Form1->PaintBox1->CountsLines());
    AdoptMatrix(MakeMatrix(7, {{0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 4}}));
    EXPECT_TRUE(Form1->PaintBox1->CountsLines());
    Toggle(1, 4);
    Toggle(4, 4);
    RepaintGraph();
    EXPECT_TRUE(Form1->PaintBox1->CountsLines());
    Toggle(3, 6);
    FollowEdgeEdits(false);
    EXPECT_TRUE(Form1->PaintBox1->CountsLines());
    EXPECT_EQ(DifferenceFromAFreshDrawing(), 0u);
    EXPECT_FALSE(Form1->PaintBox1->CountsLines());
}

// A graph from a file, whose lists drive its drawing, edited by hand: edges and loops added and
// removed through the editing commands, undone and redone, each drawn by itself.
TEST_F(EdgeRedrawn, AFileGraphEditedByHandShowsItsFreshDrawing) {
    const TempFolder folder{"redraw-test"};
    std::ofstream(folder / "граф.txt") << "9\n1 5\n2 6\n3 7\n4 8\n1 6\n9 9\n2 2\n5 9\n";
    LoadGraphFile(folder.file("граф.txt"));
    ASSERT_NE(CurrentGraph, nullptr);
    ToggleEdgeByHand(0, 4);
    EXPECT_TRUE(Form1->PaintBox1->CountsLines());
    ToggleEdgeByHand(5, 1);
    ToggleEdgeByHand(8, 8);
    ToggleEdgeByHand(2, 3);
    ToggleEdgeByHand(6, 6);
    UndoEdit();
    UndoEdit();
    RedoEdit();
    EXPECT_TRUE(Form1->PaintBox1->CountsLines());
    EXPECT_EQ(DifferenceFromAFreshDrawing(), 0u);
}

// A line added is drawn by itself without counting anything; the first line taken away counts
// the lines, and a full drawing ends the counting until the next line is taken away.
TEST_F(EdgeRedrawn, CountsAreMadeForTheFirstLineTakenAwayAndEndWithAFullDrawing) {
    AdoptMatrix(MakeMatrix(8, {{0, 4}, {1, 5}, {2, 6}, {0, 5}}));
    Toggle(3, 7);
    Toggle(2, 2);
    EXPECT_FALSE(Form1->PaintBox1->CountsLines());
    EXPECT_EQ(DifferenceFromAFreshDrawing(), 0u);
    Toggle(0, 4);
    EXPECT_TRUE(Form1->PaintBox1->CountsLines());
    CurrentMatrix->cell(3, 6) = 1;
    RepaintGraph();
    EXPECT_FALSE(Form1->PaintBox1->CountsLines());
    Toggle(1, 5);
    Toggle(0, 5);
    Toggle(2, 2);
    EXPECT_TRUE(Form1->PaintBox1->CountsLines());
    EXPECT_EQ(DifferenceFromAFreshDrawing(), 0u);
}
