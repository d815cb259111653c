#include "list_view.h"

#include "qt_side.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <map>
#include <vector>

using namespace platform_detail;

namespace {

// How long changes may wait before the view shows them: quick to the eye, and rare enough that
// a list following a run at 1 ms a step costs the run little.
constexpr int BatchMilliseconds = 80;

// How much of a cell's text the list lays out: more than any column shows.
constexpr int DisplayedCharacters = 200;

class RowsModel : public QAbstractTableModel {
public:
    explicit RowsModel(TListView& list) : list_(list) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(captions_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        if (role == Qt::DecorationRole) {
            const TColor swatch =
                list_.OnSwatch ? list_.OnSwatch(index.row(), index.column()) : clNone;
            return swatch == clNone ? QVariant() : QVariant(Swatch(swatch));
        }
        if (!list_.OnData || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        QString text;
        // Asked while Qt paints: nothing may leave into its event loop. A cell whose text cannot
        // be had (the memory ran out) stays empty until it is asked for again.
        try {
            text = QString::fromStdString(list_.OnData(index.row(), index.column()));
        } catch (...) {
            return {};
        }
        // A cell shows only the start of a long text (a deep stack): laying out thousands of
        // characters only to elide them would hold up a list that follows a fast run. A wrapped
        // column shows its text whole.
        if (role == Qt::DisplayRole && !Wraps(index.column()) &&
            text.size() > DisplayedCharacters) {
            text.truncate(DisplayedCharacters);
            text += QChar(0x2026);
        }
        return text;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < static_cast<int>(captions_.size()))
            return captions_[static_cast<std::size_t>(section)];
        return {};
    }

    void AddColumn(const QString& caption) {
        const int at = static_cast<int>(captions_.size());
        beginInsertColumns({}, at, at);
        captions_.push_back(caption);
        wraps_.push_back(false);
        endInsertColumns();
    }

    void ClearColumns() {
        if (captions_.empty())
            return;
        beginRemoveColumns({}, 0, static_cast<int>(captions_.size()) - 1);
        captions_.clear();
        wraps_.clear();
        endRemoveColumns();
    }

    bool Wraps(int column) const {
        return column >= 0 && column < static_cast<int>(wraps_.size()) &&
               wraps_[static_cast<std::size_t>(column)];
    }
    bool AnyWraps() const { return std::find(wraps_.begin(), wraps_.end(), true) != wraps_.end(); }
    void SetWraps(int column) {
        if (column >= 0 && column < static_cast<int>(wraps_.size()))
            wraps_[static_cast<std::size_t>(column)] = true;
    }

    int Rows() const { return rows_; }
    // Qt needs the begin call before rows_ changes and the end call after it, with both row
    // numbers inclusive: going from 5 rows to 8 announces 5 to 7 as inserted, going back announces
    // 5 to 7 as removed. An equal count without reset tells the view nothing.
    void SetRows(int rows, bool reset) {
        if (reset) {
            beginResetModel();
            rows_ = rows;
            endResetModel();
        } else if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            rows_ = rows;
            endInsertRows();
        } else if (rows < rows_) {
            beginRemoveRows({}, rows, rows_ - 1);
            rows_ = rows;
            endRemoveRows();
        }
    }

private:
    // A square of the colour in a thin dark frame, the same on a selected row (where Qt would tint
    // a plain colour with the selection's), sharp at any scale.
    const QIcon& Swatch(TColor colour) const {
        auto found = swatches_.find(colour);
        if (found != swatches_.end())
            return found->second;
        QIcon icon;
        for (const int side : {16, 32, 48}) {
            QPixmap square(side, side);
            square.fill(ToQColor(colour));
            QPainter painter(&square);
            painter.setPen(QColor(0x40, 0x40, 0x40));
            painter.drawRect(0, 0, side - 1, side - 1);
            painter.end();
            icon.addPixmap(square, QIcon::Normal);
            icon.addPixmap(square, QIcon::Selected);
        }
        return swatches_.emplace(colour, icon).first->second;
    }

    TListView& list_;
    std::vector<QString> captions_;
    std::vector<bool> wraps_;
    int rows_ = 0;
    mutable std::map<TColor, QIcon> swatches_;
};

// Lays out the text of a wrapped column on as many lines as it needs, and every other column's on
// one line, cut with "…".
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(const RowsModel& model, QObject* parent)
        : QStyledItemDelegate(parent), model_(model) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (model_.Wraps(index.column()))
            option->features |= QStyleOptionViewItem::WrapText;
        else
            option->features &= ~QStyleOptionViewItem::WrapText;
    }

