// The graph view: numbered squares on a circle and the edges between their centres.
#include "Unit1.h"

#include "graph.h"
#include "graph_picture.h"

#include <string>

namespace {

// Where the squares and lines of the current graph go in the drawing area as it is now.
GraphLayout CurrentLayout() {
    const int n = CurrentMatrix != nullptr ? CurrentMatrix->get_vertex_count() : 0;
    return GraphLayout(Form1->Panel1->Width(), Form1->Panel1->Height(), n);
}

// Calls line(i, j) for every edge i < j of the current graph, by i, then by j.
template <class LineFn> void ForEachEdge(LineFn&& line) {
    if (CurrentGraph != nullptr) {
        // A graph from a file has a nonzero cell (i, j), i < j, exactly where its lists join i
        // and j, and list i is ascending: the same lines in the same order, without reading the
        // N * N / 2 cells of a sparse matrix.
        const CONNECTIVITY_LISTS& lists = CurrentGraph->stored_lists();
        const int n = CurrentMatrix->get_vertex_count();
        for (int i = 0; i < n - 1; ++i) {
            for (const int j : lists.stored(i)) {
                if (j > i)
                    line(i, j);
            }
        }
    } else if (CurrentMatrix != nullptr) {
        for_each_picture_edge(*CurrentMatrix, line);
    }
}

} // namespace

void ForEachCurrentEdge(const PictureEdgeVisitor& line) {
    ForEachEdge(line);
}

void CreateVertexPanels() {
    SquaresReplacedForScreenReaders();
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
        square->SetCaption(std::to_string(i + 1));
        square->SetColor(ColorFromRGB(PictureUnvisited));
        square->SetEnabled(true);
        square->SetVisible(true);
    }
}

void TForm1::PaintBox1Paint(TObject*) {
    TCanvas* canvas = PaintBox1->Canvas();
    canvas->Pen()->SetColor(ColorFromRGB(PictureLineColour));
    canvas->Pen()->SetWidth(PictureLineWidth);
    if (CurrentMatrix == nullptr)
        return;
    const GraphLayout layout = CurrentLayout();
    const int n = layout.vertex_count();
    const auto draw_edge = [&](int i, int j) {
        const PicturePoint from = layout.vertex_point(i);
        const PicturePoint to = layout.vertex_point(j);
        canvas->MoveTo(from.x, from.y);
        canvas->LineTo(to.x, to.y);
    };
    ForEachEdge(draw_edge);
    for (int j = 0; j < n; ++j)
        VertexPanels[static_cast<std::size_t>(j)]->Repaint();
}

void RepaintGraph() {
    Form1->PaintBox1->Repaint();
}
