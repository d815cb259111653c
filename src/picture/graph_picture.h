#pragma once

// The picture of a graph as the program draws it: numbered squares on a circle around the centre
// of the drawing area, the edges as black lines between their centres, each square with its fill
// and its caption. The window paints from this description, the picture files are written from
// it, and the trace command puts it into its SVG files and worksheets, so all of them agree.

#include "connectivity_matrix.h"
#include "vertex_names.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A colour of the picture as 0xRRGGBB.
using PictureColour = std::uint32_t;

// The colours of the picture that do not depend on the search.
constexpr PictureColour PictureBackground = 0xFFFFFF; // the face of the drawing area
constexpr PictureColour PictureBevelLight = 0xFFFFFF;
constexpr PictureColour PictureBevelShadow = 0xA0A0A0;
constexpr PictureColour PictureLineColour = 0x000000;
// The fills of an unvisited vertex and of a vertex on the stack.
constexpr PictureColour PictureUnvisited = 0x00FF00;
constexpr PictureColour PictureOnStack = 0xFF0000;

// The laid-out size of the drawing area.
constexpr int PictureDefaultWidth = 545;
constexpr int PictureDefaultHeight = 513;

constexpr double PictureRadius = 200;
constexpr int PictureSquareSide = 30;
constexpr int PictureLineWidth = 3;
// A loop is a small ring of lines just outside its square, on the side away from the circle's
// centre: PictureLoopPoints points round a centre PictureLoopReach pixels beyond the vertex point,
// PictureLoopRadius pixels from it. The ring's inner side runs under the square, which covers
// it, so the ring shows as a small closed curve hanging on the square.
constexpr double PictureLoopRadius = 8;
constexpr double PictureLoopReach = 20;
constexpr int PictureLoopPoints = 16;
// The captions' font: its pixel height and the families tried in this order.
constexpr int PictureCaptionPixels = 11;
constexpr const char* PictureCaptionFamilies = "Liberation Sans, Arimo, DejaVu Sans, sans-serif";
// The baseline of a caption below the top of its square: the line of text centred in the square.
constexpr int PictureCaptionBaseline = 19;

struct PicturePoint {
    int x = 0;
    int y = 0;
    bool operator==(const PicturePoint&) const = default;
};

struct PictureRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PictureRect&) const = default;
};

// Where everything goes in a drawing area of width x height pixels for a graph of n vertices. The
// vertex points and the squares are computed in floating point and truncated toward zero, in the
// order the view has always used, so that they land on the same pixels.
class GraphLayout {
public:
    GraphLayout(int width, int height, int vertex_count);

    int width() const { return width_; }
    int height() const { return height_; }
    int vertex_count() const { return vertex_count_; }

    // The end of every line at vertex i: the centre of its square.
    PicturePoint vertex_point(int i) const;
    // The square of vertex i, 30 x 30 pixels, its centre at the vertex point.
    PictureRect square(int i) const;
    // The same square made `scale` times as large round its centre, as the squares are on paper.
    PictureRect square(int i, double scale) const;
    // Point k (0 <= k < PictureLoopPoints) of the ring that draws the loop of vertex i: a line
    // joins each point to the next, and the last to the first. Where the squares are drawn
    // `scale` times their size round the same centres (on paper), the ring is as well.
    PicturePoint loop_point(int i, int k, double scale = 1) const;
    // The part of the area that a graph of any number of vertices can take in it: every square on
    // the circle, the lines between them and the rings of their loops, whatever their lines' width.
    PictureRect reach() const;

private:
    double angle(int i) const;

    int width_;
    int height_;
    int vertex_count_;
    int cx_;
    int cy_;
};

// Calls segment(from, to) for each line of the ring that draws the loop of vertex i, in turn; with
// the squares drawn `scale` times their size, the ring is as well.
template <class SegmentFn>
void for_each_loop_segment(const GraphLayout& layout, int i, SegmentFn&& segment,
                           double scale = 1) {
    PicturePoint from = layout.loop_point(i, PictureLoopPoints - 1, scale);
    for (int k = 0; k < PictureLoopPoints; ++k) {
        const PicturePoint to = layout.loop_point(i, k, scale);
        segment(from, to);
        from = to;
    }
}

// The edges of a picture, told one by one: a source calls the visitor with (i, j), i < j, for
// every edge that is a line, and with (i, i) for every loop, in the order they are drawn.
using PictureEdgeVisitor = std::function<void(int, int)>;
using PictureEdgeSource = std::function<void(const PictureEdgeVisitor&)>;

// The edges of a graph that `walk` gives row by row with each loop in its row (as
// for_each_matrix_edge and the shown graph walk them: walk(line, row_done)), told to `visit` in the
// order a picture draws them: every line as the walk gives it, then every loop; row_done(i) hears
// each row's end.
template <class Walk, class Visit, class RowFn>
void visit_picture_edges(Walk&& walk, Visit&& visit, RowFn&& row_done) {
    std::vector<int> loops;
    walk(
        [&](int i, int j) {
            if (i == j)
                loops.push_back(i);
            else
                visit(i, j);
        },
        row_done);
    for (const int i : loops)
        visit(i, i);
}

// The edges of `matrix` as a source, in that order; the matrix must outlive it.
PictureEdgeSource matrix_edges(CONNECTIVITY_MATRIX& matrix);

// The picture of one moment: the layout, every square's fill and what the vertices are called. The
// caption of square i is the number i + 1, or in a graph with names its name as it fits the square
// (vertex_caption.h), drawn in black or white, whichever reads better on the fill
// (ReadableCaptionColour).
struct GraphPicture {
    GraphLayout layout;
    std::vector<PictureColour> fills;
    VertexNames names;

    std::string caption(int i) const;

    GraphPicture(int width, int height, int vertex_count)
        : layout(width, height, vertex_count),
          fills(static_cast<std::size_t>(vertex_count < 0 ? 0 : vertex_count), PictureUnvisited) {}
};

// The captions' pixel height, and their baseline below the top of their square, where the squares
// are drawn `scale` times their size.
int caption_pixels(double scale);
int caption_baseline(double scale);

// A colour as CSS and SVG write it: "#rrggbb".
std::string colour_text(PictureColour colour);