private:
    const RowsModel& model_;
};

class RowsView : public QTableView {
public:
    std::function<void()> on_enter;
    std::function<void()> on_resize;
    std::function<void(bool focused)> on_focus;

    // The height that row `row` needs for its cells at their columns' widths.
    int RowHeightHint(int row) const { return sizeHintForRow(row); }
    // The scroll bars' ranges follow the rows' heights at once, not at the next layout.
    void UpdateScrollRange() { updateGeometries(); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        if (on_resize)
            on_resize();
    }

    void focusInEvent(QFocusEvent* event) override {
        if (on_focus)
            on_focus(true);
        QTableView::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override {
        QTableView::focusOutEvent(event);
        if (on_focus)
            on_focus(false);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Enter is used up here and doesn't reach the table; with no handler set it takes the
        // table's usual way.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && on_enter) {
            on_enter();
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

} // namespace

class TListView::ListWindow : public Window {
public:
    explicit ListWindow(TListView& list) : Window(list, new RowsView), model(list) {
        RowsView* v = view();
        v->setModel(&model);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setItemDelegate(new CellDelegate(model, v));
        v->setWordWrap(false);
        v->setTabKeyNavigation(false);
        v->verticalHeader()->hide();
        v->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 6);
        v->horizontalHeader()->setStretchLastSection(true);
        v->horizontalHeader()->setSectionsClickable(false);
        v->horizontalHeader()->setHighlightSections(false);
        batch.setSingleShot(true);
        batch.setInterval(BatchMilliseconds);
        QObject::connect(&batch, &QTimer::timeout, v, [this] { Flush(); });
        QObject::connect(v, &QTableView::clicked, v,
                         [&list](const QModelIndex& index) { list.Chosen(index.row()); });
        QObject::connect(v->selectionModel(), &QItemSelectionModel::currentRowChanged, v,
                         [this, &list](const QModelIndex& current) {
                             if (!flushing)
                                 list.Selected(current.isValid() ? current.row() : -1);
                         });
        // Qt's current cell tells a screen reader that it has the focus (its state, and an event
        // when it changes), also in a list without the focus: the reader would leave the control
        // that has it for that cell. So the row shows as the current one only while the list has
        // the focus, and as the selected one otherwise.
        v->on_focus = [this](bool focused) {
            const QModelIndex shown = ShownRow();
            flushing = true;
            if (focused && shown.isValid())
                view()->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::NoUpdate);
            else if (!focused)
                view()->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
            flushing = false;
        };
        v->on_enter = [this, &list] {
            const QModelIndex current = view()->currentIndex();
            if (current.isValid())
                list.Chosen(current.row());
        };
        // The rows that come into sight, or whose wrapped text gets a new width, grow to it.
        v->on_resize = [this] {
            FitRowsInSight();
            KeepCurrentInSight();
        };
        QObject::connect(v->verticalScrollBar(), &QScrollBar::valueChanged, v,
                         [this] { FitRowsInSight(); });
        QObject::connect(
            v->horizontalHeader(), &QHeaderView::sectionClicked, v, [&list](int column) {
                if (list.OnColumnClick)
                    Dispatch([&list, column](TObject*) { list.OnColumnClick(column); }, &list);
            });
        QObject::connect(v->horizontalHeader(), &QHeaderView::sectionResized, v, [this] {
            FitRowsInSight();
            KeepCurrentInSight();
        });
    }

    // The selected row, which rows that grew may have pushed out of sight, comes back into it:
    // scrolled to, the rows then in sight fitted, until it stays in sight.
    void KeepCurrentInSight() {
        RowsView* v = view();
        const QModelIndex current = ShownRow();
        if (!current.isValid())
            return;
        for (int round = 0; round < 8; ++round) {
            v->scrollTo(current, QAbstractItemView::EnsureVisible);
            FitRowsInSight();
            const QRect cell = v->visualRect(current);
            if (v->viewport()->rect().contains(cell.topLeft()) &&
                v->viewport()->rect().contains(cell.bottomLeft()))
                break;
        }
    }

    // Gives each row in sight the height its wrapped text needs (a row's height is asked of its
    // cells only when it comes into sight, so a list of many rows costs no more than a short one).
    // Grown rows push others out of sight and shrunk ones bring others in: a few rounds settle it.
    void FitRowsInSight() {
        if (fitting || !model.AnyWraps() || model.Rows() == 0)
            return;
        fitting = true;
        RowsView* v = view();
        QHeaderView* rows = v->verticalHeader();
        for (int round = 0; round < 4; ++round) {
            const int first = v->rowAt(0);
            if (first < 0)
                break;
            int last = v->rowAt(v->viewport()->height() - 1);
            if (last < 0)
                last = model.Rows() - 1;
            bool changed = false;
            for (int row = first; row <= last; ++row) {
                const int height = std::max(rows->defaultSectionSize(), v->RowHeightHint(row));
                if (rows->sectionSize(row) != height) {
                    rows->resizeSection(row, height);
                    changed = true;
                }
            }
            if (!changed)
                break;
            v->UpdateScrollRange();
        }
        fitting = false;
    }

