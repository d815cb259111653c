#include "app_fixture.h"
#include "method_choice.h"
#include "search_probe.h"
#include "snapshot.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using SearchStepTest = AppFixture;

std::vector<int> Marks() {
    return VisitMarks;
}

std::vector<TColor> PanelColors() {
    std::vector<TColor> colors;
    for (const auto& panel : VertexPanels)
        colors.push_back(panel->Color());
    return colors;
}

// Text that no step writes: a step that leaves the stack line alone leaves this.
const std::string Untouched = "(untouched)";

} // namespace

namespace {

struct WorkedRow {
    const char* branch;
    std::vector<int> marks;
    std::vector<TColor> colors;
    std::string line; // Untouched where the step does not rewrite the line under the drawing
    int count;
    bool need_new_root;
};

struct WorkedExample {
    const SearchMethod* method;
    const char* caption; // the label before the line
    std::vector<WorkedRow> rows;
};

void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << MethodTestName(example.method);
}

// Vertices 1 and 2 joined and vertex 3 alone: the stack keeps 1 under 2 until 2 is finished; the
// queue finishes 1 first, from its front.
const WorkedExample WorkedExamples[] = {
    {&DepthFirstSearch(),
     "Стек:",
     {
         {"new root 1", {1, 0, 0}, {clRed, clLime, clLime}, "1 ", 0, false},
         {"advance to 2", {1, 1, 0}, {clRed, clRed, clLime}, "1 2 ", 0, false},
         {"retreat from 2", {1, 2, 0}, {clRed, clYellow, clLime}, "1 ", 0, false},
         {"retreat from 1", {2, 2, 0}, {clYellow, clYellow, clLime}, "", 0, false},
         {"empty stack", {2, 2, 0}, {clYellow, clYellow, clLime}, Untouched, 1, true},
         {"new root 3", {2, 2, 1}, {clYellow, clYellow, clRed}, "3 ", 1, false},
         {"retreat from 3", {2, 2, 2}, {clYellow, clYellow, clBlue}, "", 1, false},
         {"empty stack", {2, 2, 2}, {clYellow, clYellow, clBlue}, Untouched, 2, true},
         {"final", {2, 2, 2}, {clYellow, clYellow, clBlue}, Untouched, 2, true},
     }},
    {&BreadthFirstSearch(),
     "Очередь:",
     {
         {"new root 1", {1, 0, 0}, {clRed, clLime, clLime}, "1 ", 0, false},
         {"2 to the back", {1, 1, 0}, {clRed, clRed, clLime}, "1 2 ", 0, false},
         {"1 off the front", {2, 1, 0}, {clYellow, clRed, clLime}, "2 ", 0, false},
         {"2 off the front", {2, 2, 0}, {clYellow, clYellow, clLime}, "", 0, false},
         {"empty queue", {2, 2, 0}, {clYellow, clYellow, clLime}, Untouched, 1, true},
         {"new root 3", {2, 2, 1}, {clYellow, clYellow, clRed}, "3 ", 1, false},
         {"3 off the front", {2, 2, 2}, {clYellow, clYellow, clBlue}, "", 1, false},
         {"empty queue", {2, 2, 2}, {clYellow, clYellow, clBlue}, Untouched, 2, true},
         {"final", {2, 2, 2}, {clYellow, clYellow, clBlue}, Untouched, 2, true},
     }},
};

class WorkedExampleSteps : public AppFixture, public testing::WithParamInterface<WorkedExample> {};

} // namespace

// GIVEN vertices 1 and 2 joined and vertex 3 alone, WHEN the search of either method is stepped,
// THEN every step has exactly the effect of the walk-through: marks, colours, the line under the
// drawing with its label, and the count.
TEST_P(WorkedExampleSteps, StepByStep) {
    ChooseMethod(*GetParam().method);
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    EXPECT_EQ(Form1->Label4->Caption(), GetParam().caption);
    const std::vector<WorkedRow>& rows = GetParam().rows;
    for (std::size_t step = 0; step < rows.size(); ++step) {
        const WorkedRow& row = rows[step];
        SCOPED_TRACE("step " + std::to_string(step + 1) + ": " + row.branch);
        Form1->Edit1->SetText(Untouched);
        SearchStep();
        EXPECT_EQ(Marks(), row.marks);
        EXPECT_EQ(PanelColors(), row.colors);
        EXPECT_EQ(Form1->Edit1->Text(), row.line);
        EXPECT_EQ(SearchState.componentCount, row.count);
        EXPECT_EQ(SearchState.needNewRoot, row.need_new_root);
        EXPECT_EQ(ResultBoxes(), step + 1 == rows.size() ? 1 : 0);
    }
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].text, "Выявлено компонент связности: 2");
    EXPECT_EQ(Modal().shown[0].caption, "Работа завершена");
    EXPECT_EQ(Modal().shown[0].flags, MB_OK);
    EXPECT_FALSE(Modal().shown[0].exception);
    EXPECT_TRUE(Search.line().empty());
}

