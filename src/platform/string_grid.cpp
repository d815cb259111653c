#include "string_grid.h"

#include "qt_side.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QPaintEvent>
#include <QStaticText>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace platform_detail;

// The cells of the fixed row and column; the others are what the cell source gives, or empty.
struct TStringGrid::Store {
    int cols = 5;
    int rows = 5;
    std::vector<std::string> fixed_row = std::vector<std::string>(5); // (c, 0), the corner included
    std::vector<std::string> fixed_col = std::vector<std::string>(4); // (0, r) for r from 1
    TCellSource source;
};

// --- the view -----------------------------------------------------------------------------------

namespace {

constexpr Qt::Alignment CellAlignment = Qt::AlignCenter;

// The texts in sight, laid out once and drawn from then on without laying them out again: a grid
// of a matrix shows the same few texts in every cell. Laid out for one font; another font starts
// afresh, and so does a grid that has shown more texts than it keeps.
class PreparedTexts {
public:
    // Draws `text` centred in `rect` in the painter's font and pen, where the style puts the
    // centred line of a cell: across at the exact half of the room left, down at the whole pixel.
    void Draw(QPainter& painter, const QRect& rect, const QString& text) {
        if (text.isEmpty())
            return;
        if (painter.font() != font_ || texts_.size() >= Kept) {
            texts_.clear();
            font_ = painter.font();
        }
        auto found = texts_.find(text);
        if (found == texts_.end()) {
            QStaticText prepared(text);
            prepared.setTextFormat(Qt::PlainText);
            prepared.setPerformanceHint(QStaticText::AggressiveCaching);
            prepared.prepare(QTransform(), font_);
            found = texts_.insert(text, prepared);
        }
        const QSizeF size = found->size();
        const int down = (rect.height() - static_cast<int>(size.height())) / 2;
        painter.drawStaticText(
            QPointF(rect.x() + (rect.width() - size.width()) / 2, rect.y() + down), *found);
    }

private:
    static constexpr qsizetype Kept = 1024;

    QFont font_;
    QHash<QString, QStaticText> texts_;
};

// Draws a fixed cell as the grid draws its other cells: its text, and the grid lines at its right
// and bottom; but on the button face.
void PaintFixedCell(QPainter& painter, const QRect& rect, const QString& text,
                    const QColor& grid_color) {
    // A header goes on using its painter after this section, so the clip and pen are put back at
    // the end. The clip keeps a text wider than its cell from running into the neighbours.
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, ToQColor(clBtnFace));
    painter.setPen(grid_color);
    // QRect::right() is the last pixel inside the rectangle: a cell 26 pixels wide from x = 0 has
    // its line at x = 25, after 25 pixels for the text.
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter.setPen(ToQColor(clWindowText));
    painter.drawText(rect.adjusted(0, 0, -1, -1), CellAlignment, text);
    painter.restore();
}

// Asks the style for the hint that QTableView uses for its own grid, so the lines of the fixed
// cells match. The hint comes as an int that holds the colour's bits.
QColor GridLineColor(const QWidget& view) {
    QStyleOption option;
    option.initFrom(&view);
    return QColor::fromRgba(
        static_cast<QRgb>(view.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &view)));
}

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(const TStringGrid& grid, QObject* parent)
        : QAbstractTableModel(parent), grid_(grid) {}

    // A valid parent is a cell, and cells of a table have no children. The grid has at least one
    // row, so the count never drops below 0.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : grid_.RowCount() - 1;
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : grid_.ColCount() - 1;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole)
            return QString::fromStdString(grid_.Cells(index.column() + 1, index.row() + 1));
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(CellAlignment);
        // An empty QVariant leaves the other roles to the view's defaults.
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        // Section 0 belongs to grid column or row 1. The corner (0, 0) lies in neither header and
        // is left to CornerPainter.
        return QString::fromStdString(orientation == Qt::Horizontal ? grid_.Cells(section + 1, 0)
                                                                    : grid_.Cells(0, section + 1));
    }

    Qt::ItemFlags flags(const QModelIndex&) const override {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    // Qt's reset functions are protected, hence these two wrappers. They must be called in pairs,
    // with the change of size in between.
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }

private:
    const TStringGrid& grid_;
};

