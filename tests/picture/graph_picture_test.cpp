// The picture's description without a window: where the squares and lines go and the SVG it writes.
#include "graph_picture.h"
#include "svg_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

// The vertex point of vertex i of n in an area of w x h, computed here from the circle's
// definition: radius 200 around the centre (w / 2, h / 2), vertex 1 straight above it, the others
// clockwise at equal angles, each coordinate truncated toward zero.
PicturePoint Expected(int i, int n, int w, int h) {
    const double theta = 2 * 3.141592653589793 * i / n;
    return {static_cast<int>(w / 2 + 200 * std::sin(theta)),
            static_cast<int>(h / 2 - 200 * std::cos(theta))};
}

} // namespace

TEST(GraphLayout, SquaresSitOnTheCircleAroundTheirVertexPoints) {
    struct Square {
        int n, i, left, top;
    };
    // The laid-out area of 545 x 513: the centre is (272, 256).
    for (const Square& s : {Square{1, 0, 257, 41}, Square{2, 1, 257, 441}, Square{8, 1, 398, 99},
                            Square{8, 4, 257, 441}, Square{8, 6, 57, 241}}) {
        const GraphLayout layout(545, 513, s.n);
        EXPECT_EQ(layout.square(s.i), (PictureRect{s.left, s.top, 30, 30})) << s.n << " " << s.i;
    }
    for (const int n : {1, 2, 3, 7, 8, 12, 120, 1000}) {
        const GraphLayout layout(545, 513, n);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(std::to_string(i) + " of " + std::to_string(n));
            const PicturePoint p = layout.vertex_point(i);
            const PicturePoint e = Expected(i, n, 545, 513);
            // Within rounding of the order of evaluation, and the square's centre is the point.
            EXPECT_LE(std::abs(p.x - e.x) + std::abs(p.y - e.y), 1);
            const PictureRect r = layout.square(i);
            EXPECT_EQ(r.left + 15, p.x);
            EXPECT_EQ(r.top + 15, p.y);
        }
    }
}

TEST(GraphLayout, EdgesComeOnceInTheViewsOrderAndLoopsAfterTheLines) {
    CONNECTIVITY_MATRIX matrix(4);
    matrix.cell(3, 1) = 1;
    matrix.cell(0, 2) = 7;
    matrix.cell(2, 2) = 1;
    matrix.cell(1, 0) = 1;
    std::vector<std::pair<int, int>> lines;
    matrix_edges(matrix)([&](int i, int j) { lines.emplace_back(i, j); });
    EXPECT_EQ(lines, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 3}, {2, 2}}));
}

