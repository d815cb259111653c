// The line raster against the plain drawing it replaces: every line in turn on one thread, each
// step writing its whole run. The pictures must be the same pixel for pixel, for dense and sparse
// graphs at the screen ratios 1 and 2, lines far outside the image, colours over black and black
// over colours, whatever the number of threads.
#include "line_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Image {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}
};

// The drawing as it was: Bresenham along the longer axis, the whole run at every step, clipped to
// the image pixel by pixel.
void DrawPlainly(Image& image, const RasterLine& line) {
    int x = line.x1;
    int y = line.y1;
    const int dx = std::abs(line.x2 - x);
    const int dy = std::abs(line.y2 - y);
    const int sx = line.x2 >= x ? 1 : -1;
    const int sy = line.y2 >= y ? 1 : -1;
    const bool x_major = dx >= dy;
    const int major = x_major ? dx : dy;
    const int minor = x_major ? dy : dx;
    const auto plot = [&](int px, int py) {
        if (px >= 0 && px < image.width && py >= 0 && py < image.height)
            image.pixels[static_cast<std::size_t>(py) * image.width + px] = line.color;
    };
    int error = major / 2;
    for (int step = 0; step <= major; ++step) {
        for (int k = line.first; k < line.first + line.run; ++k) {
            if (x_major)
                plot(x, y + k);
            else
                plot(x + k, y);
        }
        error -= minor;
        if (error < 0) {
            error += major;
            if (x_major)
                y += sy;
            else
                x += sx;
        }
        if (x_major)
            x += sx;
        else
            y += sy;
    }
}

Image DrawWithRaster(int w, int h, const std::vector<RasterLine>& lines, int threads) {
    Image image(w, h);
    LineRaster raster(threads);
    raster.Start(image.pixels.data(), w, h, w);
    for (const RasterLine& line : lines)
        raster.Add(line);
    raster.Flush();
    return image;
}

// A layout coordinate in the pixels of a screen at `ratio`, as the paint box maps it.
RasterLine LayoutLine(int x1, int y1, int x2, int y2, double ratio, int pen, std::uint32_t color) {
    const auto pixel = [ratio](int v) { return static_cast<int>(std::floor((v + 0.5) * ratio)); };
    const auto low = [ratio](int v) {
        const double centre = (v + 0.5) * ratio;
        return centre - std::floor(centre) < 0.5;
    };
    const int width = std::max(1, static_cast<int>(std::lround(pen * ratio)));
    return MakeRasterLine(pixel(x1), pixel(y1), low(x1), low(y1), pixel(x2), pixel(y2), width,
                          color);
}

// The edges of a graph of n vertices on the circle of the graph view, each pair joined with
// probability `share`, in the view's order; only those of the first `rows` vertices when given.
std::vector<RasterLine> GraphLines(int n, double share, double ratio, unsigned seed,
                                   int rows = -1) {
    std::mt19937 random(seed);
    std::bernoulli_distribution joined(share);
    const auto point = [n](int i) {
        const double theta = static_cast<double>(i) / n * 2 * 3.141592653589793;
        return std::pair(static_cast<int>(272 + 200 * std::sin(theta)),
                         static_cast<int>(256 - 200 * std::cos(theta)));
    };
    std::vector<RasterLine> lines;
    for (int i = 0; i < (rows < 0 ? n - 1 : rows); ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (joined(random)) {
                const auto [x1, y1] = point(i);
                const auto [x2, y2] = point(j);
                lines.push_back(LayoutLine(x1, y1, x2, y2, ratio, 3, LineRaster::kOpaqueBlack));
            }
        }
    }
    return lines;
}

// Lines anywhere, many of them partly or wholly outside the image, points and axis-parallel ones
// among them, in several widths and colours: black first, so that colours land on black tiles.
std::vector<RasterLine> ScatteredLines(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(-w / 2, w + w / 2);
    std::uniform_int_distribution<int> y(-h / 2, h + h / 2);
    std::uniform_int_distribution<int> width(1, 9);
    const std::uint32_t colours[] = {LineRaster::kOpaqueBlack, 0xFFFF0000u, 0xFF00FF00u,
                                     0x80102030u};
    std::vector<RasterLine> lines;
    for (int k = 0; k < 3000; ++k) {
        int x1 = x(random), y1 = y(random), x2 = x(random), y2 = y(random);
        if (k % 7 == 1)
            x2 = x1;
        else if (k % 7 == 2)
            y2 = y1;
        else if (k % 7 == 3) {
            x2 = x1;
            y2 = y1;
        }
        const std::uint32_t colour = k < 2000 ? LineRaster::kOpaqueBlack : colours[k % 4];
        lines.push_back(
            MakeRasterLine(x1, y1, k % 2 == 0, k % 3 == 0, x2, y2, width(random), colour));
    }
    // Long lines from far outside, which only a short stretch of reaches the image.
    lines.push_back(
        MakeRasterLine(-200'000, 5, true, true, 200'000, 7, 3, LineRaster::kOpaqueBlack));
    lines.push_back(MakeRasterLine(3, -150'000, false, false, 9, 150'000, 4, 0xFF0000FFu));
    lines.push_back(MakeRasterLine(-90'000, -80'000, true, false, 90'000, 80'001, 2, 0xFF00FFFFu));
    return lines;
}