// The fixed row (horizontal) or the fixed column (vertical): they do not scroll with the cells.
class FixedCells : public QHeaderView {
public:
    FixedCells(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
        setSectionsClickable(false);
        setHighlightSections(false);
        // A cell can be as small as 1 pixel, a width of 0 plus its grid line; the style's own
        // minimum section size could be larger and would hold it wider.
        setMinimumSectionSize(1);
        setSectionResizeMode(QHeaderView::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Asked of the style once for all the cells that this paint draws.
        grid_color_ = GridLineColor(*parentWidget());
        QHeaderView::paintEvent(event);
    }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        PaintFixedCell(*painter, rect,
                       model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString(),
                       grid_color_);
    }

private:
    QColor grid_color_;
};

// Paints the corner cell, (0, 0), in place of the table's own corner button.
class CornerPainter : public QObject {
public:
    // The view becomes the parent, so Qt deletes the filter along with it.
    CornerPainter(const TStringGrid& grid, QWidget& view)
        : QObject(&view), grid_(grid), view_(view) {}

protected:
    // Returning true ends the paint event here, which keeps the button from painting itself over
    // the cell; other events go on to the button.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        PaintFixedCell(painter, corner->rect(), QString::fromStdString(grid_.Cells(0, 0)),
                       GridLineColor(view_));
        return true;
    }

private:
    const TStringGrid& grid_;
    QWidget& view_;
};

// Draws the scrolling cells. A cell that is neither selected nor current is only its text on the
// grid's face, and is drawn as such from a prepared text: laying each cell's text out afresh,
// as the style does, is most of what a grid full of numbers costs to draw. The selected and the
// current cell are the style's.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QPalette::ColorGroup group =
            !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
            : option.state & QStyle::State_Active   ? QPalette::Normal
                                                    : QPalette::Inactive;
        // The style keeps the text this far from the cell's sides, and a long one inside it.
        const QWidget* view = option.widget;
        const QStyle* style = view != nullptr ? view->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        painter->save();
        painter->setClipRect(option.rect);
        painter->setFont(option.font);
        painter->setPen(option.palette.color(group, QPalette::Text));
        texts_.Draw(*painter, option.rect.adjusted(margin, 0, -margin, 0),
                    index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    mutable PreparedTexts texts_;
};

class GridView : public QTableView {
public:
    GridView(TStringGrid& grid, bool& update_pending)
        : grid_(grid), update_pending_(update_pending) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        setHorizontalHeader(new FixedCells(Qt::Horizontal, this));
        setVerticalHeader(new FixedCells(Qt::Vertical, this));
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::ContiguousSelection);
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setTextElideMode(Qt::ElideNone);
        setWordWrap(false);
        setShowGrid(true);
        setCornerButtonEnabled(false);
        setItemDelegate(new CellPainter(this));
        if (auto* corner = findChild<QAbstractButton*>())
            corner->installEventFilter(new CornerPainter(grid, *this));
        connect(this, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex&) { Dispatch(grid_.OnDblClick, &grid_); });
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Cleared before painting, so that a text changed from now on asks for another repaint.
        update_pending_ = false;
        QTableView::paintEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (DispatchKeyDown(grid_.OnKeyDown, &grid_, *event)) {
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    TStringGrid& grid_;
    bool& update_pending_;
};

} // namespace

class TStringGrid::GridWindow : public Window {
public:
    // The base class is built before update_pending_ is initialised; that works because the view's
    // constructor only binds a reference to the flag and does not read it.
    explicit GridWindow(TStringGrid& grid) : Window(grid, new GridView(grid, update_pending_)) {
        model_ = new GridModel(grid, widget());
        View().setModel(model_);
        ApplyCellSize();
    }

    GridView& View() const { return *static_cast<GridView*>(widget()); }

    void BeginReset() { model_->BeginReset(); }
    void EndReset() {
        model_->EndReset();
        // From here the next change of text asks for a repaint again, whether or not one has come
        // since the last request.
        update_pending_ = false;
    }

    // Texts changed: one repaint of what is in sight, however many cells changed before it.
    void CellsChanged() {
        if (update_pending_)
            return;
        update_pending_ = true;
        GridView& view = View();
        // The cells, the two headers and the corner are separate widgets, so each is asked. The
        // model sends no dataChanged; the paint fetches the texts afresh.
        view.viewport()->update();
        view.horizontalHeader()->viewport()->update();
        view.verticalHeader()->viewport()->update();
        if (auto* corner = view.findChild<QAbstractButton*>())
            corner->update();
    }

    // One cell's text changed: the rectangle of that cell is repainted, unless all that is in
    // sight is repainted anyway.
    void CellChanged(int col, int row) {
        if (!update_pending_)
            View().update(model_->index(row - 1, col - 1));
    }

