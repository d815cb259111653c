#include "application.h"
#include "form.h"
#include "snapshot.h"
#include "string_grid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A window holding one grid at 8, 8, as the matrix window does.
class StringGridTest : public testing::Test {
protected:
    void SetUp() override {
        form_ = new TForm(nullptr);
        form_->SetBounds(0, 0, 400, 400);
        grid_ = new TStringGrid(form_);
        grid_->SetParent(form_);
        grid_->SetBounds(8, 8, 200, 200);
    }
    void TearDown() override {
        delete form_;
        Application->ProcessMessages();
    }

    // Sizes the grid to show all its cells, as 26 pixels a cell and a 2-pixel border do.
    void FitGrid() {
        grid_->SetBounds(8, 8, 26 * grid_->ColCount() + 4, 26 * grid_->RowCount() + 4);
        form_->Show();
        Application->ProcessMessages();
    }

    // The darkest pixel inside cell (col, row), grid lines left out: text shows as dark pixels.
    static std::uint32_t Darkest(const TSnapshot& shot, int col, int row) {
        std::uint32_t darkest = 0xFFFFFF;
        for (int y = 2 + 26 * row; y < 2 + 26 * row + 25; ++y)
            for (int x = 2 + 26 * col; x < 2 + 26 * col + 25; ++x) {
                const std::uint32_t p = shot.At(x, y);
                const auto sum = [](std::uint32_t c) {
                    return (c >> 16) + ((c >> 8) & 0xFF) + (c & 0xFF);
                };
                if (sum(p) < sum(darkest))
                    darkest = p;
            }
        return darkest;
    }

    TForm* form_ = nullptr;
    TStringGrid* grid_ = nullptr;
};

TEST_F(StringGridTest, KeepsAtLeastOneColumnAndOneRow) {
    EXPECT_EQ(grid_->FixedCols(), 1);
    EXPECT_EQ(grid_->FixedRows(), 1);
    EXPECT_EQ(grid_->DefaultColWidth(), 25);
    EXPECT_EQ(grid_->DefaultRowHeight(), 25);
    EXPECT_EQ(grid_->GridLineWidth(), 1);
    grid_->SetColCount(0);
    grid_->SetRowCount(-3);
    EXPECT_EQ(grid_->ColCount(), 1);
    EXPECT_EQ(grid_->RowCount(), 1);
    grid_->SetCells(0, 0, "corner");
    EXPECT_EQ(grid_->Cells(0, 0), "corner");
}

TEST_F(StringGridTest, CellsOutsideTheGridReadEmptyAndTakeNothing) {
    grid_->SetColCount(3);
    grid_->SetRowCount(2);
    for (const auto& [col, row] : {std::pair{3, 0}, {0, 2}, {-1, 1}, {1, -1}, {3, 1}}) {
        grid_->SetCells(col, row, "x");
        EXPECT_EQ(grid_->Cells(col, row), "") << col << ", " << row;
    }
}

TEST_F(StringGridTest, ResizingKeepsTheCellsThatStayAndEmptiesTheNewOnes) {
    grid_->SetColCount(4);
    grid_->SetRowCount(4);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            grid_->SetCells(c, r, std::to_string(10 * c + r));

    grid_->SetRowCount(2); // body relaid out column by column
    grid_->SetColCount(3);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(grid_->Cells(c, r), std::to_string(10 * c + r)) << c << ", " << r;

    grid_->SetColCount(4);
    grid_->SetRowCount(4);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            const bool kept = c < 3 && r < 2;
            EXPECT_EQ(grid_->Cells(c, r), kept ? std::to_string(10 * c + r) : "") << c << ", " << r;
        }

    // Both counts at once, fewer columns and more rows.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            grid_->SetCells(c, r, std::to_string(10 * c + r));
    grid_->SetColRowCount(2, 6);
    EXPECT_EQ(grid_->ColCount(), 2);
    EXPECT_EQ(grid_->RowCount(), 6);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 7; ++r) {
            const bool kept = c < 2 && r < 4;
            EXPECT_EQ(grid_->Cells(c, r), kept ? std::to_string(10 * c + r) : "") << c << ", " << r;
        }
}