struct RasterCase {
    std::string what;
    int width;
    int height;
    std::vector<RasterLine> lines;
};

// A dense graph of 160 vertices with `dense_share` of its pairs joined and a sparse one of 1,000,
// each at the screen ratios 1 and 2, followed by `more`.
std::vector<RasterCase> GraphCases(double dense_share, std::vector<RasterCase> more) {
    std::vector<RasterCase> cases;
    for (const int ratio : {1, 2}) {
        const std::string at = ", ratio " + std::to_string(ratio);
        cases.push_back(
            {"dense graph" + at, 545 * ratio, 513 * ratio, GraphLines(160, dense_share, ratio, 1)});
        cases.push_back(
            {"sparse graph" + at, 545 * ratio, 513 * ratio, GraphLines(1000, 0.005, ratio, 2)});
    }
    for (RasterCase& c : more)
        cases.push_back(std::move(c));
    return cases;
}

TEST(LineRaster, DrawsThePixelsOfThePlainDrawing) {
    const std::vector<RasterCase> cases = GraphCases(
        1.0, {
                 // The edges of the first vertices of 20,000, where many neighbours share a pixel
                 // and so many edges are the same line: more than a batch of lines.
                 {"many vertices to a pixel, ratio 1", 545, 513, GraphLines(20000, 1.0, 1, 6, 2)},
                 {"many vertices to a pixel, ratio 2", 1090, 1026, GraphLines(20000, 0.5, 2, 6, 3)},
                 {"a black line again after a colour over it",
                  64,
                  48,
                  {MakeRasterLine(2, 5, true, true, 60, 40, 3, LineRaster::kOpaqueBlack),
                   MakeRasterLine(2, 6, true, true, 60, 41, 3, 0xFFFF0000u),
                   MakeRasterLine(2, 5, true, true, 60, 40, 3, LineRaster::kOpaqueBlack)}},
                 {"scattered lines on an image of odd size", 333, 211, ScatteredLines(333, 211, 3)},
                 {"scattered lines on a low image", 97, 9, ScatteredLines(97, 9, 4)},
             });
    for (const RasterCase& c : cases) {
        SCOPED_TRACE(c.what);
        Image expected(c.width, c.height);
        for (const RasterLine& line : c.lines)
            DrawPlainly(expected, line);
        for (const int threads : {1, 2, 3}) {
            SCOPED_TRACE(threads);
            const Image drawn = DrawWithRaster(c.width, c.height, c.lines, threads);
            std::size_t differing = 0;
            for (std::size_t i = 0; i < expected.pixels.size(); ++i)
                differing += drawn.pixels[i] != expected.pixels[i];
            EXPECT_EQ(differing, 0u);
        }
    }
}

// A picture drawn in several batches, flushed in between (as lines drawn outside a paint are), is
// the same as one drawn at once: what the raster knows of black tiles follows the image.
TEST(LineRaster, BatchesFlushedOneByOneGiveTheSamePicture) {
    const std::vector<RasterLine> lines = GraphLines(120, 0.7, 1, 5);
    Image expected(545, 513);
    for (const RasterLine& line : lines)
        DrawPlainly(expected, line);
    // A red line over the black, then black again over it.
    const RasterLine red = LayoutLine(80, 250, 460, 260, 1, 5, 0xFFFF0000u);
    const RasterLine black = LayoutLine(80, 252, 460, 258, 1, 3, LineRaster::kOpaqueBlack);
    DrawPlainly(expected, red);
    DrawPlainly(expected, black);

    Image drawn(545, 513);
    LineRaster raster;
    raster.Start(drawn.pixels.data(), 545, 513, 545);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        raster.Add(lines[k]);
        if (k % 500 == 0)
            raster.Flush();
    }
    raster.Flush();
    raster.Add(red);
    raster.Flush();
    raster.Add(black);
    raster.Flush();
    EXPECT_TRUE(drawn.pixels == expected.pixels);
}

