// Putting a new graph in place of the current one: what goes, what comes, what stays.
#include "Unit1Adoption.h"
#include "app_fixture.h"
#include "failing_allocations.h"
#include "fed_draws.h"
#include "search_probe.h"
#include "temp_folder.h"
#include "wait.h"
#include "window_state.h"

#include "edge_list.h"
#include "graph.h"
#include "graph_memory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

namespace {

class Adoption : public AppFixture {
protected:
    // Presses "Создать случайный граф" with n vertices and v percent.
    static void CreateRandomGraph(int n, int v = 20) {
        Form1->CSpinEdit4->SetValue(n);
        Form1->CSpinEdit1->SetValue(v);
        Form1->Button1->Click();
    }

    static std::unique_ptr<GRAPH> FileGraph(int n,
                                            std::initializer_list<std::pair<int, int>> edges) {
        EDGE_LIST list(n);
        for (const auto& [u, v] : edges)
            list.add_edge(EDGE(u, v));
        return std::make_unique<GRAPH>(list);
    }

    // The squares in the drawing area: all its controls but the paint box.
    static std::size_t SquaresInDrawingArea() { return Form1->Panel1->Controls().size() - 1; }

    // The state right after a graph of n vertices was adopted.
    static void ExpectAdopted(int n) {
        ASSERT_NE(CurrentMatrix, nullptr);
        EXPECT_EQ(CurrentMatrix->get_vertex_count(), n);
        const auto count = static_cast<std::size_t>(n);
        ASSERT_EQ(VertexPanels.size(), count);
        EXPECT_EQ(SquaresInDrawingArea(), count);
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_NE(VertexPanels[i], nullptr);
            EXPECT_EQ(VertexPanels[i]->Parent(), Form1->Panel1);
            EXPECT_EQ(VertexPanels[i]->Color(), clLime) << "square " << i + 1;
            EXPECT_EQ(VertexPanels[i]->Caption(), std::to_string(i + 1));
        }
        EXPECT_EQ(VisitMarks, std::vector<int>(count, Unvisited));
        ASSERT_TRUE(SearchStack.has_value());
        EXPECT_TRUE(SearchStack->empty());
        EXPECT_EQ(SearchState.componentCount, 0);
        EXPECT_TRUE(SearchState.needNewRoot);
        EXPECT_EQ(Form1->Edit1->Text(), "");
        EXPECT_TRUE(Form1->Button6->Enabled());
        EXPECT_TRUE(Form1->Button8->Enabled());
        EXPECT_TRUE(Form1->CSpinEdit5->Enabled());
        EXPECT_TRUE(Form1->Label2->Enabled());
        EXPECT_TRUE(Form2->Visible());
        EXPECT_EQ(Form2->StringGrid1->ColCount(), std::max(n + 1, 1));
    }
};

TEST_F(Adoption, FirstGraphFindsNothingToDisposeOf) {
    CreateRandomGraph(8);
    ExpectAdopted(8);
    EXPECT_EQ(CurrentMatrix, StandaloneMatrix.get());
    EXPECT_EQ(CurrentGraph, nullptr);
    EXPECT_TRUE(Modal().shown.empty());
}

// GIVEN a search that left its marks, WHEN graphs of other sizes follow, THEN each time every old
// square is gone and the marks fit the new graph, all 0.
TEST_F(Adoption, SmallerAndLargerGraphsReplaceEverySquareAndMark) {
    for (const int n : {5, 40, 3, 40, 1, 12}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        std::fill(VisitMarks.begin(), VisitMarks.end(), Finished);
        CreateRandomGraph(n, 50);
        ExpectAdopted(n);
    }
}

// GIVEN a search half-way, WHEN a new graph comes, THEN its squares are lime, the stack line is
// empty at once, and the search starts afresh at the next step.
TEST_F(Adoption, InTheMiddleOfASearch) {
    AdoptMatrix(MakeMatrix(4, {{0, 1}, {1, 2}}));
    for (int step = 0; step < 3; ++step)
        SearchStep();
    ASSERT_EQ(Form1->Edit1->Text(), "1 2 3 ");
    ASSERT_EQ(VertexPanels[2]->Color(), clRed);
    const int current = SearchState.currentVertex;

    CreateRandomGraph(6);
    ExpectAdopted(6);
    EXPECT_EQ(Form1->Edit1->Text(), "");
    EXPECT_EQ(SearchState.currentVertex, current);

    SearchStep();
    EXPECT_EQ(Form1->Edit1->Text(), "1 ");
    EXPECT_EQ(VertexPanels[0]->Color(), clRed);
    EXPECT_EQ(SearchState.componentCount, 0);
}

