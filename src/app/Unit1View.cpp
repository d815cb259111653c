// The graph view: numbered squares on a circle and the edges between their centres.
#include "Unit1View.h"

#include "Unit1.h"

#include "progress_form.h"

#include "graph.h"
#include "square_look.h"
#include "vertex_caption.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Where the squares and lines of the current graph go in the drawing area as it is now.
GraphLayout CurrentLayout() {
    const int n = CurrentMatrix != nullptr ? CurrentMatrix->get_vertex_count() : 0;
    return GraphLayout(Form1->Panel1->Width(), Form1->Panel1->Height(), n);
}

// Calls line(i, j) for every line i < j of the current graph, row by row, and row_done(i) once row
// i is through; then line(i, i) for every loop.
template <class LineFn, class RowFn> void ForEachEdge(LineFn&& line, RowFn&& row_done) {
    visit_picture_edges([](auto&& edge, auto&& row) { ShownGraph.for_each_edge(edge, row); }, line,
                        row_done);
}

// The ring of the loop of vertex i, as lines on `canvas`.
void DrawLoop(TCanvas& canvas, const GraphLayout& layout, int i) {
    for_each_loop_segment(layout, i, [&canvas](PicturePoint from, PicturePoint to) {
        canvas.MoveTo(from.x, from.y);
        canvas.LineTo(to.x, to.y);
    });
}

// The edges drawn afresh with the count of the lines on each pixel. A large graph takes seconds for
// that, and shows its progress.
void CountCurrentLines() {
    std::optional<TProgressForm> own_progress;
    if (TProgressForm::Current() == nullptr)
        own_progress.emplace();
    TProgressForm::Current()->SetStep("Рисование рёбер…", false);
    Form1->PaintBox1->CountLines();
}

// Tells the work going on that row i of n is through: row i holds n - 1 - i of the pairs, so the
// share done grows as the rows shorten.
void ReportRowDone(int i, int n) {
    if (n < 2)
        return;
    const double pairs = static_cast<double>(n) * (n - 1) / 2;
    const double rows = i + 1.0;
    TProgressForm::Report((rows * (n - 1) - rows * i / 2) / pairs);
}

} // namespace

void ForEachCurrentEdge(const PictureEdgeVisitor& line) {
    const int n = CurrentMatrix != nullptr ? CurrentMatrix->get_vertex_count() : 0;
    ForEachEdge(line, [n](int i) { ReportRowDone(i, n); });
}

void CreateVertexPanels() {
    const GraphLayout layout = CurrentLayout();
    const int n = layout.vertex_count();
    if (n <= 0)
        return;
    for (int i = 0; i < n; ++i) {
        const PictureRect place = layout.square(i);
        VertexPanels[static_cast<std::size_t>(i)] = std::make_unique<TPanel>(nullptr);
        TPanel* square = VertexPanels[static_cast<std::size_t>(i)].get();
        square->SetParent(Form1->Panel1);
        square->SetTop(place.top);
        square->SetLeft(place.left);
        square->Show();
        square->Repaint();
        square->SetWidth(place.width);
        square->SetHeight(place.height);
        square->SetBevelInner(TBevelCut::bvRaised);
        square->SetBevelOuter(TBevelCut::bvLowered);
        square->SetBevelWidth(1);
        // A name that does not fit its square shows whole in its tool tip.
        square->SetCaption(square_caption(ShownGraph.names, i));
        if (ShownGraph.names.named())
            square->SetHint(ShownGraph.names.name(i));
        ColourSquare(*square, SquareFill{});
        square->SetEnabled(true);
        square->SetVisible(true);
    }
}

void ColourSquare(TPanel& square, const SquareFill& fill) {
    ColourSquare(square, ColorFromRGB(fill_colour(fill)));
}

void ColourSquare(TPanel& square, TColor colour) {
    // Many squares share a few fills: the last fill's look is kept.
    static TColor last_fill = clNone;
    static SquareLook look;
    if (colour != last_fill) {
        last_fill = colour;
        look = square_look(ColorToRGB(colour));
    }
    square.SetColor(colour);
    square.SetBevelColors({ColorFromRGB(look.bevel_light), ColorFromRGB(look.bevel_shadow)});
    square.SetFontColor(ColorFromRGB(look.caption));
}