struct FillCase {
    const char* what;
    int left, top, right, bottom;
};

// Every cell of a 4 × 3 grid holds "." before the fill; afterwards exactly the cells of the range
// that lie in the grid hold "x", the fixed row and column included.
TEST_F(StringGridTest, FillsARangeOfCellsAndNothingBeyondIt) {
    for (const FillCase& f : {
             FillCase{"one body cell", 2, 1, 2, 1},
             FillCase{"the whole grid", 0, 0, 3, 2},
             FillCase{"the body", 1, 1, 3, 2},
             FillCase{"part of a column", 3, 1, 3, 1},
             FillCase{"a row across the fixed column", 0, 2, 3, 2},
             FillCase{"the fixed row", 0, 0, 3, 0},
             FillCase{"the fixed column and the corner", 0, 0, 0, 2},
             FillCase{"the last column and row", 3, 2, 3, 2},
             FillCase{"over every edge", -5, -5, 99, 99},
             FillCase{"partly beyond the right and bottom", 2, 1, 7, 9},
             FillCase{"wholly beyond the right", 4, 0, 6, 2},
             FillCase{"wholly above", 0, -3, 3, -1},
             FillCase{"empty: right before left", 3, 1, 2, 2},
             FillCase{"empty: bottom above top", 1, 2, 3, 1},
         }) {
        SCOPED_TRACE(f.what);
        grid_->SetColCount(4);
        grid_->SetRowCount(3);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r)
                grid_->SetCells(c, r, ".");
        grid_->FillCells(f.left, f.top, f.right, f.bottom, "x");
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) {
                const bool inside = f.left <= c && c <= f.right && f.top <= r && r <= f.bottom;
                EXPECT_EQ(grid_->Cells(c, r), inside ? "x" : ".") << c << ", " << r;
            }
        EXPECT_EQ(grid_->Cells(4, 1), "");
        EXPECT_EQ(grid_->Cells(1, 3), "");
    }
}

// A fill with a text beyond the 256 that one byte a cell can name widens the cells and keeps what
// they held; the next fill with an old text brings every cell of the range to it.
TEST_F(StringGridTest, FillsWithAnyTextAndKeepsTheCellsAround) {
    grid_->SetColCount(301);
    grid_->SetRowCount(3);
    for (int c = 1; c <= 300; ++c)
        grid_->SetCells(c, 1, std::to_string(c));
    grid_->FillCells(1, 2, 300, 2, "new");
    for (int c = 1; c <= 300; ++c) {
        ASSERT_EQ(grid_->Cells(c, 1), std::to_string(c));
        ASSERT_EQ(grid_->Cells(c, 2), "new");
    }
    grid_->FillCells(100, 1, 300, 2, "7");
    for (int c = 1; c <= 300; ++c) {
        ASSERT_EQ(grid_->Cells(c, 1), c < 100 ? std::to_string(c) : "7");
        ASSERT_EQ(grid_->Cells(c, 2), c < 100 ? "new" : "7");
    }
}

TEST_F(StringGridTest, ShowsWhatAFillChanged) {
    grid_->SetColCount(3);
    grid_->SetRowCount(3);
    FitGrid();
    ASSERT_EQ(Darkest(Snapshot(*grid_), 2, 2), ColorToRGB(clWindow));
    grid_->FillCells(1, 1, 2, 2, "5");
    Application->ProcessMessages();
    EXPECT_NE(Darkest(Snapshot(*grid_), 2, 2), ColorToRGB(clWindow));
}