TEST_F(Adoption, LeavesTheTimerTheStopButtonAndTheSeedAlone) {
    CreateRandomGraph(8);
    Form1->Timer1->Tag = 1;
    Form1->Timer1->SetInterval(4321);
    Form1->Button8->SetCaption("Стоп");
    Form1->Button8->Tag = 1;
    const bool seeded = RandomSeeded;

    CreateRandomGraph(9);
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->Timer1->Tag, 1);
    EXPECT_EQ(Form1->Timer1->Interval(), 4321);
    EXPECT_EQ(Form1->Button8->Caption(), "Стоп");
    EXPECT_EQ(Form1->Button8->Tag, 1);
    EXPECT_EQ(RandomSeeded, seeded);
    EXPECT_EQ(Form1->CSpinEdit4->Value(), 9);
}

// GIVEN an automatic run, WHEN a new graph comes, THEN the run goes on with it from its first
// step, with the run controls open ("Auto running, controls open"), to the new graph's result.
TEST_F(Adoption, DuringAnAutomaticRunTheRunGoesOnWithTheNewGraph) {
    CreateRandomGraph(8);
    Form1->CSpinEdit5->SetValue(40);
    Form1->Button8->Click();
    ASSERT_TRUE(WaitUntil([] { return StepsTaken() >= 3; }, 10000));

    // Three vertices, only 1 and 2 joined: two components.
    {
        const FedDraws draws({0, 32767, 32767});
        CreateRandomGraph(3);
    }
    ExpectAdopted(3);
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->Timer1->Tag, 1);
    EXPECT_EQ(Form1->Timer1->Interval(), 40);
    EXPECT_EQ(Form1->Button8->Caption(), "Стоп");
    EXPECT_EQ(Form1->Button8->Tag, 1);

    ASSERT_TRUE(WaitUntil([] { return VisitMarks[0] != Unvisited; }, 10000));
    EXPECT_EQ(VisitMarks, (std::vector<int>{OnStack, Unvisited, Unvisited}));
    EXPECT_EQ(Form1->Edit1->Text(), "1 ");
    ASSERT_TRUE(WaitUntil([] { return ResultBoxes() == 1; }, 10000));
    EXPECT_EQ(Modal().shown.back().text, "Выявлено компонент связности: 2");

    // Finished: a new graph opens the run controls again.
    CreateRandomGraph(4);
    ExpectAdopted(4);
    EXPECT_EQ(Form1->Button8->Caption(), "Авторежим");
    EXPECT_FALSE(Form1->Timer1->Enabled());
}

// GIVEN a single step asked for while the run controls were open ("Halted with stop caption"),
// WHEN a new graph comes, THEN the mode stays as it was and the next single step is the new
// search's first.
TEST_F(Adoption, HaltedWithStopCaptionStaysHalted) {
    CreateRandomGraph(8);
    Form1->CSpinEdit5->SetValue(40);
    Form1->Button8->Click();
    CreateRandomGraph(6);
    Form1->Button6->Click();
    ASSERT_TRUE(WaitUntil([] { return !Form1->Timer1->Enabled(); }, 10000));
    const auto expect_halted = [] {
        EXPECT_FALSE(Form1->Timer1->Enabled());
        EXPECT_EQ(Form1->Timer1->Tag, 0);
        EXPECT_EQ(Form1->Button8->Caption(), "Стоп");
        EXPECT_EQ(Form1->Button8->Tag, 1);
    };
    expect_halted();

    CreateRandomGraph(5);
    ExpectAdopted(5);
    expect_halted();

    Form1->Button6->Click();
    ASSERT_TRUE(WaitUntil([] { return !Form1->Timer1->Enabled(); }, 10000));
    EXPECT_EQ(VisitMarks[0], OnStack);
    EXPECT_EQ(Form1->Edit1->Text(), "1 ");
    expect_halted();
}

