/*
 * Finds the window titled «Ход поиска» and reads its table view directly: the model for counts and
 * texts, the selection model, the cells' geometry and the delegate's layout. Each query looks the
 * view up anew and keeps no pointer between calls; without a view it answers 0, -1, false, or an
 * empty string or rectangle. Two helper structs reach Qt's protected option calls, so that the
 * check of a whole cell measures it as the view paints it.
 */
#include "step_log_list.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QItemSelectionModel>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

QTableView* StepLogView() {
    // topLevelWidgets lists hidden windows too, so a log window that exists but is hidden still
    // answers.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == QString::fromUtf8("Ход поиска"))
            return window->findChild<QTableView*>();
    return nullptr;
}

// The options the view paints its cells with, and those its delegate gives one cell (a wrapping
// column's text wraps), read through Qt's own protected calls.
struct ViewOptions : QTableView {
    // Protected access lets a derived struct name the base's member; the pointer then works on a
    // plain view, so no ViewOptions object is needed.
    static void Read(const QTableView& view, QStyleOptionViewItem* option) {
        (view.*(&ViewOptions::initViewItemOption))(option);
    }
};
struct CellOptions : QStyledItemDelegate {
    static void Read(const QStyledItemDelegate& delegate, QStyleOptionViewItem* option,
                     const QModelIndex& index) {
        (delegate.*(&CellOptions::initStyleOption))(option, index);
    }
};

} // namespace

int StepLogShownRows() {
    const QTableView* view = StepLogView();
    return view != nullptr ? view->model()->rowCount() : 0;
}

int StepLogShownSelection() {
    const QTableView* view = StepLogView();
    if (view == nullptr)
        return -1;
    // selectedRows gives only rows selected in all their columns; a single selected cell can leave
    // it empty.
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

int StepLogShownColumns() {
    const QTableView* view = StepLogView();
    return view != nullptr ? view->model()->columnCount() : 0;
}

std::string StepLogShownHeader(int column) {
    const QTableView* view = StepLogView();
    if (view == nullptr)
        return {};
    return view->model()->headerData(column, Qt::Horizontal).toString().toStdString();
}

std::string StepLogShownText(int row, int column) {
    const QTableView* view = StepLogView();
    if (view == nullptr)
        return {};
    const QAbstractItemModel* model = view->model();
    return model->data(model->index(row, column), Qt::ToolTipRole).toString().toStdString();
}

bool StepLogRowInSight(int row) {
    const QTableView* view = StepLogView();
    if (view == nullptr)
        return false;
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    const QRect sight = view->viewport()->rect();
    // Only the left corners are tested, so a first column wider than the viewport still passes. In
    // a viewport 100 high, a row 20 high at y 90 ends at 109 and fails.
    return cell.isValid() && sight.contains(cell.topLeft()) && sight.contains(cell.bottomLeft());
}

TRect StepLogRowRect(int row) {
    const QTableView* view = StepLogView();
    if (view == nullptr)
        return {};
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    // visualRect counts from the viewport, which starts below the header; mapTo adds that offset.
    // The width returned is the whole viewport's, not the first cell's.
    const QPoint at = view->viewport()->mapTo(view, cell.topLeft());
    return {at.x(), at.y(), at.x() + view->viewport()->width(), at.y() + cell.height()};
}

TRect StepLogCellOnScreen(int row, int column) {
    const QTableView* view = StepLogView();
    if (view == nullptr)
        return {};
    const QRect cell = view->visualRect(view->model()->index(row, column));
    const QPoint at = view->viewport()->mapToGlobal(cell.topLeft());
    return {at.x(), at.y(), at.x() + cell.width(), at.y() + cell.height()};
}

bool StepLogCellShownWhole(int row, int column) {
    const QTableView* view = StepLogView();
    if (view == nullptr)
        return false;
    const QModelIndex index = view->model()->index(row, column);
    const QRect cell = view->visualRect(index);
    if (!cell.isValid() || !view->viewport()->rect().contains(cell))
        return false;
    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(view->itemDelegate());
    if (delegate == nullptr)
        return false;
    QStyleOptionViewItem option;
    ViewOptions::Read(*view, &option);
    option.rect = QRect(QPoint(0, 0), cell.size());
    const QSize needed = delegate->sizeHint(option, index);
    // sizeHint gets the view's plain options; the delegate's own additions go into a copy, read
    // only for the wrap flag.
    QStyleOptionViewItem cell_option = option;
    CellOptions::Read(*delegate, &cell_option, index);
    const bool wraps = cell_option.features.testFlag(QStyleOptionViewItem::WrapText);
    // Wrapped text is judged by height alone: a hint of 130 x 36 fits a 120 x 40 cell if it wraps,
    // otherwise not.
    return needed.height() <= cell.height() && (wraps || needed.width() <= cell.width());
}
