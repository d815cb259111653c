#pragma once

#include "win_control.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// A grid of text cells. Column 0 and row 0 are fixed: they are drawn in the button-face colour
// and stay in place while the other cells scroll. Every cell is DefaultColWidth ×
// DefaultRowHeight pixels with a grid line of 1 pixel after it; scroll bars appear only when the
// cells do not fit. The user can select a cell or a range of cells but edit none.
//
// The fixed cells keep their texts. The scrolling cells show what a cell source gives for them:
// a grid can be very large (a matrix of 20,000 × 20,000 numbers), so it asks for a cell's text
// only when the cell is drawn or read, and holds nothing per cell; without a source they are
// empty.
class TStringGrid : public TWinControl {
public:
    // The text of the scrolling cell in column `col`, row `row` (both from 1).
    using TCellSource = std::function<std::string(int col, int row)>;

    explicit TStringGrid(TComponent* AOwner);
    ~TStringGrid() override;

    int ColCount() const;
    int RowCount() const;
    // A grid never has fewer than one column and one row. Cells that stay keep their texts; cells
    // that come are empty.
    void SetColCount(int value);
    void SetRowCount(int value);
    // Both counts in one go: the cells of the new size are made once, beside the old ones, which
    // go as soon as the new ones are in place. Should the memory run out, the grid stays as it was.
    void SetColRowCount(int cols, int rows);
    int FixedCols() const { return 1; }
    int FixedRows() const { return 1; }

    int DefaultColWidth() const { return default_col_width_; }
    int DefaultRowHeight() const { return default_row_height_; }
    void SetDefaultColWidth(int value);
    void SetDefaultRowHeight(int value);
    int GridLineWidth() const { return 1; }

    // The text of the cell in column `col`, row `row`, both counted from 0; empty outside the grid.
    std::string Cells(int col, int row) const;
    // Sets the text of a cell of the fixed row or column; any other cell is left alone.
    void SetCells(int col, int row, std::string_view text);

    // From now on the scrolling cells, however many the grid has, show what `source` gives for
    // them. The grid calls the source until it is replaced, so it must stay valid until then; an
    // empty source leaves them empty. Either way what is in sight is drawn anew, which is also how
    // a source tells the grid that its texts changed.
    void SetCellSource(TCellSource source);
    // The text that the cell source gives for the scrolling cell in column `col`, row `row` (both
    // from 1) changed: that cell alone is drawn anew, where it is in sight.
    void CellChanged(int col, int row);

    // The current cell, the one the keyboard is on (the last clicked or moved to); 0 and 0 while
    // there is none.
    int Col() const;
    int Row() const;

    // A double click on a scrolling cell, which is the current cell by then; the fixed row and
    // column do not send it.
    TNotifyEvent OnDblClick;
    // A key pressed while the grid has the focus, before the grid's own use of it.
    TKeyEvent OnKeyDown;

private:
    struct Store;
    class GridWindow;

    GridWindow& Grid() const;

    std::unique_ptr<Store> store_;
    int default_col_width_ = 25;
    int default_row_height_ = 25;
};