// The file source's kind of graph: CurrentGraph owns it, and each adoption disposes of the
// previous graph whole, whichever kind it is, its stack line too.
TEST_F(Adoption, FileAndRandomGraphsReplaceEachOther) {
    AdoptGraph(FileGraph(4, {{0, 1}, {1, 0}, {3, 3}}));
    ExpectAdopted(4);
    SearchStep();
    ASSERT_EQ(Form1->Edit1->Text(), "1 ");
    ASSERT_NE(CurrentGraph, nullptr);
    EXPECT_EQ(CurrentMatrix, &CurrentGraph->get_matrix());
    EXPECT_EQ(StandaloneMatrix, nullptr);
    EXPECT_EQ(Form2->StringGrid1->Cells(4, 4), "1");
    EXPECT_EQ(Form2->StringGrid1->Cells(1, 2), "1");

    CreateRandomGraph(7);
    ExpectAdopted(7);
    EXPECT_EQ(CurrentGraph, nullptr);
    EXPECT_EQ(CurrentMatrix, StandaloneMatrix.get());
    SearchStep();
    ASSERT_EQ(Form1->Edit1->Text(), "1 ");

    AdoptGraph(FileGraph(3, {{0, 2}}));
    ExpectAdopted(3);
    EXPECT_EQ(StandaloneMatrix, nullptr);
    AdoptGraph(FileGraph(5, {}));
    ExpectAdopted(5);
    EXPECT_EQ(CurrentGraph->get_vertex_count(), 5);
}

TEST_F(Adoption, FileGraphWithoutVertices) {
    CreateRandomGraph(8);
    AdoptGraph(FileGraph(0, {}));
    ExpectAdopted(0);
    EXPECT_EQ(Form2->StringGrid1->Width(), 30);
    EXPECT_EQ(Form2->ClientWidth(), 46);
    SearchStep();
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].text, "Выявлено компонент связности: 0");
}

// Run under the sanitizers, this also shows that no adoption leaks or touches what an earlier one
// disposed of.
TEST_F(Adoption, TwoHundredInARow) {
    for (int k = 0; k < 200; ++k) {
        const int n = 1 + (k * 37) % 60;
        if (k % 10 == 3) {
            AdoptGraph(FileGraph(n, {{0, n - 1}}));
        } else {
            CreateRandomGraph(n, (k * 13) % 101);
        }
        if (k % 7 == 0)
            SearchStep();
    }
    ExpectAdopted(1 + (199 * 37) % 60);
    EXPECT_TRUE(Modal().shown.empty());
}

// GIVEN a graph being searched, WHEN 99,999 vertices are asked for (N * N ints alone are 40 GB),
// THEN the program refuses as it refuses every graph, in a box saying the graph was not made and
// naming the count, and nothing else changes.
TEST_F(Adoption, RefusesAGraphTooLargeForTheMemory) {
    CreateRandomGraph(8, 50);
    Form1->Button8->Click();
    SearchStep();
    SearchStep();
    const WindowState before = WindowState::Take();

    CreateRandomGraph(99999);
    ASSERT_EQ(Modal().shown.size(), 1u);
    const auto& box = Modal().shown[0];
    EXPECT_FALSE(box.exception);
    EXPECT_EQ(box.caption, "Граф не создан");
    EXPECT_EQ(box.flags, MB_OK | MB_ICONERROR);
    EXPECT_NE(box.text.find("Недостаточно памяти для графа из 99999 вершин"), std::string::npos)
        << box.text;
    EXPECT_TRUE(WindowState::Take() == before);
}

TEST_F(Adoption, RefusalBeforeTheFirstGraphLeavesNoGraph) {
    CreateRandomGraph(99999);
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(CurrentMatrix, nullptr);
    EXPECT_TRUE(VertexPanels.empty());
    EXPECT_FALSE(Form1->Button6->Enabled());
    EXPECT_FALSE(Form2->Visible());
}

