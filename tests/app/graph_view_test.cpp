#include "app_fixture.h"
#include "snapshot.h"
#include "temp_folder.h"

#include "edge_list.h"
#include "graph.h"
#include "readable_caption.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

using GraphView = AppFixture;

namespace {

struct Square {
    int vertex;
    int left, top;
};

struct Placement {
    int n;
    std::vector<Square> squares;
};

void PrintTo(const Placement& p, std::ostream* out) {
    *out << p.n << " vertices";
}

class SquarePlacement : public AppFixture, public testing::WithParamInterface<Placement> {};

// The black of an edge: at the middle of a line of the drawing area.
bool IsBlack(const TSnapshot& shot, int x, int y) {
    return shot.At(x, y) == ColorToRGB(clBlack);
}

int BlackPixels(const TSnapshot& shot) {
    int count = 0;
    for (std::uint32_t p : shot.Pixels)
        count += p == ColorToRGB(clBlack) ? 1 : 0;
    return count;
}

} // namespace

TEST_P(SquarePlacement, SquaresSitClockwiseFromTheTopOnTheCircle) {
    const Placement& p = GetParam();
    AdoptMatrix(std::make_unique<CONNECTIVITY_MATRIX>(p.n));
    ASSERT_EQ(VertexPanels.size(), static_cast<std::size_t>(p.n));
    for (const Square& s : p.squares) {
        SCOPED_TRACE(s.vertex);
        TPanel* square = VertexPanels[static_cast<std::size_t>(s.vertex)].get();
        EXPECT_EQ(square->Left(), s.left);
        EXPECT_EQ(square->Top(), s.top);
        EXPECT_EQ(square->Width(), 30);
        EXPECT_EQ(square->Height(), 30);
        EXPECT_EQ(square->Caption(), std::to_string(s.vertex + 1));
        EXPECT_EQ(square->Color(), clLime);
        EXPECT_EQ(square->Parent(), Form1->Panel1);
        EXPECT_EQ(square->BevelInner(), TBevelCut::bvRaised);
        EXPECT_EQ(square->BevelOuter(), TBevelCut::bvLowered);
        EXPECT_EQ(square->BevelWidth(), 1);
        EXPECT_TRUE(square->Enabled());
        EXPECT_TRUE(square->Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SquarePlacement,
    testing::Values(Placement{1, {{0, 257, 41}}}, Placement{2, {{0, 257, 41}, {1, 257, 441}}},
                    Placement{8, {{0, 257, 41}, {1, 398, 99}, {4, 257, 441}, {6, 57, 241}}}));

TEST_F(GraphView, AnEdgeIsABlackLineBetweenTheCentresUnderTheSquares) {
    AdoptMatrix(MakeMatrix(2, {{0, 1}}));
    const TSnapshot shot = Snapshot(*Form1->Panel1);
    // Square faces are lime away from their captions, and they lie over the ends of the line.
    EXPECT_EQ(shot.At(257 + 4, 41 + 4), ColorToRGB(clLime));
    EXPECT_EQ(shot.At(257 + 4, 441 + 25), ColorToRGB(clLime));
    EXPECT_EQ(shot.At(272, 66), ColorToRGB(clLime));
    // The vertical line from (272, 56) to (272, 456) is three pixels wide.
    for (int y : {100, 256, 400}) {
        EXPECT_TRUE(IsBlack(shot, 271, y) && IsBlack(shot, 272, y) && IsBlack(shot, 273, y)) << y;
        EXPECT_FALSE(IsBlack(shot, 269, y) || IsBlack(shot, 275, y)) << y;
    }
    // Elsewhere the drawing area keeps its colour.
    EXPECT_EQ(shot.At(100, 256), ColorToRGB(clBtnHighlight));
}

TEST_F(GraphView, ADiagonalEdgeRunsThroughItsMidpoint) {
    // Vertices 2 and 7 of 8 sit at (413, 114) and (130, 397) before truncation to whole pixels.
    AdoptMatrix(MakeMatrix(8, {{1, 6}}));
    const TSnapshot shot = Snapshot(*Form1->Panel1);
    const int x1 = VertexPanels[1]->Left() + 15, y1 = VertexPanels[1]->Top() + 15;
    const int x2 = VertexPanels[6]->Left() + 15, y2 = VertexPanels[6]->Top() + 15;
    EXPECT_TRUE(IsBlack(shot, (x1 + x2) / 2, (y1 + y2) / 2));
}

// A loop is a small ring hanging on its square on the side away from the drawing area's centre:
// its far side lies 28 pixels out from the vertex point, and every black pixel of it lies outside
// the square, on that side, within 32 pixels of the point.
TEST_F(GraphView, ALoopIsARingOutsideItsSquareAwayFromTheCentre) {
    struct Loop {
        int n, vertex;
        int out_x, out_y; // straight out from the centre
    };
    for (const Loop& loop : {Loop{1, 0, 0, -1}, Loop{4, 1, 1, 0}, Loop{4, 2, 0, 1},
                             Loop{8, 6, -1, 0}, Loop{8, 3, 1, 1}}) {
        SCOPED_TRACE(std::to_string(loop.vertex + 1) + " of " + std::to_string(loop.n));
        AdoptMatrix(MakeMatrix(loop.n, {{loop.vertex, loop.vertex}}));
        const TSnapshot shot = Snapshot(*Form1->Panel1);
        const TPanel& square = *VertexPanels[static_cast<std::size_t>(loop.vertex)];
        const int px = square.Left() + 15, py = square.Top() + 15;
        const double len = std::hypot(loop.out_x, loop.out_y);
        const int far_x = px + static_cast<int>(28 * loop.out_x / len);
        const int far_y = py + static_cast<int>(28 * loop.out_y / len);
        bool far_black = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                far_black = far_black || IsBlack(shot, far_x + dx, far_y + dy);
        EXPECT_TRUE(far_black);
        int black = 0;
        for (int y = 0; y < shot.Height; ++y)
            for (int x = 0; x < shot.Width; ++x) {
                if (!IsBlack(shot, x, y))
                    continue;
                ++black;
                const bool in_square = x >= square.Left() && x < square.Left() + 30 &&
                                       y >= square.Top() && y < square.Top() + 30;
                EXPECT_FALSE(in_square) << x << " " << y;
                EXPECT_GT((x - px) * loop.out_x + (y - py) * loop.out_y, 0) << x << " " << y;
                EXPECT_LE(std::hypot(x - px, y - py), 32) << x << " " << y;
            }
        EXPECT_GT(black, 40);
    }
}

// A graph from a file draws its loops from its lists as a random graph from its matrix.
TEST_F(GraphView, AFileGraphsLoopsAreDrawnAsTheMatrixsAre) {
    AdoptMatrix(MakeMatrix(5, {{0, 0}, {1, 3}, {4, 4}}));
    const TSnapshot from_matrix = Snapshot(*Form1->Panel1);
    const TempFolder folder{"view-test"};
    std::ofstream(folder / "петли.txt") << "5\n1 1\n2 4\n5 5\n5 5\n";
    LoadGraphFile(folder.file("петли.txt"));
    ASSERT_NE(CurrentGraph, nullptr);
    EXPECT_TRUE(Snapshot(*Form1->Panel1).Pixels == from_matrix.Pixels);
}

TEST_F(GraphView, EmptyGraphsDrawNoLine) {
    AdoptMatrix(MakeMatrix(5, {}));
    EXPECT_EQ(BlackPixels(Snapshot(*Form1->Panel1)), 0);
    AdoptMatrix(MakeMatrix(0, {}));
    EXPECT_TRUE(VertexPanels.empty());
    EXPECT_EQ(BlackPixels(Snapshot(*Form1->Panel1)), 0);
}

TEST_F(GraphView, NoGraphDrawsOnlyTheEmptyArea) {
    RepaintGraph();
    const TSnapshot shot = Snapshot(*Form1->Panel1);
    EXPECT_EQ(BlackPixels(shot), 0);
    EXPECT_EQ(shot.At(272, 256), ColorToRGB(clBtnHighlight));
}

TEST_F(GraphView, RecolouringASquareRedrawsNeitherEdgesNorOtherSquares) {
    AdoptMatrix(MakeMatrix(8, {{0, 4}, {1, 6}, {2, 5}}));
    int paints = 0;
    const TNotifyEvent draw = Form1->PaintBox1->OnPaint;
    Form1->PaintBox1->OnPaint = [&](TObject* sender) {
        ++paints;
        draw(sender);
    };
    const TSnapshot before = Snapshot(*Form1->Panel1);
    paints = 0;

    VertexPanels[2]->SetColor(clRed);
    Application->ProcessMessages();
    const TSnapshot after = Snapshot(*Form1->Panel1);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(after.At(VertexPanels[2]->Left() + 4, VertexPanels[2]->Top() + 4), ColorToRGB(clRed));
    // Every pixel outside the recoloured square is as it was.
    const TRect r = VertexPanels[2]->BoundsRect();
    int changed_outside = 0;
    for (int y = 0; y < after.Height; ++y)
        for (int x = 0; x < after.Width; ++x) {
            const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
            if (!inside && after.At(x, y) != before.At(x, y))
                ++changed_outside;
        }
    EXPECT_EQ(changed_outside, 0);

    // Uncovering the window paints the same edges with the squares in their current colours.
    Form1->Panel1->Invalidate();
    Application->ProcessMessages();
    EXPECT_EQ(Snapshot(*Form1->Panel1).Pixels, after.Pixels);
}

// GIVEN edges with repeats, reversals and loops,
// WHEN they come as a graph from a file, whose edges the view takes from its lists,
// THEN the drawing area shows exactly what a matrix of its own with the same cells shows.
TEST_F(GraphView, AFileGraphIsDrawnAsItsMatrix) {
    for (const int n : {2, 9, 40}) {
        SCOPED_TRACE(n);
        std::mt19937 random(static_cast<unsigned>(n));
        std::uniform_int_distribution<int> vertex(0, n - 1);
        EDGE_LIST list(n);
        auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
        for (int k = 0; k < 2 * n; ++k) {
            const int u = vertex(random);
            const int v = k % 5 == 0 ? u : vertex(random);
            list.add_edge(EDGE(u, v));
            list.add_edge(EDGE(v, u));
            matrix->cell(u, v) = 1;
        }
        AdoptMatrix(std::move(matrix));
        const TSnapshot from_matrix = Snapshot(*Form1->Panel1);
        ASSERT_GT(BlackPixels(from_matrix), 0);

        AdoptGraph(std::make_unique<GRAPH>(list));
        ASSERT_NE(CurrentGraph, nullptr);
        EXPECT_EQ(Snapshot(*Form1->Panel1).Pixels, from_matrix.Pixels);
    }
}

TEST_F(GraphView, RepaintGraphRunsThePaintHandlerBeforeItReturns) {
    AdoptMatrix(MakeMatrix(3, {}));
    int paints = 0;
    const TNotifyEvent draw = Form1->PaintBox1->OnPaint;
    Form1->PaintBox1->OnPaint = [&](TObject* sender) {
        ++paints;
        draw(sender);
    };
    StandaloneMatrix->cell(0, 1) = 1;
    RepaintGraph();
    EXPECT_EQ(paints, 1);
    EXPECT_GT(BlackPixels(Snapshot(*Form1->Panel1)), 0);
}

TEST_F(GraphView, TwentyThousandSquaresOnOneCircleAreDrawnWithoutTrouble) {
    // Far more squares than places on the circle (one window per square would bring Qt down long
    // before this). Only the view is set up here, without the matrix window.
    const int n = 20000;
    StandaloneMatrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
    CurrentMatrix = StandaloneMatrix.get();
    VertexPanels.resize(n);
    CreateVertexPanels();
    RepaintGraph();
    // The last square is on top of the others at its place.
    TPanel* last = VertexPanels[n - 1].get();
    last->SetColor(clRed);
    Application->ProcessMessages();
    const TSnapshot shot = Snapshot(*Form1->Panel1);
    EXPECT_EQ(shot.At(last->Left() + 4, last->Top() + 4), ColorToRGB(clRed));
    // The middle of the circle shows no square and no line.
    EXPECT_EQ(shot.At(272, 256), ColorToRGB(clBtnHighlight));
}

// GIVEN a square in each fill the program uses (unvisited, on the stack, each component colour),
// WHEN it is painted,
// THEN the pixels of its caption contrast with its face at least as much as text needs.
TEST_F(GraphView, EverySquareCaptionIsReadableOnItsFill) {
    std::vector<TColor> fills = {clLime, clRed};
    fills.insert(fills.end(), ComponentColors.begin(), ComponentColors.end());
    AdoptMatrix(MakeMatrix(1, {}));
    TPanel* square = VertexPanels[0].get();
    const double ratio = PixelRatio(*Form1->Panel1);
    // Inside the two bevels, where only the face and the caption are painted.
    const int left = static_cast<int>((square->Left() + 2) * ratio);
    const int top = static_cast<int>((square->Top() + 2) * ratio);
    const int side = static_cast<int>(26 * ratio);
    for (const TColor fill : fills) {
        SCOPED_TRACE(testing::Message() << std::hex << fill);
        ColourSquare(*square, fill);
        const TSnapshot shot = Snapshot(*Form1->Panel1);
        const std::uint32_t face = ColorToRGB(fill);
        int glyph_pixels = 0;
        double best = 1;
        for (int y = top; y < top + side; ++y)
            for (int x = left; x < left + side; ++x) {
                const std::uint32_t pixel = shot.At(x, y);
                if (pixel == face)
                    continue;
                ++glyph_pixels;
                best = std::max(best, ContrastRatio(pixel, face));
            }
        EXPECT_GT(glyph_pixels, 0);
        EXPECT_GE(best, kReadableContrast);
    }
}