// GIVEN a raster that counts its lines and has drawn a graph, WHEN some lines are taken back and
// some drawn again, THEN the picture is pixel for pixel the plain drawing of the lines that
// remain: where several lines are one and the same (many vertices to a pixel), taking one back
// leaves the others' pixels.
TEST(LineRaster, LinesTakenBackLeaveThePictureOfTheOthers) {
    std::vector<RasterLine> twice = GraphLines(40, 0.5, 1, 9);
    const std::size_t once = twice.size();
    twice.insert(twice.end(), twice.begin(), twice.end());
    const std::vector<RasterCase> cases = GraphCases(
        0.8,
        {
            {"many vertices to a pixel, ratio 1", 545, 513, GraphLines(3000, 0.2, 1, 6, 40)},
            {"many vertices to a pixel, ratio 2", 1090, 1026, GraphLines(3000, 0.2, 2, 6, 40)},
            {"every line twice", 545, 513, twice},
            // More than a batch, with many lines the same.
            {"the first vertices of 20,000, ratio 1", 545, 513, GraphLines(20000, 1.0, 1, 6, 2)},
        });
    for (const RasterCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::mt19937 random(11);
        std::bernoulli_distribution taken_back(0.4);
        std::bernoulli_distribution drawn_again(0.3);
        std::vector<char> kept(c.lines.size(), 1);
        Image drawn(c.width, c.height);
        LineRaster raster;
        raster.Start(drawn.pixels.data(), c.width, c.height, c.width);
        ASSERT_TRUE(raster.StartCounting());
        for (const RasterLine& line : c.lines)
            raster.Add(line);
        raster.Flush();
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            // Of the lines drawn twice, at least one copy of each goes.
            if (taken_back(random) || (c.what == "every line twice" && k < once)) {
                ASSERT_TRUE(raster.Remove(c.lines[k], 0));
                kept[k] = 0;
            }
        }
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            if (kept[k] == 0 && drawn_again(random)) {
                raster.Add(c.lines[k]);
                kept[k] = 1;
            }
        }
        raster.Flush();
        Image expected(c.width, c.height);
        for (std::size_t k = 0; k < c.lines.size(); ++k)
            if (kept[k] != 0)
                DrawPlainly(expected, c.lines[k]);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < expected.pixels.size(); ++i)
            differing += drawn.pixels[i] != expected.pixels[i];
        EXPECT_EQ(differing, 0u);
    }
}

// Where the counts cannot tell, nothing is taken back and the caller learns it: before counting,
// after a line of another colour, and once a pixel has met more lines than a count holds. A
// fresh start ends the counting.
TEST(LineRaster, TakingBackIsRefusedWhereTheCountsCannotTell) {
    Image image(40, 30);
    LineRaster raster;
    raster.Start(image.pixels.data(), 40, 30, 40);
    const RasterLine black = MakeRasterLine(2, 2, true, true, 30, 20, 3, LineRaster::kOpaqueBlack);
    raster.Add(black);
    EXPECT_FALSE(raster.Counting());
    EXPECT_FALSE(raster.Remove(black, 0));

    raster.Start(image.pixels.data(), 40, 30, 40);
    ASSERT_TRUE(raster.StartCounting());
    raster.Add(black);
    raster.Add(MakeRasterLine(2, 25, true, true, 30, 25, 3, 0xFFFF0000u));
    EXPECT_FALSE(raster.Counting());
    EXPECT_FALSE(raster.Remove(black, 0));

    image = Image(40, 30);
    raster.Start(image.pixels.data(), 40, 30, 40);
    ASSERT_TRUE(raster.StartCounting());
    const RasterLine dot = MakeRasterLine(5, 5, true, true, 5, 5, 1, LineRaster::kOpaqueBlack);
    for (int k = 0; k < 0xFFFF; ++k)
        raster.Add(dot);
    raster.Flush();
    EXPECT_TRUE(raster.Counting());
    EXPECT_FALSE(raster.Remove(dot, 0));
    EXPECT_EQ(image.pixels[5 * 40 + 5], LineRaster::kOpaqueBlack);

    raster.Start(image.pixels.data(), 40, 30, 40);
    EXPECT_FALSE(raster.Counting());
}

} // namespace