// GIVEN a random graph of 1,000 vertices adopted with just enough memory, and the memory it took
// gone from what the system has available,
// WHEN the same graph is asked for again,
// THEN the random source counts what the current graph gives back before the new matrix is made
// and accepts it again; the file source, which builds before it disposes, counts both and refuses.
TEST_F(Adoption, OnlyTheRandomSourceCountsWhatTheCurrentGraphGivesBack) {
    // A safety margin of 256 MiB and an eighth of what is available is kept free: this leaves
    // 13 MB for a graph of 1,000 vertices, which takes 4 MB for its matrix and up to 6.7 MB for
    // the picture of its edges with the counts of its lines.
    const std::uint64_t before = (268'435'456ULL + 13'000'000) * 8 / 7;
    std::uint64_t available = before;
    SetAvailableMemory([&available] { return available; });
    CreateRandomGraph(1000);
    ExpectAdopted(1000);
    ASSERT_TRUE(Modal().shown.empty());
    SearchStep();

    available = before - matrix_bytes(1000) - 1'000'000;
    CreateRandomGraph(1000);
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown[0].text;
    ExpectAdopted(1000);

    const CONNECTIVITY_MATRIX* second = CurrentMatrix;
    const TempFolder folder{"adoption"};
    const std::string path = (folder / "adoption-1000.txt").string();
    std::ofstream(path) << "1000\n1 2\n";
    Modal().Clear();
    Modal().open_answers.push_back(path);
    Form1->Button2->Click();
    std::filesystem::remove(path);
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_NE(Modal().shown[0].text.find("Недостаточно памяти для графа из 1000 вершин"),
              std::string::npos)
        << Modal().shown[0].text;
    EXPECT_EQ(CurrentMatrix, second);
}

// GIVEN memory for a matrix of 3,000 vertices (36 MB) and 9 MB beside it, WHEN that graph is
// asked for, THEN it is adopted: its squares and the picture of its edges with the counts of its
// lines need less than that, and the matrix window shows the matrix's own cells instead of
// keeping 9 MB of its own.
TEST_F(Adoption, TheMemoryCheckCountsNoCellsOfTheMatrixWindow) {
    const std::uint64_t available = (268'435'456ULL + matrix_bytes(3000) + 9'000'000) * 8 / 7;
    SetAvailableMemory([available] { return available; });
    CreateRandomGraph(3000, 1);
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown[0].text;
    ExpectAdopted(3000);
}

// Everything of the state without a graph, as after an adoption that failed past the disposal of
// the previous graph: nothing refers to it, the run is stopped, the matrix window hidden.
void ExpectNoGraph() {
    EXPECT_EQ(CurrentMatrix, nullptr);
    EXPECT_EQ(StandaloneMatrix, nullptr);
    EXPECT_EQ(CurrentGraph, nullptr);
    EXPECT_TRUE(VertexPanels.empty());
    EXPECT_EQ(Form1->Panel1->Controls().size(), 1u) << "squares left in the drawing area";
    EXPECT_TRUE(VisitMarks.empty());
    EXPECT_FALSE(SearchStack.has_value());
    EXPECT_EQ(Form1->Edit1->Text(), "");
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->Timer1->Tag, 0);
    EXPECT_EQ(Form1->Button8->Caption(), "Авторежим");
    EXPECT_EQ(Form1->Button8->Tag, 0);
    for (TControl* c :
         std::vector<TControl*>{Form1->Button6, Form1->Button8, Form1->CSpinEdit5, Form1->Label2})
        EXPECT_FALSE(c->Enabled());
    EXPECT_FALSE(Form2->Visible());
    EXPECT_EQ(Form2->StringGrid1->ColCount(), 1);
    EXPECT_EQ(Form2->StringGrid1->RowCount(), 1);
}

struct FailureCase {
    const char* what;
    // The memory the checks see.
    std::uint64_t available;
    // Whether the new graph is made before the previous one is disposed of.
    bool made_beside;
    // A graph from this file (1,200 vertices), or else a random graph of 1,200 vertices at 1 %.
    bool from_file;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.what;
}

class AdoptionFailure : public Adoption, public testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override {
        Adoption::SetUp();
        path_ = (folder_ / "adoption-failure.txt").string();
        std::ofstream file(path_);
        file << "1200\n";
        for (int v = 1; v < 1200; v += 3)
            file << v << ' ' << v + 1 << '\n';
    }

    // A graph of 3,000 vertices half-way through an automatic run.
    static void MakePreviousGraph() {
        AdoptMatrix(MakeMatrix(3000, {{0, 1}, {1, 2}, {5, 2999}}));
        for (int step = 0; step < 4; ++step)
            SearchStep();
        Form1->Button8->Click();
    }

    void PressForTheNewGraph() {
        if (GetParam().from_file) {
            Modal().open_answers.push_back(path_);
            Form1->Button2->Click();
        } else {
            CreateRandomGraph(1200, 1);
        }
    }

    const TempFolder folder_{"adoption-failure"};
    std::string path_;
};