TEST(SvgPicture, DrawsLinesThroughPixelCentresThenBevelledSquaresWithReadableCaptions) {
    CONNECTIVITY_MATRIX matrix(2);
    matrix.cell(0, 1) = 1;
    GraphPicture picture(545, 513, 2);
    picture.fills[1] = 0x0000FF;
    TextSink out;
    write_svg(picture, matrix_edges(matrix), out, "a\"b");
    const std::string& svg = out.text();
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"a&quot;b\" width=\"545\" "
                        "height=\"513\" viewBox=\"0 0 545 513\">",
                        0),
              0u);
    // The line from (272, 56) to (272, 456), through the centres of those pixels.
    EXPECT_NE(svg.find("<line x1=\"272.5\" y1=\"56.5\" x2=\"272.5\" y2=\"456.5\"/>"),
              std::string::npos);
    // The squares come after the line, so they lie over its ends.
    const std::size_t square = svg.find("<rect x=\"257\" y=\"41\" width=\"30\" height=\"30\" "
                                        "fill=\"#00ff00\"/>");
    ASSERT_NE(square, std::string::npos);
    EXPECT_GT(square, svg.find("<line"));
    // A lowered outer bevel: shadow at the left and top, light at the right and bottom.
    EXPECT_NE(svg.find("<path fill=\"#a0a0a0\" d=\"M257 41h1v30h-1zM257 41h30v1h-30z\"/>"
                       "<path fill=\"#ffffff\" d=\"M286 41h1v30h-1zM257 70h30v1h-30z\"/>",
                       square),
              std::string::npos);
    EXPECT_NE(svg.find("fill=\"#000000\">1</text>"), std::string::npos);
    // White on the blue square, where black would hardly read.
    EXPECT_NE(svg.find("fill=\"#0000ff\"/>"), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#ffffff\">2</text>"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// For paper: no bevel of the drawing area (grey on two sides only), and the squares and their
// captions grown round the same centres, the lines still ending there.
TEST(SvgPicture, APaperLookGrowsTheSquaresRoundTheirCentresWithoutTheAreasBevel) {
    CONNECTIVITY_MATRIX matrix(2);
    matrix.cell(0, 1) = 1;
    const GraphPicture picture(545, 513, 2);
    TextSink screen;
    write_svg(picture, matrix_edges(matrix), screen);
    TextSink paper;
    write_svg(picture, matrix_edges(matrix), paper, {}, {.area_bevel = false, .square_scale = 2});
    const std::string area_bevel = "d=\"M0 0h1v513h-1zM0 0h545v1h-545z\"";
    EXPECT_NE(screen.text().find(area_bevel), std::string::npos);
    EXPECT_EQ(paper.text().find(area_bevel), std::string::npos);
    const std::string& svg = paper.text();
    EXPECT_NE(svg.find("<line x1=\"272.5\" y1=\"56.5\" x2=\"272.5\" y2=\"456.5\"/>"),
              std::string::npos);
    // Square 1, 30 pixels at (257, 41) on the screen, is 60 round the same centre (272, 56).
    EXPECT_NE(svg.find("<rect x=\"242\" y=\"26\" width=\"60\" height=\"60\" fill=\"#00ff00\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("font-size=\"22px\""), std::string::npos);
    EXPECT_NE(svg.find("<text x=\"272\" y=\"64\""), std::string::npos);
}

// A loop's ring lies round a point 20 pixels out from the vertex point, away from the circle's
// centre, 8 pixels from it: its far side clears the square, its near side runs under it.
TEST(GraphLayout, ALoopsRingHangsOnItsSquareAwayFromTheCentre) {
    for (const int n : {1, 3, 8, 1000}) {
        const GraphLayout layout(545, 513, n);
        for (int i = 0; i < n; i += 1 + n / 10) {
            SCOPED_TRACE(std::to_string(i) + " of " + std::to_string(n));
            const double theta = 2 * 3.141592653589793 * i / n;
            const double out_x = std::sin(theta), out_y = -std::cos(theta);
            const double rx = 272 + 220 * out_x, ry = 256 + 220 * out_y;
            const PictureRect square = layout.square(i);
            bool outside = false;
            for (int k = 0; k < PictureLoopPoints; ++k) {
                const PicturePoint p = layout.loop_point(i, k);
                // Whole pixels, each within one of the ring.
                EXPECT_NEAR(std::hypot(p.x - rx, p.y - ry), 8, 1.5) << k;
                outside = outside || p.x < square.left || p.x >= square.left + 30 ||
                          p.y < square.top || p.y >= square.top + 30;
            }
            EXPECT_TRUE(outside);
        }
    }
}

// The reach holds every pixel the drawing of a graph can take, with a line's width round the
// rings, and lies inside the laid-out drawing area: what lies beyond it stays blank.
TEST(GraphLayout, TheReachHoldsEverySquareAndRing) {
    constexpr int half_line = (PictureLineWidth + 1) / 2;
    for (const int n : {1, 2, 3, 5, 8, 13, 100, 1000}) {
        const GraphLayout layout(545, 513, n);
        const PictureRect reach = layout.reach();
        const auto inside = [&reach](int left, int top, int right, int bottom) {
            return left >= reach.left && top >= reach.top && right <= reach.left + reach.width &&
                   bottom <= reach.top + reach.height;
        };
        EXPECT_TRUE(reach.left >= 0 && reach.top >= 0 && reach.left + reach.width <= 545 &&
                    reach.top + reach.height <= 513);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(std::to_string(i) + " of " + std::to_string(n));
            const PictureRect square = layout.square(i);
            EXPECT_TRUE(inside(square.left, square.top, square.left + square.width,
                               square.top + square.height));
            for (int k = 0; k < PictureLoopPoints; ++k) {
                const PicturePoint p = layout.loop_point(i, k);
                EXPECT_TRUE(inside(p.x - half_line, p.y - half_line, p.x + half_line + 1,
                                   p.y + half_line + 1))
                    << k;
            }
        }
    }
}

