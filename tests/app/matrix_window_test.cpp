// The adjacency matrix window: its layout, and the grid filled and sized from a matrix.
#include "Unit1Edit.h"
#include "app_fixture.h"
#include "failing_allocations.h"
#include "grid_view.h"
#include "mouse.h"
#include "resize_watch.h"
#include "snapshot.h"
#include "window_placement.h"

#include "screen.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using MatrixWindow = AppFixture;

TEST_F(MatrixWindow, StartsHiddenWithItsLaidOutEmptyGrid) {
    EXPECT_EQ(Form2->Caption(), "Матрица смежности");
    EXPECT_FALSE(Form2->Visible());
    EXPECT_EQ(Form2->Left(), 0);
    EXPECT_EQ(Form2->Top(), 0);
    EXPECT_EQ(Form2->ClientWidth(), 306);
    EXPECT_EQ(Form2->ClientHeight(), 306);
    EXPECT_EQ(Form2->BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_EQ(Form2->BorderIcons(), 0u);
    EXPECT_EQ(Form2->Color(), clBtnFace);
    const TStringGrid* grid = Form2->StringGrid1;
    EXPECT_EQ(grid->Parent(), Form2);
    EXPECT_EQ(grid->BoundsRect(), (TRect{8, 8, 298, 298}));
    EXPECT_EQ(grid->ColCount(), 11);
    EXPECT_EQ(grid->RowCount(), 11);
    EXPECT_EQ(grid->DefaultColWidth(), 25);
    EXPECT_EQ(grid->DefaultRowHeight(), 25);
    EXPECT_EQ(grid->TabOrder(), 0);
    for (int c = 0; c < 11; ++c)
        for (int r = 0; r < 11; ++r)
            EXPECT_EQ(grid->Cells(c, r), "");
}

struct Sizes {
    int n;
    int cells; // columns and rows
    int grid;  // width and height
    int client;
};

TEST_F(MatrixWindow, SizesTheGridAndTheWindowToTheMatrix) {
    for (const Sizes& s : {Sizes{8, 9, 238, 254}, Sizes{1, 2, 56, 72}, Sizes{0, 1, 30, 46},
                           Sizes{10, 11, 290, 306}, Sizes{3, 4, 108, 124}}) {
        SCOPED_TRACE("n = " + std::to_string(s.n));
        const auto matrix = MakeMatrix(s.n, {});
        FillMatrixGrid(Form2, *matrix);
        EXPECT_EQ(Form2->StringGrid1->ColCount(), s.cells);
        EXPECT_EQ(Form2->StringGrid1->RowCount(), s.cells);
        EXPECT_EQ(Form2->StringGrid1->Width(), s.grid);
        EXPECT_EQ(Form2->StringGrid1->Height(), s.grid);
        EXPECT_EQ(Form2->ClientWidth(), s.client);
        EXPECT_EQ(Form2->ClientHeight(), s.client);
        EXPECT_EQ(Form2->StringGrid1->Cells(0, 0), "");
    }
}

// GIVEN the matrix window moved by the teacher, WHEN a vertex edit rebuilds it with a column more,
// THEN it grows where the teacher put it.
TEST_F(MatrixWindow, KeepsThePlaceTheTeacherGaveItWhenAVertexEditRebuildsIt) {
    AdoptMatrix(MakeMatrix(8, {{0, 1}}));
    Application->ProcessMessages();
    DragWindowTo(*Form2, 700, 300);
    AddVertexByHand();
    Application->ProcessMessages();
    EXPECT_EQ(Form2->ClientWidth(), 280);
    EXPECT_EQ(PlaceOnScreen(*Form2), (TPlace{700, 300}));
    RemoveVertexByHand(8);
    Application->ProcessMessages();
    EXPECT_EQ(Form2->ClientWidth(), 254);
    EXPECT_EQ(PlaceOnScreen(*Form2), (TPlace{700, 300}));
}

// Under a title bar that needs a frame 260 pixels wide for «Матрица смежности», the window is never
// narrower than that; a matrix wider than its title sizes it as before, and the grid always keeps
// the size of its cells.
class MatrixWindowTitle : public AppFixture {
protected:
    static constexpr TFrameWidths Framed{1, 20, 1, 1};
    void SetUpEnvironment(Environment& environment) const override {
        environment.platform.WindowFrame = [](const TForm& form) {
            return form.Visible() ? Framed : TFrameWidths{};
        };
        environment.platform.TitleBarWidth = [](const TForm& form, int title_height) {
            return form.Caption() == "Матрица смежности" && title_height == Framed.Top ? 260 : 0;
        };
    }
};

TEST_F(MatrixWindowTitle, IsNeverNarrowerThanItsTitleNeeds) {
    for (const Sizes& s : {Sizes{0, 1, 30, 258}, Sizes{1, 2, 56, 258}, Sizes{7, 8, 212, 258},
                           Sizes{12, 13, 342, 358}}) {
        SCOPED_TRACE("n = " + std::to_string(s.n));
        AdoptMatrix(MakeMatrix(s.n, {}));
        EXPECT_EQ(Form2->StringGrid1->Width(), s.grid);
        EXPECT_EQ(Form2->StringGrid1->Height(), s.grid);
        EXPECT_EQ(Form2->ClientWidth(), s.client);
        EXPECT_EQ(Form2->ClientHeight(), s.grid + 16);
    }
}

// Headers 1..N on both sides, every entry of the matrix in decimal, symmetric about the diagonal,
// which shows the matrix's own diagonal (a loop from a file).
TEST_F(MatrixWindow, ShowsTheHeadersAndEveryEntry) {
    auto matrix = MakeMatrix(4, {{0, 1}, {2, 1}, {3, 3}});
    matrix->cell(0, 3) = -12;
    FillMatrixGrid(Form2, *matrix);
    const TStringGrid* grid = Form2->StringGrid1;
    const char* const expected[4][4] = {
        {"0", "1", "0", "-12"},
        {"1", "0", "1", "0"},
        {"0", "1", "0", "0"},
        {"-12", "0", "0", "1"},
    };
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(grid->Cells(0, k), std::to_string(k));
        EXPECT_EQ(grid->Cells(k, 0), std::to_string(k));
    }
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(grid->Cells(c, r), expected[c - 1][r - 1]) << c << ", " << r;
    EXPECT_EQ(grid->Cells(0, 0), "");
}