void TForm1::PaintBox1Paint(TObject*) {
    TCanvas* canvas = PaintBox1->Canvas();
    canvas->Pen()->SetColor(ColorFromRGB(PictureLineColour));
    canvas->Pen()->SetWidth(PictureLineWidth);
    if (CurrentMatrix == nullptr)
        return;
    const GraphLayout layout = CurrentLayout();
    const int n = layout.vertex_count();
    // The vertex points of this paint, each worked out once instead of once for every edge that
    // ends there; without room for them, once for every edge.
    std::vector<PicturePoint> points;
    try {
        points.reserve(static_cast<std::size_t>(std::max(n, 0)));
        for (int i = 0; i < n; ++i)
            points.push_back(layout.vertex_point(i));
    } catch (const std::bad_alloc&) {
        points.clear();
    }
    const bool kept = points.size() == static_cast<std::size_t>(std::max(n, 0));
    const auto point = [&](int i) {
        return kept ? points[static_cast<std::size_t>(i)] : layout.vertex_point(i);
    };
    const auto draw_edge = [&](int i, int j) {
        if (i == j) {
            DrawLoop(*canvas, layout, i);
            return;
        }
        const PicturePoint from = point(i);
        const PicturePoint to = point(j);
        canvas->MoveTo(from.x, from.y);
        canvas->LineTo(to.x, to.y);
    };
    ForEachEdge(draw_edge, [n](int i) { ReportRowDone(i, n); });
    for (int j = 0; j < n; ++j)
        VertexPanels[static_cast<std::size_t>(j)]->Repaint();
}

void RepaintGraph() {
    if (TProgressForm* progress = TProgressForm::Current())
        progress->SetStep("Рисование рёбер…", false);
    Form1->PaintBox1->Repaint();
}

void RedrawEdge(int i, int j) {
    if (CurrentMatrix == nullptr)
        return;
    const int n = CurrentMatrix->get_vertex_count();
    if (i < 0 || j < 0 || i >= n || j >= n)
        return;
    // A line is drawn from its lower vertex, as a full drawing draws it: from the other end some of
    // its pixels would differ.
    if (i > j)
        std::swap(i, j);
    TPaintBox* box = Form1->PaintBox1;
    TCanvas* canvas = box->Canvas();
    canvas->Pen()->SetColor(ColorFromRGB(PictureLineColour));
    canvas->Pen()->SetWidth(PictureLineWidth);
    const GraphLayout layout = CurrentLayout();
    if (CurrentMatrix->cell(i, j) != 0) {
        // Drawn outside a paint, a line lands in the kept picture and has its pixels shown again,
        // the squares over them included. A line added needs no counts: the pixels it covers are
        // covered, whatever else covers them.
        if (i == j) {
            DrawLoop(*canvas, layout, i);
        } else {
            const PicturePoint from = layout.vertex_point(i);
            const PicturePoint to = layout.vertex_point(j);
            canvas->MoveTo(from.x, from.y);
            canvas->LineTo(to.x, to.y);
        }
        return;
    }
    if (!box->CountsLines()) {
        // The first line taken away since the edges were last drawn afresh: they are drawn again,
        // without it, and counted from now on. Without memory for the counts every such edit
        // draws them afresh.
        CountCurrentLines();
        return;
    }
    bool taken = true;
    if (i == j) {
        for_each_loop_segment(layout, i, [&](PicturePoint from, PicturePoint to) {
            canvas->MoveTo(from.x, from.y);
            taken = canvas->TakeBackLineTo(to.x, to.y) && taken;
        });
    } else {
        const PicturePoint from = layout.vertex_point(i);
        const PicturePoint to = layout.vertex_point(j);
        canvas->MoveTo(from.x, from.y);
        taken = canvas->TakeBackLineTo(to.x, to.y);
    }
    // The counts could not tell (more lines on one pixel than they hold): drawn afresh.
    if (!taken)
        CountCurrentLines();
}

void FollowEdgeEdits(bool on) {
    TPaintBox* box = Form1->PaintBox1;
    box->KeepCountingLines(on);
    if (on && CurrentMatrix != nullptr && !box->CountsLines())
        CountCurrentLines();
}

int SquareAt(int x, int y) {
    // The square added last is drawn over the others.
    for (std::size_t k = VertexPanels.size(); k-- > 0;) {
        const TRect r = VertexPanels[k]->BoundsRect();
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
            return static_cast<int>(k);
    }
    return -1;
}