INSTANTIATE_TEST_SUITE_P(Methods, WorkedExampleSteps, testing::ValuesIn(WorkedExamples),
                         [](const auto& info) { return MethodTestName(info.param.method); });

namespace {

struct GraphCase {
    const char* name;
    int n;
    std::vector<std::pair<int, int>> edges;
    // One entry a step: "+k" vertex k is pushed, "-k" popped, "#" a component closed, "=c" the
    // result box reports c. Empty: not checked.
    std::string trace;
    int steps;
    std::vector<TColor> finish_colors;
    std::string deepest_line; // the longest stack line of the run
    // The same for the breadth-first search, where its trace or its longest line differs.
    std::string queue_trace = {};
    std::string queue_deepest_line = {};
};

void PrintTo(const GraphCase& c, std::ostream* os) {
    *os << c.name;
}

// Steps the search to its end, at most `limit` steps, and writes down what each step did.
struct SearchRun {
    std::string trace;
    int steps = 0;
    std::string deepest_line;
};

SearchRun RunSearch(int limit) {
    SearchRun run;
    while (ResultBoxes() == 0 && run.steps < limit) {
        const std::vector<int> before = VisitMarks;
        const int count_before = SearchState.componentCount;
        SearchStep();
        ++run.steps;
        std::string token;
        for (std::size_t v = 0; v < VisitMarks.size(); ++v) {
            if (VisitMarks[v] != before[v])
                token += (VisitMarks[v] == OnStack ? "+" : "-") + std::to_string(v + 1);
        }
        if (SearchState.componentCount != count_before)
            token += "#";
        if (ResultBoxes() != 0)
            token += "=" + ScriptedModalHost::Current().shown.back().text.substr(
                               std::string(ResultPrefix).size());
        run.trace += (run.trace.empty() ? "" : " ") + token;
        if (Form1->Edit1->Text().size() > run.deepest_line.size())
            run.deepest_line = Form1->Edit1->Text();
    }
    return run;
}

const TColor Y = clYellow;
const TColor B = clBlue;

const GraphCase kGraphs[] = {
    {"NoVertices", 0, {}, "=0", 1, {}, ""},
    {"NoEdges",
     4,
     {},
     "+1 -1 # +2 -2 # +3 -3 # +4 -4 # =4",
     13,
     {clYellow, clBlue, clAqua, clFuchsia},
     "1 "},
    {"Complete",
     4,
     {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}},
     "+1 +2 +3 +4 -4 -3 -2 -1 # =1",
     10,
     {Y, Y, Y, Y},
     "1 2 3 4 ",
     "+1 +2 +3 +4 -1 -2 -3 -4 # =1"},
    // Each advance scans its row from the lowest index again; the edges are given either way round.
    {"LowestNeighbourFirst",
     5,
     {{3, 0}, {1, 0}, {4, 3}, {4, 1}},
     "+1 +2 +5 +4 -4 -5 -2 -1 # +3 -3 # =2",
     13,
     {Y, Y, B, Y, Y},
     "1 2 5 4 ",
     "+1 +2 +4 -1 +5 -2 -4 -5 # +3 -3 # =2",
     "1 2 4 "},
    {"LoopsLeadNowhere",
     3,
     {{0, 0}, {1, 1}, {2, 2}, {0, 2}},
     "+1 +3 -3 -1 # +2 -2 # =2",
     9,
     {Y, B, Y},
     "1 3 ",
     "+1 +3 -1 -3 # +2 -2 # =2"},
    // The thirteenth component takes the first colour again.
    {"FourteenComponents",
     14,
     {},
     "",
     43,
     {clYellow, clBlue, clAqua, clFuchsia, clSilver, clGray, clSkyBlue, 0x00008CFF, 0x0013458B,
      clBlack, clGreen, clPurple, clYellow, clBlue},
     "10 "},
};

class SearchGraphs
    : public AppFixture,
      public testing::WithParamInterface<std::tuple<GraphCase, const SearchMethod*>> {};

} // namespace

