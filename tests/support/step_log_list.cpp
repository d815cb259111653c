#include "step_log_list.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>

namespace {

QTableView* StepLogView() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == QString::fromUtf8("Ход поиска"))
            return window->findChild<QTableView*>();
    return nullptr;
}

} // namespace

int StepLogShownRows() {
    const QTableView* view = StepLogView();
    return view != nullptr ? view->model()->rowCount() : 0;
}

int StepLogShownSelection() {
    const QTableView* view = StepLogView();
    if (view == nullptr)
        return -1;
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

int StepLogShownColumns() {
    const QTableView* view = StepLogView();
    return view != nullptr ? view->model()->columnCount() : 0;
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
    return cell.isValid() && sight.contains(cell.topLeft()) && sight.contains(cell.bottomLeft());
}

TRect StepLogRowRect(int row) {
    const QTableView* view = StepLogView();
    if (view == nullptr)
        return {};
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    const QPoint at = view->viewport()->mapTo(view, cell.topLeft());
    return {at.x(), at.y(), at.x() + view->viewport()->width(), at.y() + cell.height()};
}