    // Each section includes its grid line: 25 + 1 = 26 pixels by default. The top header is as
    // high as a row and the left one as wide as a column, so fixed cells have the size of the
    // others.
    void ApplyCellSize() {
        const auto& grid = static_cast<const TStringGrid&>(control_);
        const int column = grid.DefaultColWidth() + grid.GridLineWidth();
        const int row = grid.DefaultRowHeight() + grid.GridLineWidth();
        GridView& view = View();
        view.horizontalHeader()->setDefaultSectionSize(column);
        view.horizontalHeader()->setFixedHeight(row);
        view.verticalHeader()->setDefaultSectionSize(row);
        view.verticalHeader()->setFixedWidth(column);
    }

    void ApplyColor() override {
        QPalette palette = widget()->palette();
        // Base is the palette role with which item views fill their background.
        palette.setColor(QPalette::Base, ToQColor(control_.Color()));
        widget()->setPalette(palette);
    }

private:
    GridModel* model_ = nullptr;
    // True from the first change of text until the view's next paint or the end of a model reset.
    bool update_pending_ = false;
};

// --- TStringGrid
// ----------------------------------------------------------------------------------

TStringGrid::TStringGrid(TComponent* AOwner)
    : TWinControl(AOwner), store_(std::make_unique<Store>()) {
    color_ = clWindow;
    // Needs store_ to exist already: the window's constructor attaches the model, which reads the
    // row and column counts from it.
    SetWindow(std::make_unique<GridWindow>(*this));
    window()->ApplyAll();
}

// Defined here, where Store is a complete type, as its unique_ptr must be able to delete it.
TStringGrid::~TStringGrid() = default;

TStringGrid::GridWindow& TStringGrid::Grid() const {
    return static_cast<GridWindow&>(*window());
}

int TStringGrid::ColCount() const {
    return store_->cols;
}
int TStringGrid::RowCount() const {
    return store_->rows;
}

void TStringGrid::SetColCount(int value) {
    SetColRowCount(value, store_->rows);
}

void TStringGrid::SetRowCount(int value) {
    SetColRowCount(store_->cols, value);
}

void TStringGrid::SetColRowCount(int cols, int rows) {
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    Store& s = *store_;
    if (cols == s.cols && rows == s.rows)
        return;
    // Everything of the new size is made first: should the memory run out, the grid stays as it
    // was.
    std::vector<std::string> fixed_row(static_cast<std::size_t>(cols));
    std::vector<std::string> fixed_col(static_cast<std::size_t>(rows - 1));
    std::move(s.fixed_row.begin(), s.fixed_row.begin() + std::min(s.cols, cols), fixed_row.begin());
    std::move(s.fixed_col.begin(), s.fixed_col.begin() + (std::min(s.rows, rows) - 1),
              fixed_col.begin());
    Grid().BeginReset();
    s.fixed_row.swap(fixed_row);
    s.fixed_col.swap(fixed_col);
    s.cols = cols;
    s.rows = rows;
    Grid().EndReset();
}

void TStringGrid::SetDefaultColWidth(int value) {
    default_col_width_ = std::max(value, 0);
    Grid().ApplyCellSize();
}

void TStringGrid::SetDefaultRowHeight(int value) {
    default_row_height_ = std::max(value, 0);
    Grid().ApplyCellSize();
}

std::string TStringGrid::Cells(int col, int row) const {
    const Store& s = *store_;
    if (col < 0 || row < 0 || col >= s.cols || row >= s.rows)
        return {};
    if (row == 0)
        return s.fixed_row[static_cast<std::size_t>(col)];
    if (col == 0)
        return s.fixed_col[static_cast<std::size_t>(row - 1)];
    return s.source ? s.source(col, row) : std::string();
}

void TStringGrid::SetCells(int col, int row, std::string_view text) {
    Store& s = *store_;
    if (col < 0 || row < 0 || col >= s.cols || row >= s.rows || (col > 0 && row > 0))
        return;
    if (row == 0)
        s.fixed_row[static_cast<std::size_t>(col)] = text;
    else
        s.fixed_col[static_cast<std::size_t>(row - 1)] = text;
    Grid().CellsChanged();
}

void TStringGrid::SetCellSource(TCellSource source) {
    store_->source = std::move(source);
    Grid().CellsChanged();
}

void TStringGrid::CellChanged(int col, int row) {
    const Store& s = *store_;
    if (col >= 1 && row >= 1 && col < s.cols && row < s.rows)
        Grid().CellChanged(col, row);
}

int TStringGrid::Col() const {
    const QModelIndex current = Grid().View().currentIndex();
    return current.isValid() ? current.column() + 1 : 0;
}

int TStringGrid::Row() const {
    const QModelIndex current = Grid().View().currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}
