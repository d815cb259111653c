#include "string_grid.h"

#include "huge_pages.h"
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
#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <unordered_map>
#include <vector>

using namespace platform_detail;

namespace {

// Every distinct text once, numbered in the order of first use; number 0 is the empty text.
class TextTable {
public:
    TextTable() { texts_.emplace_back(); }

    std::uint32_t Intern(std::string_view text) {
        if (text.empty())
            return 0;
        // Grids of numbers are mostly one-character texts: they skip the hash.
        if (text.size() == 1) {
            std::uint32_t& id = single_[static_cast<unsigned char>(text[0])];
            if (id == 0)
                id = Add(text);
            return id;
        }
        const auto found = ids_.find(text);
        return found != ids_.end() ? found->second : Add(text);
    }

    const std::string& Text(std::uint32_t id) const { return texts_[id]; }
    std::size_t Size() const { return texts_.size(); }

private:
    std::uint32_t Add(std::string_view text) {
        const auto id = static_cast<std::uint32_t>(texts_.size());
        // A deque never moves its texts, so the views in ids_ stay valid.
        const std::string& stored = texts_.emplace_back(text);
        if (stored.size() != 1)
            ids_.emplace(stored, id);
        return id;
    }

    std::deque<std::string> texts_;
    std::unordered_map<std::string_view, std::uint32_t> ids_;
    std::array<std::uint32_t, 256> single_{};
};

// The text numbers of the cells, one, two or four bytes each: as wide as the largest number needs.
class CellIds {
public:
    std::size_t Size() const {
        std::size_t size = 0;
        Visit([&](const auto& ids) { size = ids.size(); });
        return size;
    }

    std::uint32_t Get(std::size_t i) const {
        switch (width_) {
        case 1:
            return narrow_[i];
        case 2:
            return middle_[i];
        default:
            return wide_[i];
        }
    }

    void Set(std::size_t i, std::uint32_t id) {
        if (id > Limit())
            Widen(id);
        switch (width_) {
        case 1:
            narrow_[i] = static_cast<std::uint8_t>(id);
            break;
        case 2:
            middle_[i] = static_cast<std::uint16_t>(id);
            break;
        default:
            wide_[i] = id;
            break;
        }
    }

    // Sets `count` ids from `first` on.
    void Fill(std::size_t first, std::size_t count, std::uint32_t id) {
        if (id > Limit())
            Widen(id);
        Visit([&](auto& ids) {
            using Id = typename std::remove_reference_t<decltype(ids)>::value_type;
            std::fill_n(ids.begin() + static_cast<std::ptrdiff_t>(first), count,
                        static_cast<Id>(id));
        });
    }

    // The ids laid out for `columns` columns of `rows` rows, column after column, from these of
    // `old_columns` columns of `old_rows` rows: a cell that stays keeps its id, a cell that comes
    // is empty. Made beside these ids, which stay as they are, in one block of the new size.
    CellIds Relaid(std::size_t old_columns, std::size_t old_rows, std::size_t columns,
                   std::size_t rows) const {
        CellIds result;
        result.width_ = width_;
        result.Visit([&](auto& cells) {
            using Vector = std::remove_reference_t<decltype(cells)>;
            const Vector& ids = const_cast<CellIds*>(this)->Ids<Vector>();
            cells = Zeroed<Vector>(columns * rows);
            const std::size_t kept_rows = std::min(old_rows, rows);
            for (std::size_t c = 0; c < std::min(old_columns, columns); ++c)
                std::copy_n(ids.begin() + static_cast<std::ptrdiff_t>(c * old_rows), kept_rows,
                            cells.begin() + static_cast<std::ptrdiff_t>(c * rows));
        });
        return result;
    }

    // Keeps the first `count` ids, or adds empty ones up to `count`.
    void Resize(std::size_t count) { Relaid(1, Size(), 1, count).Swap(*this); }

    void Swap(CellIds& other) {
        std::swap(width_, other.width_);
        narrow_.swap(other.narrow_);
        middle_.swap(other.middle_);
        wide_.swap(other.wide_);
    }

private:
    // `count` ids of the empty text; a large block is given huge pages before its first write.
    template <class Vector> static Vector Zeroed(std::size_t count) {
        Vector ids;
        ids.reserve(count);
        AdviseHugePages(ids.data(), count * sizeof(typename Vector::value_type));
        ids.resize(count);
        return ids;
    }

    template <class Vector> Vector& Ids() {
        if constexpr (std::is_same_v<Vector, std::vector<std::uint8_t>>)
            return narrow_;
        else if constexpr (std::is_same_v<Vector, std::vector<std::uint16_t>>)
            return middle_;
        else
            return wide_;
    }

    template <class F> void Visit(F&& f) {
        switch (width_) {
        case 1:
            f(narrow_);
            break;
        case 2:
            f(middle_);
            break;
        default:
            f(wide_);
            break;
        }
    }
    template <class F> void Visit(F&& f) const {
        const_cast<CellIds*>(this)->Visit([&](const auto& ids) { f(ids); });
    }