// Every cell (c, r) shows the matrix's cell (c - 1, r - 1) in decimal, whatever the ints are: many
// distinct values, negative ones, zeros among them and on the diagonal.
TEST_F(MatrixWindow, ShowsEveryCellOfAMatrixOfManyValues) {
    constexpr int N = 40;
    auto matrix = MakeMatrix(N, {});
    for (int i = 0; i < N; ++i)
        for (int j = i; j < N; ++j)
            matrix->cell(i, j) = (i + j) % 3 == 0 ? 0 : (i * 37 + j * 101) % 1999 - 999;
    matrix->cell(0, N - 1) = -2147483647 - 1;
    matrix->cell(N - 1, N - 1) = 2147483647;
    FillMatrixGrid(Form2, *matrix);
    const TStringGrid* grid = Form2->StringGrid1;
    for (int c = 1; c <= N; ++c)
        for (int r = 1; r <= N; ++r)
            ASSERT_EQ(grid->Cells(c, r), std::to_string(matrix->cell(c - 1, r - 1)))
                << c << ", " << r;
}

// The grid shows the matrix itself: a cell written after the fill shows at once, in the cell and
// its mirror; and the grid keeps no copy of the N * N cells, only its headers.
TEST_F(MatrixWindow, ShowsTheMatrixItselfAndKeepsNoCopyOfItsCells) {
    constexpr int N = 3000;
    const auto matrix = MakeMatrix(N, {{0, 1}});
    {
        const LargeAllocationFailure watch(0);
        FillMatrixGrid(Form2, *matrix);
        EXPECT_LT(watch.Largest(), std::size_t{N} * N / 8)
            << "the grid took a block of " << watch.Largest() << " bytes";
    }

    const TStringGrid* grid = Form2->StringGrid1;
    EXPECT_EQ(grid->Cells(2, 1), "1");
    matrix->cell(N - 1, 4) = 7;
    EXPECT_EQ(grid->Cells(5, N), "7");
    EXPECT_EQ(grid->Cells(N, 5), "7");
    EXPECT_EQ(grid->Cells(N, N), "0");
}