    ~ListWindow() override {
        // The view goes before the model it shows.
        delete widget();
    }

    RowsView* view() const { return static_cast<RowsView*>(widget()); }

    // The row that the list shows as chosen: the current one, or the selected one while the list
    // does not have the focus.
    QModelIndex ShownRow() const {
        const QItemSelectionModel* selection = view()->selectionModel();
        if (selection->currentIndex().isValid())
            return selection->currentIndex();
        const QModelIndexList rows = selection->selectedRows();
        return rows.isEmpty() ? QModelIndex() : rows.first();
    }

    // A running timer is left alone: restarting it at each change would put off the display for as
    // long as changes keep coming faster than the interval.
    void Schedule() {
        if (!batch.isActive())
            batch.start();
    }

    // Shows the row count and the selected row that the list has now, in one go.
    void Flush() {
        batch.stop();
        auto& list = static_cast<TListView&>(control_);
        flushing = true;
        model.SetRows(list.ItemCount(), reset);
        reset = false;
        RowsView* v = view();
        const int row = list.ItemIndex();
        if (row >= 0 && row < model.Rows()) {
            const QModelIndex index = model.index(row, 0);
            const auto select = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
            if (v->hasFocus()) {
                v->selectionModel()->setCurrentIndex(index, select);
            } else {
                v->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
                v->selectionModel()->select(index, select);
            }
            KeepCurrentInSight();
        } else {
            v->selectionModel()->clearSelection();
            v->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
            if (row < 0)
                v->scrollToTop();
            FitRowsInSight();
        }
        flushing = false;
    }

    RowsModel model;
    QTimer batch;
    bool reset = false;
    bool flushing = false;
    bool fitting = false;
};

TListView::TListView(TComponent* AOwner) : TWinControl(AOwner) {
    SetWindow(std::make_unique<ListWindow>(*this));
    window()->ApplyAll();
}

TListView::~TListView() = default;

TListView::ListWindow& TListView::List() const {
    return *static_cast<ListWindow*>(window());
}

void TListView::AddColumn(const std::string& caption, int width) {
    ListWindow& list = List();
    list.model.AddColumn(QString::fromStdString(caption));
    // The view has a section to size only once the model has announced the column; the new one is
    // last, so index 2 when there are now three.
    list.view()->setColumnWidth(list.model.columnCount({}) - 1, width);
}

void TListView::ClearColumns() {
    List().model.ClearColumns();
}

int TListView::ColumnWidth(int column) const {
    return List().view()->columnWidth(column);
}

void TListView::WrapColumn(int column) {
    ListWindow& list = List();
    list.model.SetWraps(column);
    list.view()->setWordWrap(true);
    list.FitRowsInSight();
}

void TListView::SetItemCount(int count) {
    item_count_ = count < 0 ? 0 : count;
    // A selection past the new end moves to the last row: with row 9 selected, a count of 5
    // selects row 4, and a count of 0 gives -1, no row.
    if (item_index_ >= item_count_)
        item_index_ = item_count_ - 1;
    List().Schedule();
}

void TListView::SetItemIndex(int index) {
    // An index out of range means no row and isn't clamped, so the count must be set first: on an
    // empty list, 3 becomes -1 even if ten rows are added right after.
    item_index_ = index < 0 || index >= item_count_ ? -1 : index;
    List().Schedule();
}

void TListView::SetSortColumn(int column, bool ascending) {
    QHeaderView* header = List().view()->horizontalHeader();
    // Clickable once someone answers the clicks.
    header->setSectionsClickable(static_cast<bool>(OnColumnClick));
    header->setSortIndicatorShown(column >= 0);
    header->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TListView::InvalidateRows() {
    List().reset = true;
    List().Schedule();
}

// The index is set before OnChoose runs, so the handler finds the new row in ItemIndex.
void TListView::Chosen(int row) {
    item_index_ = row;
    Dispatch(OnChoose, this);
}

void TListView::Selected(int row) {
    if (row == item_index_)
        return;
    item_index_ = row;
    Dispatch(OnSelect, this);
}
