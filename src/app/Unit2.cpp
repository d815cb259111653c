#include "Unit2.h"

#include "Unit1.h"
#include "Unit1Clicks.h"
#include "Unit1Edit.h"
#include "WindowNotices.h"
#include "window_placement.h"

#include "connectivity_matrix.h"
#include "vertex_names.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

TForm2* Form2 = nullptr;

namespace {

// The client area's width that shows the window's title whole in the title bar the window manager
// gives it (or, before it is framed, the main window's); 0 without a title bar.
int TitleClientWidth(const TForm2& window) {
    const TFrameWidths frame = FrameOrMainWindows(window);
    return std::max(0, TitleBarWidth(window, frame.Top) - frame.Left - frame.Right);
}

} // namespace

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Матрица смежности");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(0);
    SetBounds(0, 0, 306, 306);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});

    StringGrid1 = new TStringGrid(this);
    StringGrid1->SetParent(this);
    StringGrid1->SetBounds(8, 8, 290, 290);
    StringGrid1->SetColCount(11);
    StringGrid1->SetRowCount(11);
    StringGrid1->SetDefaultColWidth(25);
    StringGrid1->SetDefaultRowHeight(25);
    StringGrid1->SetTabOrder(0);

    // While the graph is edited by hand, a double click on a cell or Space on the current cell
    // joins its row's and its column's vertices, or takes their edge away.
    StringGrid1->OnDblClick = [this](TObject*) { ToggleCellEdge(); };
    StringGrid1->OnKeyDown = [this](TObject*, int& key, unsigned shift) {
        if (key == VK_SPACE && shift == ssNone && EditingByHand()) {
            ToggleCellEdge();
            key = 0;
        }
    };

    // Framed, the window is made wide enough for its title, should it not be.
    OnFramed = [this](TObject*) {
        const int least = std::min(TitleClientWidth(*this), ClientRoom(*this).Width());
        if (Width() < least)
            SetBounds(Left(), Top(), least, Height());
    };

    // The teacher's shortcuts act here as in the main window; the arrow keys move the grid's cell.
    if (Form1 != nullptr)
        Form1->PopupMenu1->ShortCutsIn(this);

    // The grid reads the matrix as it shows it: it lets go of it before the graph goes.
    listening_.Keep(GraphGoing().Listen([this] { EmptyMatrixGrid(this); }));
    listening_.Keep(GraphReplaced().Listen([this](const GraphReplacement& replacement) {
        switch (replacement.change) {
        case GraphChange::None:
            EmptyMatrixGrid(this);
            Hide();
            return;
        case GraphChange::Edited:
            if (replacement.EdgeOnly()) {
                ShowChangedMatrixCell(this, replacement.edge_u, replacement.edge_v);
                return;
            }
            FillMatrixGrid(this, *CurrentMatrix, ShownGraph.names);
            return;
        case GraphChange::New:
            break;
        }
        FillMatrixGrid(this, *CurrentMatrix, ShownGraph.names);
        // In front, but the keyboard stays where the teacher was: the next step is one key away.
        ShowInactive();
    }));
}

TForm2::~TForm2() {
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::ToggleCellEdge() {
    // The fixed row and column name the vertices; only a cell of the matrix is an edge.
    const int col = StringGrid1->Col();
    const int row = StringGrid1->Row();
    if (!EditingByHand() || col < 1 || row < 1)
        return;
    DropSquareChoice();
    ToggleEdgeByHand(col - 1, row - 1);
}

namespace {

// The columns as laid out, and as wide as the widest name with room round it, up to a limit past
// which a name is cut.
constexpr int MatrixColumnWidth = 25;
constexpr int NamedColumnPadding = 8;
constexpr int NamedColumnWidthLimit = 90;

// The decimal form of an int, with a minus sign if it is negative and without leading zeros.
class Decimal {
public:
    explicit Decimal(int value)
        : end_(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr) {}
    operator std::string_view() const {
        return {digits_, static_cast<std::size_t>(end_ - digits_)};
    }

private:
    char digits_[12];
    char* end_;
};

} // namespace

void FillMatrixGrid(TForm2* window, CONNECTIVITY_MATRIX& matrix) {
    FillMatrixGrid(window, matrix, VertexNames());
}

void FillMatrixGrid(TForm2* window, CONNECTIVITY_MATRIX& matrix, const VertexNames& names) {
    TStringGrid* grid = window->StringGrid1;
    const int n = matrix.get_vertex_count();
    // Every cell (c, r) shows the matrix's cell (c - 1, r - 1), read from the matrix whenever the
    // grid draws or gives the cell: the grid keeps no copy of the N * N cells, and only the cells
    // in sight are ever read. Set before the grid takes its new size, so that no cells of its own
    // are made for it; the matrix outlives what the grid shows of it, as the grid is emptied
    // before a graph is disposed of.
    grid->SetCellSource([&matrix](int c, int r) {
        return std::string(static_cast<std::string_view>(Decimal(matrix.cell(c - 1, r - 1))));
    });
    // The column and the row count at once.
    grid->SetColRowCount(n + 1, n + 1);
    // Names widen the columns to the widest of them, up to a few letters more than a number.
    int column = MatrixColumnWidth;
    if (names.named()) {
        for (int k = 1; k <= n; ++k) {
            const std::string name = names.name(k - 1);
            grid->SetCells(0, k, name);
            grid->SetCells(k, 0, name);
            if (column < NamedColumnWidthLimit)
                column = std::min(NamedColumnWidthLimit,
                                  std::max(column, grid->TextWidth(name) + NamedColumnPadding));
        }
    } else {
        for (int k = 1; k <= n; ++k) {
            grid->SetCells(0, k, Decimal(k));
            grid->SetCells(k, 0, Decimal(k));
        }
    }
    // The grid fits its cells and the window its grid, or its title where that is wider; a matrix
    // too large for the screen keeps the window on the screen, and the grid scrolls. The sizes are
    // worked out first and set once: every size a shown grid takes costs a layout of its view.
    grid->SetDefaultColWidth(column);
    const TRect room = ClientRoom(*window);
    const int grid_width = std::min((column + 1) * grid->ColCount() + 4, room.Width() - 16);
    const int grid_height = std::min(26 * grid->RowCount() + 4, room.Height() - 16);
    grid->SetBounds(grid->Left(), grid->Top(), grid_width, grid_height);
    window->SetBounds(window->Left(), window->Top(),
                      std::min(std::max(grid_width + 16, TitleClientWidth(*window)), room.Width()),
                      grid_height + 16);
    // Grown past the screen's edge from where it stands: it moves back onto the screen.
    window->KeepOnScreen();
}

void ShowChangedMatrixCell(TForm2* window, int i, int j) {
    // The grid reads the matrix as it draws: the cells need only be drawn again.
    window->StringGrid1->CellChanged(i + 1, j + 1);
    window->StringGrid1->CellChanged(j + 1, i + 1);
}

void EmptyMatrixGrid(TForm2* window) {
    // Made small first, so that taking back the source costs nothing.
    window->StringGrid1->SetColRowCount(1, 1);
    window->StringGrid1->SetCellSource(nullptr);
}