// GIVEN a complete graph shown, WHEN a smaller and then a larger graph without edges follow, THEN
// the grid shrinks and grows and no entry of the complete graph is left anywhere.
TEST_F(MatrixWindow, ShrinksAndGrowsWithEveryCellRewritten) {
    auto complete = MakeMatrix(10, {});
    for (int i = 0; i < 10; ++i)
        for (int j = i + 1; j < 10; ++j)
            complete->cell(i, j) = 1;
    FillMatrixGrid(Form2, *complete);
    ASSERT_EQ(Form2->StringGrid1->Cells(10, 1), "1");

    for (const int n : {3, 12}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        const auto matrix = MakeMatrix(n, {});
        FillMatrixGrid(Form2, *matrix);
        const TStringGrid* grid = Form2->StringGrid1;
        ASSERT_EQ(grid->ColCount(), n + 1);
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r)
                ASSERT_EQ(grid->Cells(c, r), "0") << c << ", " << r;
        EXPECT_EQ(grid->Cells(n, 0), std::to_string(n));
        EXPECT_EQ(grid->Width(), 26 * (n + 1) + 4);
        EXPECT_EQ(Form2->ClientHeight(), 26 * (n + 1) + 20);
    }
}

// A graph too large for the screen: the window keeps to the screen and the grid scrolls, holding
// every cell all the same.
TEST_F(MatrixWindow, StaysOnTheScreenForALargeGraph) {
    AdoptMatrix(MakeMatrix(300, {{0, 299}}));
    const TRect room = ClientRoom(*Form2);
    const TStringGrid* grid = Form2->StringGrid1;
    EXPECT_EQ(Form2->ClientWidth(), room.Width());
    EXPECT_EQ(Form2->ClientHeight(), room.Height());
    EXPECT_EQ(grid->Width(), room.Width() - 16);
    EXPECT_EQ(grid->Height(), room.Height() - 16);
    EXPECT_GT(VisibleGridColumns(*grid), 0);
    EXPECT_LT(VisibleGridColumns(*grid), 300);
    EXPECT_LT(VisibleGridRows(*grid), 300);
    EXPECT_EQ(grid->Cells(300, 1), "1");
    EXPECT_EQ(grid->Cells(0, 300), "300");

    AdoptMatrix(MakeMatrix(8, {}));
    EXPECT_EQ(Form2->ClientWidth(), 254);
    EXPECT_EQ(VisibleGridColumns(*Form2->StringGrid1), 8);
}

// GIVEN the matrix window shown, WHEN a matrix too large for the screen fills it, THEN the window
// goes straight to the size it keeps: never, not even for a moment, the size of all its cells,
// whose every change would lay the grid out once more.
TEST_F(MatrixWindow, TakesTheSizeOfTheScreenWithoutPassingThroughTheSizeOfAllItsCells) {
    AdoptMatrix(MakeMatrix(8, {}));
    Application->ProcessMessages();
    ASSERT_TRUE(Form2->Visible());
    const TRect room = ClientRoom(*Form2);
    const auto matrix = MakeMatrix(3000, {{0, 2999}});
    {
        const TResizeWatch window(*Form2);
        const TResizeWatch grid(*Form2->StringGrid1);
        FillMatrixGrid(Form2, *matrix);
        Application->ProcessMessages();
        EXPECT_EQ(window.Sizes(),
                  (std::vector<std::pair<int, int>>{{room.Width(), room.Height()}}));
        EXPECT_EQ(grid.Sizes(),
                  (std::vector<std::pair<int, int>>{{room.Width() - 16, room.Height() - 16}}));
    }
    EXPECT_EQ(Form2->StringGrid1->Cells(3000, 1), "1");
    EmptyMatrixGrid(Form2);
}

