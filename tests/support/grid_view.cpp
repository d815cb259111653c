/*
 * Measures a string grid through the QTableView behind it. Row 0 and column 0 are drawn by the
 * view's headers, so grid cell (col, row) is model cell (row - 1, col - 1).
 */
#include "grid_view.h"

#include "qt_side.h"
#include "string_grid.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

using namespace platform_detail;

namespace {

// The cast is unchecked: the grid must already have its window, and that window's widget must be a
// QTableView.
const QTableView& ViewOf(const TStringGrid& grid) {
    return *static_cast<const QTableView*>(grid.window()->widget());
}

int VisibleCells(const TStringGrid& grid, Qt::Orientation orientation) {
    const QWidget* viewport = ViewOf(grid).viewport();
    // Integer division drops a cell that is partly in sight: a 330-pixel viewport with 64-pixel
    // columns and a 1-pixel line gives 330 / 65 = 5. The clamp then limits that to the cells that
    // exist, and the default sizes stand for every cell.
    const int in_sight =
        orientation == Qt::Horizontal
            ? viewport->width() / (grid.DefaultColWidth() + grid.GridLineWidth())
            : viewport->height() / (grid.DefaultRowHeight() + grid.GridLineWidth());
    const int scrolling = orientation == Qt::Horizontal ? grid.ColCount() - grid.FixedCols()
                                                        : grid.RowCount() - grid.FixedRows();
    return std::clamp(in_sight, 0, scrolling);
}

} // namespace

int VisibleGridColumns(const TStringGrid& grid) {
    return VisibleCells(grid, Qt::Horizontal);
}

int VisibleGridRows(const TStringGrid& grid) {
    return VisibleCells(grid, Qt::Vertical);
}

TRect GridCellRect(const TStringGrid& grid, int col, int row) {
    const QTableView& view = ViewOf(grid);
    QRect r;
    if (col >= 1 && row >= 1 && col < grid.ColCount() && row < grid.RowCount()) {
        r = view.visualRect(view.model()->index(row - 1, col - 1));
        // visualRect answers in viewport coordinates; this shifts them to the view's own.
        r.translate(view.viewport()->pos());
    } else if (row == 0 && col >= 1 && col < grid.ColCount()) {
        const QHeaderView* header = view.horizontalHeader();
        r = QRect(header->sectionViewportPosition(col - 1), 0, header->sectionSize(col - 1),
                  header->height())
                .translated(header->pos());
    } else if (col == 0 && row >= 1 && row < grid.RowCount()) {
        const QHeaderView* header = view.verticalHeader();
        r = QRect(0, header->sectionViewportPosition(row - 1), header->width(),
                  header->sectionSize(row - 1))
                .translated(header->pos());
    }
    // A half-scrolled cell keeps its visible part. One out of sight, the corner cell or an index
    // out of range ends up empty.
    r = r.intersected(view.rect());
    if (r.isEmpty())
        return {};
    // QRect::right() is left + width - 1, so the outer edge is summed: left 10 and width 20 give
    // 30, not 29.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
