#include "application.h"
#include "form.h"
#include "grid_view.h"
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

// The fixed cells keep their texts where they stay; those that come are empty. The scrolling
// cells are the source's at every size.
TEST_F(StringGridTest, ResizingKeepsTheFixedCellsThatStayAndEmptiesTheNewOnes) {
    grid_->SetColRowCount(4, 4);
    for (int k = 0; k < 4; ++k) {
        grid_->SetCells(k, 0, "c" + std::to_string(k));
        grid_->SetCells(0, k, "r" + std::to_string(k));
    }
    grid_->SetCellSource([](int c, int r) { return std::to_string(10 * c + r); });

    grid_->SetRowCount(2);
    grid_->SetColCount(3);
    EXPECT_EQ(grid_->Cells(2, 0), "c2");
    EXPECT_EQ(grid_->Cells(0, 1), "r1");
    EXPECT_EQ(grid_->Cells(2, 1), "21");
    EXPECT_EQ(grid_->Cells(3, 0), "");

    grid_->SetColRowCount(5, 6);
    EXPECT_EQ(grid_->Cells(2, 0), "c2");
    EXPECT_EQ(grid_->Cells(3, 0), "");
    EXPECT_EQ(grid_->Cells(0, 1), "r1");
    EXPECT_EQ(grid_->Cells(0, 2), "");
    EXPECT_EQ(grid_->Cells(4, 5), "45");
}

TEST_F(StringGridTest, DrawsFixedCellsOnTheButtonFaceAndTheOthersOnTheWindowColour) {
    grid_->SetColCount(3);
    grid_->SetRowCount(3);
    grid_->SetCells(1, 0, "1");
    grid_->SetCells(0, 1, "1");
    grid_->SetCellSource([](int c, int r) { return c == 2 && r == 1 ? "7" : ""; });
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
    EXPECT_EQ(VisibleGridColumns(*grid_), 2);
    EXPECT_EQ(VisibleGridRows(*grid_), 2);
}

TEST_F(StringGridTest, ShowsWhatChangedAfterItWasShown) {
    grid_->SetColCount(3);
    grid_->SetRowCount(3);
    std::string text;
    grid_->SetCellSource([&text](int c, int r) { return c == 2 && r == 2 ? text : ""; });
    FitGrid();
    EXPECT_EQ(Darkest(Snapshot(*grid_), 2, 2), ColorToRGB(clWindow));
    text = "5";
    grid_->CellChanged(2, 2);
    Application->ProcessMessages();
    EXPECT_NE(Darkest(Snapshot(*grid_), 2, 2), ColorToRGB(clWindow));
    grid_->SetCells(0, 2, "2");
    Application->ProcessMessages();
    EXPECT_NE(Darkest(Snapshot(*grid_), 0, 2), ColorToRGB(clBtnFace));
}

// The scrolling cells of a grid with a cell source are the source's, at any size; the fixed cells
// stay the grid's own; texts set for the scrolling cells change nothing, and without a source
// they are empty.
TEST_F(StringGridTest, ShowsTheScrollingCellsThroughASource) {
    grid_->SetColRowCount(4, 3);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            grid_->SetCells(c, r, c == 0 || r == 0 ? "y" : ".");
    const auto source_text = [](int c, int r) {
        return std::to_string(c) + ":" + std::to_string(r);
    };
    grid_->SetCellSource(source_text);
    grid_->SetCells(2, 1, "x");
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
    EXPECT_EQ(grid_->Cells(2, 1), "");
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
    EXPECT_GT(VisibleGridColumns(*grid_), 0);
    EXPECT_LT(VisibleGridColumns(*grid_), 7);
    EXPECT_GT(VisibleGridRows(*grid_), 0);
    EXPECT_LT(VisibleGridRows(*grid_), 5);
}

} // namespace