// The least memory in which a new graph of 1,200 vertices fits only with what the previous graph
// of 3,000 vertices gives back: 10 MB usable beside the safety margin of 256 MiB and an eighth.
constexpr std::uint64_t Plenty = 16'000'000'000;
constexpr std::uint64_t OnlyInPlace = (268'435'456ULL + 10'000'000) * 8 / 7;

const FailureCase FailureCases[] = {
    {"random graph made beside the previous one", Plenty, true, false},
    {"random graph made in place of the previous one", OnlyInPlace, false, false},
    {"graph from a file", Plenty, true, true},
};

// GIVEN a graph half-way through an automatic run, WHEN the k-th large allocation of the next
// adoption fails, for every k, THEN a failure before the previous graph was disposed of leaves
// everything exactly as it was, and one after it leaves the program cleanly without a graph, and a
// Russian message says which; the next graph is then adopted as usual. Where the disposal lies
// among the allocations is learnt from a run without failure: the previous graph's object is
// given back there.
TEST_P(AdoptionFailure, AtEveryLargeAllocationNothingIsHalfAdopted) {
    const FailureCase& c = GetParam();
    SetAvailableMemory([&c] { return c.available; });
    MakePreviousGraph();
    std::size_t allocations = 0;
    std::size_t before_disposal = 0;
    {
        LargeAllocationFailure counting(0);
        counting.WatchRelease(CurrentMatrix);
        PressForTheNewGraph();
        allocations = counting.Counted();
        ASSERT_TRUE(counting.Released()) << "the previous graph was not disposed of";
        before_disposal = counting.ReleasedAfter();
    }
    ASSERT_TRUE(Modal().shown.empty()) << Modal().shown[0].text;
    ExpectAdopted(1200);
    ASSERT_GT(allocations, before_disposal + 2);
    // Made beside, the new graph's blocks come before the disposal; a random graph's matrix is
    // taken with calloc, which counts only where it can be made to fail.
    if (!c.made_beside) {
        EXPECT_EQ(before_disposal, 0u);
    } else if (c.from_file || CountsZeroedBlocks) {
        EXPECT_GT(before_disposal, 0u);
    }

    for (std::size_t k = 1; k <= allocations; ++k) {
        const bool before = k <= before_disposal;
        SCOPED_TRACE("allocation " + std::to_string(k) + " of " + std::to_string(allocations) +
                     (before ? ", before the disposal" : ", after the disposal"));
        MakePreviousGraph();
        const WindowState previous = WindowState::Take();
        Modal().Clear();
        {
            const LargeAllocationFailure failure(k);
            PressForTheNewGraph();
            ASSERT_TRUE(failure.Failed());
        }
        if (before) {
            ASSERT_EQ(Modal().shown.size(), 1u);
            const std::string& text = Modal().shown[0].text;
            EXPECT_NE(text.find("едостаточно памяти"), std::string::npos) << text;
            EXPECT_NE(text.find("оставлен как был"), std::string::npos) << text;
            EXPECT_TRUE(WindowState::Take() == previous) << "the previous graph was not kept whole";
            continue;
        }
        if (Modal().shown.empty()) {
            // The allocation was a paint's, once the graph was in place: the graph is there
            // whole, and the area that paint missed is painted at the next one.
            ExpectAdopted(1200);
            continue;
        }
        ASSERT_EQ(Modal().shown.size(), 1u);
        const std::string& text = Modal().shown[0].text;
        EXPECT_NE(text.find("едостаточно памяти"), std::string::npos) << text;
        EXPECT_NE(text.find("уже был удалён"), std::string::npos) << text;
        ExpectNoGraph();
    }

    MakePreviousGraph();
    Modal().Clear();
    PressForTheNewGraph();
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown[0].text;
    ExpectAdopted(1200);
}

INSTANTIATE_TEST_SUITE_P(Sources, AdoptionFailure, testing::ValuesIn(FailureCases));

} // namespace
