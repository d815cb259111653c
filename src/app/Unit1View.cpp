// The graph view: numbered squares on a circle and the edges between their centres.
#include "Unit1.h"

#include "graph.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Radius = 200;
constexpr int SquareSide = 30;
constexpr int HalfSquare = 15;

struct Centre {
    int cx;
    int cy;
};

// The centre of the drawing area, halved with integer division.
Centre DrawingCentre() {
    return {Form1->Panel1->Width() / 2, Form1->Panel1->Height() / 2};
}

double Angle(int i, int n) {
    return static_cast<double>(i) / n * 2 * Pi;
}

// The vertex point of vertex i of n, truncated toward zero to whole pixels.
int VertexX(int i, int n, Centre c) {
    return static_cast<int>(c.cx + Radius * std::sin(Angle(i, n)));
}
int VertexY(int i, int n, Centre c) {
    return static_cast<int>(c.cy - Radius * std::cos(Angle(i, n)));
}

} // namespace

void CreateVertexPanels() {
    const Centre c = DrawingCentre();
    const int n = CurrentMatrix->get_vertex_count();
    if (n <= 0)
        return;
    for (int i = 0; i < n; ++i) {
        const double theta = Angle(i, n);
        VertexPanels[static_cast<std::size_t>(i)] = std::make_unique<TPanel>(nullptr);
        TPanel* square = VertexPanels[static_cast<std::size_t>(i)].get();
        square->SetParent(Form1->Panel1);
        square->SetTop(static_cast<int>(c.cy - Radius * std::cos(theta) - HalfSquare));
        square->SetLeft(static_cast<int>(Radius * std::sin(theta) + c.cx - HalfSquare));
        square->Show();
        square->Repaint();
        square->SetWidth(SquareSide);
        square->SetHeight(SquareSide);
        square->SetBevelInner(TBevelCut::bvRaised);
        square->SetBevelOuter(TBevelCut::bvLowered);
        square->SetBevelWidth(1);
        square->SetCaption(std::to_string(i + 1));
        square->SetColor(clLime);
        square->SetEnabled(true);
        square->SetVisible(true);
    }
}

void TForm1::PaintBox1Paint(TObject*) {
    TCanvas* canvas = PaintBox1->Canvas();
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetWidth(3);
    const Centre c = DrawingCentre();
    if (CurrentMatrix == nullptr)
        return;
    const int n = CurrentMatrix->get_vertex_count();
    // The vertex points of this paint, each worked out once by the same formulas instead of once
    // for every edge that ends there; without room for them, once for every edge.
    std::vector<int> xs;
    std::vector<int> ys;
    try {
        xs.resize(static_cast<std::size_t>(std::max(n, 0)));
        ys.resize(xs.size());
    } catch (const std::bad_alloc&) {
        xs.clear();
        ys.clear();
    }
    const bool kept = !ys.empty();
    for (int i = 0; kept && i < n; ++i) {
        xs[static_cast<std::size_t>(i)] = VertexX(i, n, c);
        ys[static_cast<std::size_t>(i)] = VertexY(i, n, c);
    }
    const auto x_of = [&](int i) {
        return kept ? xs[static_cast<std::size_t>(i)] : VertexX(i, n, c);
    };
    const auto y_of = [&](int i) {
        return kept ? ys[static_cast<std::size_t>(i)] : VertexY(i, n, c);
    };
    const auto draw_edge = [&](int i, int j) {
        canvas->MoveTo(x_of(i), y_of(i));
        canvas->LineTo(x_of(j), y_of(j));
    };
    if (CurrentGraph != nullptr) {
        // A graph from a file has a nonzero cell (i, j), i < j, exactly where its lists join i
        // and j, and list i is ascending: the same lines in the same order, without reading the
        // N * N / 2 cells of a sparse matrix.
        const CONNECTIVITY_LISTS& lists = CurrentGraph->stored_lists();
        for (int i = 0; i < n - 1; ++i) {
            for (const int j : lists.stored(i)) {
                if (j > i)
                    draw_edge(i, j);
            }
            TProgressForm::Report(static_cast<double>(i) / n);
        }
    } else {
        // Row i holds n - 1 - i of the pairs: the share done grows as the rows shorten.
        const double pairs = static_cast<double>(n) * (n - 1) / 2;
        double done = 0;
        for (int i = 0; i < n - 1; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (CurrentMatrix->cell(i, j) != 0)
                    draw_edge(i, j);
            }
            done += n - 1 - i;
            TProgressForm::Report(done / pairs);
        }
    }
    for (int j = 0; j < n; ++j)
        VertexPanels[static_cast<std::size_t>(j)]->Repaint();
}

void RepaintGraph() {
    if (TProgressForm* progress = TProgressForm::Current())
        progress->SetStep("Рисование рёбер…", false);
    Form1->PaintBox1->Repaint();
}