// Either method takes as many steps and finds the same components in the same colours; the
// breadth-first search's own trace and longest line are given where they differ.
TEST_P(SearchGraphs, TraceColoursAndResult) {
    const GraphCase& c = std::get<0>(GetParam());
    const bool queue = std::get<1>(GetParam()) == &BreadthFirstSearch();
    ChooseMethod(*std::get<1>(GetParam()));
    auto matrix = MakeMatrix(c.n, {});
    for (const auto& [u, v] : c.edges)
        matrix->cell(u, v) = 1;
    AdoptMatrix(std::move(matrix));
    const SearchRun run = RunSearch(c.steps + 5);
    const std::string& trace = queue && !c.queue_trace.empty() ? c.queue_trace : c.trace;
    if (!trace.empty()) {
        EXPECT_EQ(run.trace, trace);
    }
    EXPECT_EQ(run.steps, c.steps);
    EXPECT_EQ(PanelColors(), c.finish_colors);
    EXPECT_EQ(run.deepest_line,
              queue && !c.queue_deepest_line.empty() ? c.queue_deepest_line : c.deepest_line);
    ASSERT_EQ(ResultBoxes(), 1);
    const int components = (c.steps - 1) - 2 * c.n; // 2N + C + 1 steps in all
    EXPECT_EQ(Modal().shown.back().text, ResultPrefix + std::to_string(components));
}

INSTANTIATE_TEST_SUITE_P(Graphs, SearchGraphs,
                         testing::Combine(testing::ValuesIn(kGraphs),
                                          testing::ValuesIn(BothMethods())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    MethodTestName(std::get<1>(info.param));
                         });

// GIVEN a search half-way through, WHEN a new graph is adopted, THEN the stack line is emptied at
// once, and the next step is a new-root step on the new graph with no component counted.
TEST_F(SearchStepTest, NewGraphMidSearchStartsAfresh) {
    AdoptMatrix(MakeMatrix(3, {{0, 1}, {1, 2}}));
    for (int i = 0; i < 4; ++i) // push 1, 2, 3, pop 3
        SearchStep();
    ASSERT_EQ(Form1->Edit1->Text(), "1 2 ");
    ASSERT_EQ(SearchState.componentCount, 0);
    AdoptMatrix(MakeMatrix(2, {}));
    EXPECT_EQ(Form1->Edit1->Text(), "");
    SearchStep();
    EXPECT_EQ(Marks(), (std::vector<int>{1, 0}));
    EXPECT_EQ(PanelColors(), (std::vector<TColor>{clRed, clLime}));
    EXPECT_EQ(Form1->Edit1->Text(), "1 ");
    EXPECT_EQ(SearchState.componentCount, 0);
}

// A step recolours its square on the screen without drawing the edges again.
TEST_F(SearchStepTest, StepRepaintsTheSquareNotTheEdges) {
    AdoptMatrix(MakeMatrix(2, {{0, 1}}));
    Application->ProcessMessages();
    int edge_paints = 0;
    const TNotifyEvent paint_edges = Form1->PaintBox1->OnPaint;
    Form1->PaintBox1->OnPaint = [&](TObject* sender) {
        ++edge_paints;
        paint_edges(sender);
    };
    const int inside_x = 257 + 4; // inside the bevels of the square of vertex 1 at (257, 41)
    const int inside_y = 41 + 4;

    SearchStep();
    Application->ProcessMessages();
    TSnapshot shot = Snapshot(*Form1->Panel1);
    EXPECT_EQ(shot.At(inside_x, inside_y), ColorToRGB(clRed));
    EXPECT_EQ(shot.At(272, 250), ColorToRGB(clBlack)); // the edge is still there

    for (int i = 0; i < 3; ++i)
        SearchStep();
    Application->ProcessMessages();
    shot = Snapshot(*Form1->Panel1);
    EXPECT_EQ(shot.At(inside_x, inside_y), ColorToRGB(clYellow));
    EXPECT_EQ(shot.At(272, 250), ColorToRGB(clBlack));
    EXPECT_EQ(edge_paints, 0);
}

// Every component colour can be told apart on the screen from the others and from the lime of an
// unvisited and the red of a stacked vertex.
TEST(ComponentColorsTable, TwelveDistinctScreenColours) {
    std::set<std::uint32_t> screen;
    for (const TColor color : ComponentColors)
        screen.insert(ColorToRGB(color));
    EXPECT_EQ(screen.size(), 12u);
    EXPECT_EQ(screen.count(ColorToRGB(clLime)), 0u);
    EXPECT_EQ(screen.count(ColorToRGB(clRed)), 0u);
}
