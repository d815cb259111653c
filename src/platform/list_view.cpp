#include "list_view.h"

#include "qt_side.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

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
        if (!index.isValid() || !list_.OnData)
            return {};
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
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
        // characters only to elide them would hold up a list that follows a fast run.
        if (role == Qt::DisplayRole && text.size() > DisplayedCharacters) {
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
        endInsertColumns();
    }

    int Rows() const { return rows_; }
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
    TListView& list_;
    std::vector<QString> captions_;
    int rows_ = 0;
};

class RowsView : public QTableView {
public:
    std::function<void()> on_enter;

protected:
    void keyPressEvent(QKeyEvent* event) override {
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
        v->setWordWrap(false);
        v->setTabKeyNavigation(false);
        v->verticalHeader()->hide();
        v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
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
        v->on_enter = [this, &list] {
            const QModelIndex current = view()->currentIndex();
            if (current.isValid())
                list.Chosen(current.row());
        };
    }

    ~ListWindow() override {
        // The view goes before the model it shows.
        delete widget();
    }

    RowsView* view() const { return static_cast<RowsView*>(widget()); }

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
            v->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
            v->scrollTo(index, QAbstractItemView::EnsureVisible);
        } else {
            v->selectionModel()->clearSelection();
            v->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
            if (row < 0)
                v->scrollToTop();
        }
        flushing = false;
    }

    RowsModel model;
    QTimer batch;
    bool reset = false;
    bool flushing = false;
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
    list.view()->setColumnWidth(list.model.columnCount({}) - 1, width);
}

void TListView::SetItemCount(int count) {
    item_count_ = count < 0 ? 0 : count;
    if (item_index_ >= item_count_)
        item_index_ = item_count_ - 1;
    List().Schedule();
}

void TListView::SetItemIndex(int index) {
    item_index_ = index < 0 || index >= item_count_ ? -1 : index;
    List().Schedule();
}

void TListView::InvalidateRows() {
    List().reset = true;
    List().Schedule();
}

void TListView::Chosen(int row) {
    item_index_ = row;
    Dispatch(OnChoose, this);
}

void TListView::Selected(int row) {
    item_index_ = row;
}