TEST_F(MatrixWindow, IsShownAtEveryNewGraphWithTheFixedCellsOnTheButtonFace) {
    AdoptMatrix(MakeMatrix(2, {{0, 1}}));
    EXPECT_TRUE(Form2->Visible());
    Application->ProcessMessages();
    const TSnapshot shot = Snapshot(*Form2);
    ASSERT_EQ(shot.Width, 98);
    // Inside the grid's border, the corner of header cell (1, 0) and of the cell (2, 2).
    EXPECT_EQ(shot.At(8 + 2 + 26 + 1, 8 + 2 + 1), ColorToRGB(clBtnFace));
    EXPECT_EQ(shot.At(8 + 2 + 52 + 1, 8 + 2 + 52 + 1), ColorToRGB(clWindow));
}

} // namespace

namespace {

// A small screen with a panel of 30 pixels along its top.
class OnASmallScreen : public AppFixture {
protected:
    TRect ScreenWorkArea() const override { return {0, 30, 800, 600}; }
};

// The window's frame, of a few pixels on each side, ends at the screen's right and bottom edges.
void ExpectAtTheFarEdges(const TForm& form) {
    constexpr int Frame = 16; // wider than any frame around the client area
    EXPECT_LE(form.Left() + form.ClientWidth(), 800);
    EXPECT_GT(form.Left() + form.ClientWidth() + Frame, 800);
    EXPECT_LE(form.Top() + form.ClientHeight(), 600);
    EXPECT_GT(form.Top() + form.ClientHeight() + Frame, 600);
}

// GIVEN a screen smaller than the laid-out main window's place,
// WHEN the program starts,
// THEN the main window is moved just far enough to lie on the screen.
TEST_F(OnASmallScreen, TheMainWindowIsMovedOntoTheScreenAtStart) {
    ExpectAtTheFarEdges(*Form1);
}

// GIVEN the matrix window somewhere on the screen,
// WHEN a fill makes it reach past the screen's edges,
// THEN it moves back onto the screen; and a fill that fits leaves it where it is.
TEST_F(OnASmallScreen, TheMatrixWindowIsMovedBackOntoTheScreenAfterAFill) {
    AdoptMatrix(MakeMatrix(2, {}));
    Application->ProcessMessages();
    Form2->SetBounds(600, 400, Form2->Width(), Form2->Height());
    AdoptMatrix(MakeMatrix(3, {}));
    Application->ProcessMessages();
    EXPECT_EQ(Form2->Left(), 600);
    EXPECT_EQ(Form2->Top(), 400);

    AdoptMatrix(MakeMatrix(20, {}));
    Application->ProcessMessages();
    ASSERT_EQ(Form2->ClientWidth(), 26 * 21 + 20);
    ExpectAtTheFarEdges(*Form2);
    EXPECT_GE(Form2->Top(), 30);
}

using OnALargeScreen = AppFixture;

TEST_F(OnALargeScreen, WindowsThatFitStayWhereTheyAreLaidOut) {
    AdoptMatrix(MakeMatrix(30, {}));
    Application->ProcessMessages();
    EXPECT_EQ(Form1->Left(), 196);
    EXPECT_EQ(Form1->Top(), 119);
    EXPECT_EQ(Form2->Left(), 0);
    EXPECT_EQ(Form2->Top(), 0);
}

} // namespace