    std::uint32_t Limit() const {
        switch (width_) {
        case 1:
            return std::numeric_limits<std::uint8_t>::max();
        case 2:
            return std::numeric_limits<std::uint16_t>::max();
        default:
            return std::numeric_limits<std::uint32_t>::max();
        }
    }

    void Widen(std::uint32_t id) {
        if (id <= std::numeric_limits<std::uint16_t>::max()) {
            middle_.assign(narrow_.begin(), narrow_.end());
            std::vector<std::uint8_t>().swap(narrow_);
            width_ = 2;
            return;
        }
        if (width_ == 1)
            wide_.assign(narrow_.begin(), narrow_.end());
        else
            wide_.assign(middle_.begin(), middle_.end());
        std::vector<std::uint8_t>().swap(narrow_);
        std::vector<std::uint16_t>().swap(middle_);
        width_ = 4;
    }

    int width_ = 1;
    std::vector<std::uint8_t> narrow_;
    std::vector<std::uint16_t> middle_;
    std::vector<std::uint32_t> wide_;
};

} // namespace

// The cells: the fixed row and column as plain texts, the others as numbers into a text table,
// column after column, which is the order in which a matrix fills them; or, while a cell source
// gives their texts, the others not at all.
struct TStringGrid::Store {
    int cols = 5;
    int rows = 5;
    std::vector<std::string> fixed_row = std::vector<std::string>(5); // (c, 0), the corner included
    std::vector<std::string> fixed_col = std::vector<std::string>(4); // (0, r) for r from 1
    TextTable table;
    CellIds body = [] {
        CellIds ids;
        ids.Resize(16);
        return ids;
    }();
    TCellSource source; // when set, `body` is empty and `table` holds only the empty text

    std::size_t BodyIndex(int col, int row) const {
        return static_cast<std::size_t>(col - 1) * static_cast<std::size_t>(rows - 1) +
               static_cast<std::size_t>(row - 1);
    }

    // Texts that no cell holds any more leave the table. Only worth it while the table has
    // outgrown the one byte a cell.
    void DropUnusedTexts() {
        if (table.Size() <= 256)
            return;
        TextTable kept;
        CellIds ids;
        const std::size_t count = body.Size();
        ids.Resize(count);
        std::vector<std::uint32_t> renumbered(table.Size(),
                                              std::numeric_limits<std::uint32_t>::max());
        renumbered[0] = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t old_id = body.Get(i);
            std::uint32_t& new_id = renumbered[old_id];
            if (new_id == std::numeric_limits<std::uint32_t>::max())
                new_id = kept.Intern(table.Text(old_id));
            ids.Set(i, new_id);
        }
        table = std::move(kept);
        body.Swap(ids);
    }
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
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, ToQColor(clBtnFace));
    painter.setPen(grid_color);
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter.setPen(ToQColor(clWindowText));
    painter.drawText(rect.adjusted(0, 0, -1, -1), CellAlignment, text);
    painter.restore();
}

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
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return QString::fromStdString(orientation == Qt::Horizontal ? grid_.Cells(section + 1, 0)
                                                                    : grid_.Cells(0, section + 1));
    }

    Qt::ItemFlags flags(const QModelIndex&) const override {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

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
    CornerPainter(const TStringGrid& grid, QWidget& view)
        : QObject(&view), grid_(grid), view_(view) {}

protected:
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
    explicit GridWindow(TStringGrid& grid) : Window(grid, new GridView(grid, update_pending_)) {
        model_ = new GridModel(grid, widget());
        View().setModel(model_);
        ApplyCellSize();
    }

    GridView& View() const { return *static_cast<GridView*>(widget()); }

    void BeginReset() { model_->BeginReset(); }
    void EndReset() {
        model_->EndReset();
        update_pending_ = false;
    }

    // Texts changed: one repaint of what is in sight, however many cells changed before it.
    void CellsChanged() {
        if (update_pending_)
            return;
        update_pending_ = true;
        GridView& view = View();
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
        palette.setColor(QPalette::Base, ToQColor(control_.Color()));
        widget()->setPalette(palette);
    }

    int VisibleCells(Qt::Orientation orientation) const {
        const auto& grid = static_cast<const TStringGrid&>(control_);
        const QWidget* viewport = View().viewport();
        const int in_sight =
            orientation == Qt::Horizontal
                ? viewport->width() / (grid.DefaultColWidth() + grid.GridLineWidth())
                : viewport->height() / (grid.DefaultRowHeight() + grid.GridLineWidth());
        const int scrolling = orientation == Qt::Horizontal ? grid.ColCount() - grid.FixedCols()
                                                            : grid.RowCount() - grid.FixedRows();
        return std::clamp(in_sight, 0, scrolling);
    }

private:
    GridModel* model_ = nullptr;
    bool update_pending_ = false;
};

