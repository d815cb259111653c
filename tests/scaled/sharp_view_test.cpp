// The graph view on a screen scaled by QT_SCALE_FACTOR, which the test run sets: the edges are
// drawn in the screen's own pixels, and a recoloured square repaints exactly its own pixels.
#include "app_fixture.h"
#include "snapshot.h"
#include "wait.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using SharpView = AppFixture;

double Ratio() {
    return PixelRatio(*Form1->Panel1);
}

// The screen pixels that a span of the layout touches.
int First(int v) {
    return static_cast<int>(std::floor(v * Ratio()));
}
int End(int v) {
    return static_cast<int>(std::ceil(v * Ratio()));
}

bool IsBlack(std::uint32_t pixel) {
    return pixel == 0;
}

// Lets the window system receive what was painted: true once the screen shows what a fresh paint
// of the drawing area draws.
bool ScreenShowsAFreshPaint() {
    return WaitUntil(
        [] { return ScreenSnapshot(*Form1->Panel1).Pixels == Snapshot(*Form1->Panel1).Pixels; },
        3000);
}

} // namespace

TEST_F(SharpView, RunsOnTheScaledScreen) {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    ASSERT_NE(factor, nullptr);
    EXPECT_DOUBLE_EQ(Ratio(), std::stod(factor));
    EXPECT_GT(Ratio(), 1.0);
    const TSnapshot shot = Snapshot(*Form1->Panel1);
    EXPECT_EQ(shot.Width, std::lround(545 * Ratio()));
    EXPECT_EQ(shot.Height, std::lround(513 * Ratio()));
}

// A 3-pixel pen is 3 pixels of the layout wide, in the screen's pixels: 6 of them at 2, not 3
// doubled; and a slanting line steps one screen pixel at a time, not two.
TEST_F(SharpView, EdgesAreDrawnInTheScreensPixels) {
    AdoptMatrix(MakeMatrix(2, {{0, 1}}));
    TSnapshot shot = Snapshot(*Form1->Panel1);
    const int width = static_cast<int>(std::lround(3 * Ratio()));
    for (int y : {First(150), First(256), First(350)}) {
        SCOPED_TRACE(y);
        int black = 0;
        int first = -1;
        for (int x = 0; x < shot.Width; ++x) {
            if (IsBlack(shot.At(x, y))) {
                black++;
                if (first < 0)
                    first = x;
            }
        }
        EXPECT_EQ(black, width);
        // The line's centre is the centre of the layout's pixel 272.
        EXPECT_NEAR(first + width / 2.0, 272.5 * Ratio(), 1.0);
    }

    // Vertices 1 and 3 of 8 lie at 45 degrees from each other.
    AdoptMatrix(MakeMatrix(8, {{0, 2}}));
    shot = Snapshot(*Form1->Panel1);
    int previous = -1;
    for (int y = First(100); y < End(200); ++y) {
        int first = -1;
        for (int x = First(272); x < End(480) && first < 0; ++x) {
            if (IsBlack(shot.At(x, y)))
                first = x;
        }
        ASSERT_GE(first, 0) << "row " << y;
        if (previous >= 0) {
            EXPECT_EQ(first - previous, 1) << "row " << y;
        }
        previous = first;
    }
}

// After the search recolours squares, the screen holds what a fresh paint draws, the new colour
// stays inside each square's bevel, and nothing outside the squares changes.
TEST_F(SharpView, RecolouringSquaresRepaintsExactlyTheSquares) {
    AdoptMatrix(MakeMatrix(
        8, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 0}, {0, 4}, {2, 6}}));
    ASSERT_TRUE(ScreenShowsAFreshPaint());
    const TSnapshot before = ScreenSnapshot(*Form1->Panel1);
    const TColor colours[] = {clRed, clBlue, clFuchsia, clYellow};
    for (std::size_t i = 0; i < VertexPanels.size(); ++i)
        VertexPanels[i]->SetColor(colours[i % 4]);
    EXPECT_TRUE(ScreenShowsAFreshPaint());
    const TSnapshot after = ScreenSnapshot(*Form1->Panel1);
    ASSERT_EQ(after.Width, before.Width);
    ASSERT_EQ(after.Height, before.Height);

    auto square_at = [](int x, int y) -> int {
        for (std::size_t i = 0; i < VertexPanels.size(); ++i) {
            const TRect r = VertexPanels[i]->BoundsRect();
            if (x >= First(r.Left) && x < End(r.Right) && y >= First(r.Top) && y < End(r.Bottom))
                return static_cast<int>(i);
        }
        return -1;
    };
    int changed_outside = 0;
    int stray = 0;
    for (int y = 0; y < after.Height; ++y) {
        for (int x = 0; x < after.Width; ++x) {
            const int i = square_at(x, y);
            if (i < 0) {
                changed_outside += after.At(x, y) != before.At(x, y);
                continue;
            }
            const TRect r = VertexPanels[static_cast<std::size_t>(i)]->BoundsRect();
            const bool inside_bevel = x >= First(r.Left + 1) && x < End(r.Right - 1) &&
                                      y >= First(r.Top + 1) && y < End(r.Bottom - 1);
            if (!inside_bevel && after.At(x, y) == ColorToRGB(VertexPanels[i]->Color()))
                ++stray;
        }
    }
    EXPECT_EQ(changed_outside, 0);
    EXPECT_EQ(stray, 0);
    for (const auto& square : VertexPanels) {
        const TRect r = square->BoundsRect();
        EXPECT_EQ(after.At(First(r.Left + 4), First(r.Top + 4)), ColorToRGB(square->Color()));
    }
}