// The loops come after the lines, each as a ring of its points through their pixels' centres,
// drawn with the lines' pen and not filled; the squares are drawn over them.
TEST(SvgPicture, DrawsLoopsAsRingsWithTheLinesPen) {
    CONNECTIVITY_MATRIX matrix(3);
    matrix.cell(0, 1) = 1;
    matrix.cell(2, 2) = 1;
    const GraphPicture picture(545, 513, 3);
    TextSink out;
    write_svg(picture, matrix_edges(matrix), out);
    const std::string& svg = out.text();
    std::string ring = "<polygon fill=\"none\" points=\"";
    for (int k = 0; k < PictureLoopPoints; ++k) {
        const PicturePoint p = picture.layout.loop_point(2, k);
        ring += (k > 0 ? " " : "") + std::to_string(p.x) + ".5," + std::to_string(p.y) + ".5";
    }
    ring += "\"/>";
    const std::size_t at = svg.find(ring);
    ASSERT_NE(at, std::string::npos) << svg;
    EXPECT_EQ(svg.find("<polygon", at + 1), std::string::npos);
    EXPECT_GT(at, svg.find("<line"));
    EXPECT_GT(at, svg.find("stroke=\"#000000\" stroke-width=\"3\""));
    EXPECT_LT(at, svg.find("</g>"));
    EXPECT_LT(at, svg.find("<rect x="));
}

// On paper the squares are grown round their centres, and a loop's ring with them: it still
// reaches beyond its square, on the side away from the centre.
TEST(SvgPicture, APaperLookGrowsTheLoopsRingsWithTheSquares) {
    const GraphLayout layout(545, 513, 4);
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        // Vertex 2 of 4, at three o'clock, its point at (472, 256): the square reaches 15 times
        // `scale` to the right of it.
        int furthest = 0;
        for (int k = 0; k < PictureLoopPoints; ++k) {
            const PicturePoint p = layout.loop_point(1, k, scale);
            furthest = std::max(furthest, p.x - 472);
            EXPECT_NEAR(p.y, 256, 8 * scale + 1);
        }
        EXPECT_NEAR(furthest, 28 * scale, 1);
        EXPECT_GT(furthest, 15 * scale + 6);
    }
    CONNECTIVITY_MATRIX matrix(4);
    matrix.cell(1, 1) = 1;
    TextSink paper;
    write_svg(GraphPicture(545, 513, 4), matrix_edges(matrix), paper, {},
              {.area_bevel = false, .square_scale = 2});
    const PicturePoint first = layout.loop_point(1, 0, 2);
    EXPECT_NE(paper.text().find("points=\"" + std::to_string(first.x) + ".5," +
                                std::to_string(first.y) + ".5 "),
              std::string::npos);
}

TEST(SvgPicture, EscapesWhatMarkupWouldRead) {
    std::string out;
    append_escaped(out, "<a href='x'>\"&\"</a> Граф");
    EXPECT_EQ(out, "&lt;a href=&#39;x&#39;&gt;&quot;&amp;&quot;&lt;/a&gt; Граф");
}