// --- TStringGrid
// ----------------------------------------------------------------------------------

TStringGrid::TStringGrid(TComponent* AOwner)
    : TWinControl(AOwner), store_(std::make_unique<Store>()) {
    color_ = clWindow;
    SetWindow(std::make_unique<GridWindow>(*this));
    window()->ApplyAll();
}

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
    const auto old_columns = static_cast<std::size_t>(s.cols - 1);
    const auto old_rows = static_cast<std::size_t>(s.rows - 1);
    CellIds body = s.source
                       ? CellIds()
                       : s.body.Relaid(old_columns, old_rows, static_cast<std::size_t>(cols - 1),
                                       static_cast<std::size_t>(rows - 1));
    std::vector<std::string> fixed_row(static_cast<std::size_t>(cols));
    std::vector<std::string> fixed_col(static_cast<std::size_t>(rows - 1));
    std::move(s.fixed_row.begin(), s.fixed_row.begin() + std::min(s.cols, cols), fixed_row.begin());
    std::move(s.fixed_col.begin(), s.fixed_col.begin() + (std::min(s.rows, rows) - 1),
              fixed_col.begin());
    Grid().BeginReset();
    s.body.Swap(body);
    s.fixed_row.swap(fixed_row);
    s.fixed_col.swap(fixed_col);
    s.cols = cols;
    s.rows = rows;
    Grid().EndReset();
    s.DropUnusedTexts();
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
    if (s.source)
        return s.source(col, row);
    return s.table.Text(s.body.Get(s.BodyIndex(col, row)));
}

void TStringGrid::SetCells(int col, int row, std::string_view text) {
    Store& s = *store_;
    if (col < 0 || row < 0 || col >= s.cols || row >= s.rows)
        return;
    if (row == 0)
        s.fixed_row[static_cast<std::size_t>(col)] = text;
    else if (col == 0)
        s.fixed_col[static_cast<std::size_t>(row - 1)] = text;
    else if (!s.source)
        s.body.Set(s.BodyIndex(col, row), s.table.Intern(text));
    else
        return;
    Grid().CellsChanged();
}

void TStringGrid::FillCells(int left, int top, int right, int bottom, std::string_view text) {
    Store& s = *store_;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, s.cols - 1);
    bottom = std::min(bottom, s.rows - 1);
    if (left > right || top > bottom)
        return;
    if (top == 0)
        std::fill(s.fixed_row.begin() + left, s.fixed_row.begin() + right + 1, std::string(text));
    const int body_top = std::max(top, 1);
    if (left == 0)
        std::fill(s.fixed_col.begin() + (body_top - 1), s.fixed_col.begin() + bottom,
                  std::string(text));
    const int body_left = std::max(left, 1);
    if (body_left <= right && body_top <= bottom && !s.source) {
        const std::uint32_t id = s.table.Intern(text);
        const auto run = static_cast<std::size_t>(bottom - body_top + 1);
        for (int col = body_left; col <= right; ++col)
            s.body.Fill(s.BodyIndex(col, body_top), run, id);
    }
    Grid().CellsChanged();
}

void TStringGrid::SetCellSource(TCellSource source) {
    Store& s = *store_;
    if (source) {
        s.source = std::move(source);
        CellIds().Swap(s.body);
        s.table = TextTable();
    } else {
        // The cells of their own are made first: should the memory run out, the source stays.
        CellIds body;
        body.Resize(static_cast<std::size_t>(s.cols - 1) * static_cast<std::size_t>(s.rows - 1));
        s.body.Swap(body);
        s.source = nullptr;
    }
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

TRect TStringGrid::CellRect(int col, int row) const {
    const GridView& view = Grid().View();
    QRect r;
    if (col >= 1 && row >= 1 && col < ColCount() && row < RowCount()) {
        r = view.visualRect(view.model()->index(row - 1, col - 1));
        r.translate(view.viewport()->pos());
    } else if (row == 0 && col >= 1 && col < ColCount()) {
        const QHeaderView* header = view.horizontalHeader();
        r = QRect(header->sectionViewportPosition(col - 1), 0, header->sectionSize(col - 1),
                  header->height())
                .translated(header->pos());
    } else if (col == 0 && row >= 1 && row < RowCount()) {
        const QHeaderView* header = view.verticalHeader();
        r = QRect(0, header->sectionViewportPosition(row - 1), header->width(),
                  header->sectionSize(row - 1))
                .translated(header->pos());
    }
    r = r.intersected(view.rect());
    if (r.isEmpty())
        return {};
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

int TStringGrid::VisibleColCount() const {
    return Grid().VisibleCells(Qt::Horizontal);
}
int TStringGrid::VisibleRowCount() const {
    return Grid().VisibleCells(Qt::Vertical);
}