TEST_F(StringGridTest, HoldsAnyNumberOfDistinctTexts) {
    // 300 * 300 distinct texts need four bytes a cell; the headers are kept apart.
    grid_->SetColCount(301);
    grid_->SetRowCount(301);
    const auto text = [](int c, int r) { return "t" + std::to_string(c * 1000 + r); };
    for (int c = 0; c <= 300; ++c)
        for (int r = 0; r <= 300; ++r)
            grid_->SetCells(c, r, text(c, r));
    for (int c = 0; c <= 300; c += 7)
        for (int r = 0; r <= 300; r += 3)
            ASSERT_EQ(grid_->Cells(c, r), text(c, r));

    // Overwritten with two texts, the grid goes back to one byte a cell at the next resize, and
    // every cell keeps its text.
    for (int c = 1; c <= 300; ++c)
        for (int r = 1; r <= 300; ++r)
            grid_->SetCells(c, r, (c + r) % 2 == 0 ? "0" : "1");
    grid_->SetCells(5, 5, "");
    grid_->SetColCount(200);
    for (int c = 1; c < 200; ++c)
        for (int r = 1; r <= 300; ++r)
            ASSERT_EQ(grid_->Cells(c, r), c == 5 && r == 5 ? "" : (c + r) % 2 == 0 ? "0" : "1");
    EXPECT_EQ(grid_->Cells(0, 7), text(0, 7));
    EXPECT_EQ(grid_->Cells(7, 0), text(7, 0));
}

TEST_F(StringGridTest, FillsAMillionCellsAndReadsThemBack) {
    grid_->SetColCount(1001);
    grid_->SetRowCount(1001);
    for (int c = 1; c <= 1000; ++c)
        for (int r = 1; r <= 1000; ++r)
            grid_->SetCells(c, r, (c * r) % 3 == 0 ? "1" : "0");
    for (int c = 1; c <= 1000; c += 37)
        for (int r = 1; r <= 1000; r += 11)
            ASSERT_EQ(grid_->Cells(c, r), (c * r) % 3 == 0 ? "1" : "0");
}

TEST_F(StringGridTest, DrawsFixedCellsOnTheButtonFaceAndTheOthersOnTheWindowColour) {
    grid_->SetColCount(3);
    grid_->SetRowCount(3);
    grid_->SetCells(1, 0, "1");
    grid_->SetCells(0, 1, "1");
    grid_->SetCells(2, 1, "7");
    FitGrid();
    const TSnapshot shot = Snapshot(*grid_);
    ASSERT_EQ(shot.Width, 82);
    ASSERT_EQ(shot.Height, 82);
    const std::uint32_t face = ColorToRGB(clBtnFace);
    const std::uint32_t window = ColorToRGB(clWindow);
    ASSERT_NE(face, window);
    // A corner of each cell, away from its centred text. Cell (1, 1) is the current one.
    EXPECT_EQ(shot.At(2 + 2, 2 + 2), face);             // (0, 0)
    EXPECT_EQ(shot.At(2 + 26 + 2, 2 + 2), face);        // (1, 0)
    EXPECT_EQ(shot.At(2 + 2, 2 + 26 + 2), face);        // (0, 1)
    EXPECT_EQ(shot.At(2 + 52 + 2, 2 + 26 + 2), window); // (2, 1)
    EXPECT_EQ(shot.At(2 + 52 + 2, 2 + 52 + 2), window); // (2, 2)
    // Texts show as dark pixels; the empty cells have none.
    EXPECT_NE(Darkest(shot, 1, 0), face);
    EXPECT_NE(Darkest(shot, 2, 1), window);
    EXPECT_EQ(Darkest(shot, 2, 2), window);
    // Every cell is in sight: no scroll bars.
    EXPECT_EQ(grid_->VisibleColCount(), 2);
    EXPECT_EQ(grid_->VisibleRowCount(), 2);
}

