/*
 * Places a graph's vertices on a circle in pixels and supplies the caption sizes, colour text and
 * edges that go with them. GraphLayout fixes the centre once, and squares, line ends and loop
 * rings all start from the same angle per vertex, so they stay aligned. A scale enlarges squares,
 * rings and captions, but not the circle.
 */
#include "graph_picture.h"

#include "vertex_caption.h"

#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int HalfSquare = PictureSquareSide / 2;

} // namespace

GraphLayout::GraphLayout(int width, int height, int vertex_count)
    : width_(width), height_(height), vertex_count_(vertex_count < 0 ? 0 : vertex_count),
      cx_(width / 2), cy_(height / 2) {}

double GraphLayout::angle(int i) const {
    // The cast keeps the fraction: vertex 1 of 4 gets a quarter turn, clockwise from the top. The
    // count must not be zero here.
    return static_cast<double>(i) / vertex_count_ * 2 * Pi;
}

PicturePoint GraphLayout::vertex_point(int i) const {
    const double theta = angle(i);
    return {static_cast<int>(cx_ + PictureRadius * std::sin(theta)),
            static_cast<int>(cy_ - PictureRadius * std::cos(theta))};
}

// Left of zero this differs from vertex_point less 15: 10.5 - 15 truncates to -4, while 10 - 15 is
// -5.
PictureRect GraphLayout::square(int i) const {
    const double theta = angle(i);
    // The half side is taken off before the truncation.
    return {static_cast<int>(PictureRadius * std::sin(theta) + cx_ - HalfSquare),
            static_cast<int>(cy_ - PictureRadius * std::cos(theta) - HalfSquare), PictureSquareSide,
            PictureSquareSide};
}

PictureRect GraphLayout::square(int i, double scale) const {
    const PictureRect r = square(i);
    if (scale == 1)
        return r;
    const int side = static_cast<int>(std::lround(r.width * scale));
    // At scale 1.5 the side is 45, so a left of 257 becomes 257 + 15 - 22 = 250.
    return {r.left + r.width / 2 - side / 2, r.top + r.height / 2 - side / 2, side, side};
}

PicturePoint GraphLayout::loop_point(int i, int k, double scale) const {
    const double theta = angle(i);
    // Outward from the circle's centre through the vertex point, then round the ring.
    const double out_x = std::sin(theta);
    const double out_y = -std::cos(theta);
    const double phi = static_cast<double>(k) / PictureLoopPoints * 2 * Pi;
    const double reach = PictureRadius + PictureLoopReach * scale;
    const double radius = PictureLoopRadius * scale;
    return {static_cast<int>(cx_ + reach * out_x + radius * std::cos(phi)),
            static_cast<int>(cy_ + reach * out_y + radius * std::sin(phi))};
}

PictureRect GraphLayout::reach() const {
    // A ring lies farthest out, its far side PictureLoopReach + PictureLoopRadius beyond the
    // circle; half a line's width and a pixel of truncation lie beyond that.
    const int reach =
        static_cast<int>(PictureRadius + PictureLoopReach + PictureLoopRadius) + PictureLineWidth;
    // The reach is 231 and the side 463, the extra pixel being the centre's own.
    return {cx_ - reach, cy_ - reach, 2 * reach + 1, 2 * reach + 1};
}

int caption_pixels(double scale) {
    return static_cast<int>(std::lround(PictureCaptionPixels * scale));
}

int caption_baseline(double scale) {
    return static_cast<int>(std::lround(PictureCaptionBaseline * scale));
}

std::string colour_text(PictureColour colour) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text = "#";
    // Six fixed digits keep leading zeros, and bits above the low 24 are dropped.
    for (int shift = 20; shift >= 0; shift -= 4)
        text += Digits[(colour >> shift) & 0xF];
    return text;
}

PictureEdgeSource matrix_edges(CONNECTIVITY_MATRIX& matrix) {
    // The matrix is walked anew on each call of the source, not here.
    return [&matrix](const PictureEdgeVisitor& line) {
        visit_picture_edges(
            [&matrix](auto&& edge, auto&& row_done) {
                for_each_matrix_edge(matrix, edge, row_done);
            },
            line, [](int) {});
    };
}

std::string GraphPicture::caption(int i) const {
    return square_caption(names, i);
}