TEST_F(StringGridTest, ShowsWhatChangedAfterItWasShown) {
    grid_->SetColCount(3);
    grid_->SetRowCount(3);
    FitGrid();
    EXPECT_EQ(Darkest(Snapshot(*grid_), 2, 2), ColorToRGB(clWindow));
    grid_->SetCells(2, 2, "5");
    Application->ProcessMessages();
    EXPECT_NE(Darkest(Snapshot(*grid_), 2, 2), ColorToRGB(clWindow));
}

// The scrolling cells of a grid with a cell source are the source's, at any size; the fixed cells
// stay the grid's own; texts set for the scrolling cells change nothing until an empty source
// gives them texts of their own again, all empty.
TEST_F(StringGridTest, ShowsTheScrollingCellsThroughASource) {
    grid_->SetColRowCount(4, 3);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            grid_->SetCells(c, r, ".");
    const auto source_text = [](int c, int r) {
        return std::to_string(c) + ":" + std::to_string(r);
    };
    grid_->SetCellSource(source_text);
    grid_->SetCells(2, 1, "x");
    grid_->FillCells(0, 0, 3, 2, "y");
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(grid_->Cells(c, r), c == 0 || r == 0 ? "y" : source_text(c, r))
                << c << ", " << r;

    grid_->SetColRowCount(6, 5);
    EXPECT_EQ(grid_->Cells(5, 4), "5:4");
    EXPECT_EQ(grid_->Cells(5, 0), "");
    EXPECT_EQ(grid_->Cells(6, 4), "");
    EXPECT_EQ(grid_->Cells(3, 0), "y");

    grid_->SetCellSource(nullptr);
    for (int c = 1; c < 6; ++c)
        for (int r = 1; r < 5; ++r)
            EXPECT_EQ(grid_->Cells(c, r), "") << c << ", " << r;
    grid_->SetCells(2, 1, "x");
    EXPECT_EQ(grid_->Cells(2, 1), "x");
    EXPECT_EQ(grid_->Cells(3, 0), "y");
}

// GIVEN a grid of 10,000 × 10,000 scrolling cells shown through a source, THEN drawing it asks
// only for the cells in sight, whose texts it shows; and a new source is drawn at once.
TEST_F(StringGridTest, AsksASourceOnlyForTheCellsInSight) {
    std::size_t asked = 0;
    grid_->SetCellSource([&asked](int c, int r) {
        ++asked;
        return c == 2 && r == 2 ? "5" : "";
    });
    grid_->SetColRowCount(10'001, 10'001);
    grid_->SetBounds(8, 8, 26 * 5 + 4, 26 * 5 + 4);
    form_->Show();
    Application->ProcessMessages();
    const TSnapshot shot = Snapshot(*grid_);
    EXPECT_GT(asked, 0u);
    EXPECT_LT(asked, 1000u) << "cells out of sight were asked for";
    EXPECT_NE(Darkest(shot, 2, 2), ColorToRGB(clWindow));
    EXPECT_EQ(Darkest(shot, 3, 2), ColorToRGB(clWindow));

    grid_->SetCellSource([](int c, int r) { return c == 3 && r == 2 ? "5" : ""; });
    Application->ProcessMessages();
    const TSnapshot again = Snapshot(*grid_);
    EXPECT_EQ(Darkest(again, 2, 2), ColorToRGB(clWindow));
    EXPECT_NE(Darkest(again, 3, 2), ColorToRGB(clWindow));
}

TEST_F(StringGridTest, ScrollsWhenTheCellsDoNotFit) {
    grid_->SetColCount(20);
    grid_->SetRowCount(30);
    grid_->SetBounds(8, 8, 26 * 8 + 4, 26 * 6 + 4);
    form_->Show();
    Application->ProcessMessages();
    EXPECT_GT(grid_->VisibleColCount(), 0);
    EXPECT_LT(grid_->VisibleColCount(), 7);
    EXPECT_GT(grid_->VisibleRowCount(), 0);
    EXPECT_LT(grid_->VisibleRowCount(), 5);
}

} // namespace
