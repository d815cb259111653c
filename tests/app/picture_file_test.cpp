// The drawing saved as a picture file: the PNG holds exactly the window's pixels, and the SVG,
// rendered by librsvg, shows the same picture.
#include "app_fixture.h"
#include "file_text.h"
#include "method_choice.h"
#include "png_file.h"
#include "snapshot.h"
#include "temp_folder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the search on the current graph for `steps` steps, or to its end with -1.
void Steps(int steps) {
    for (int k = 0; steps < 0 || k < steps; ++k) {
        if (!Form1->Button6->Enabled())
            break;
        SearchStep();
    }
    Application->ProcessMessages();
}

struct Mask {
    int width;
    int height;
    std::vector<char> set;

    Mask(int w, int h) : width(w), height(h), set(static_cast<std::size_t>(w * h), 0) {}
    void Mark(int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            set[static_cast<std::size_t>(y * width + x)] = 1;
    }
    bool Near(int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px >= 0 && py >= 0 && px < width && py < height &&
                    set[static_cast<std::size_t>(py * width + px)])
                    return true;
            }
        return false;
    }
};

void MarkFrame(Mask& mask, int left, int top, int width, int height) {
    for (int x = left; x < left + width; ++x) {
        mask.Mark(x, top);
        mask.Mark(x, top + height - 1);
    }
    for (int y = top; y < top + height; ++y) {
        mask.Mark(left, y);
        mask.Mark(left + width - 1, y);
    }
}

// Where a difference between two renderings of the picture may lie: on the lines, the bevels and
// the caption glyphs of `reference`, the window's own pixels; and the squares' faces elsewhere,
// which must match exactly. The geometry is read from the squares and the matrix afresh, not from
// the picture's description.
std::vector<std::string> Compare(const TSnapshot& reference, const TSnapshot& svg) {
    std::vector<std::string> problems;
    if (reference.Width != svg.Width || reference.Height != svg.Height) {
        problems.push_back("sizes differ");
        return problems;
    }
    const int w = reference.Width, h = reference.Height;
    Mask allowed(w, h);
    MarkFrame(allowed, 0, 0, w, h);
    const int n = CurrentMatrix->get_vertex_count();
    auto centre = [](int i) {
        const TPanel& p = *VertexPanels[static_cast<std::size_t>(i)];
        return std::pair<double, double>{p.Left() + 15 + 0.5, p.Top() + 15 + 0.5};
    };
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (CurrentMatrix->cell(i, j) == 0)
                continue;
            const auto [ax, ay] = centre(i);
            const auto [bx, by] = centre(j);
            const double len = std::hypot(bx - ax, by - ay);
            for (int y = static_cast<int>(std::min(ay, by)) - 3; y <= std::max(ay, by) + 3; ++y)
                for (int x = static_cast<int>(std::min(ax, bx)) - 3; x <= std::max(ax, bx) + 3;
                     ++x) {
                    const double px = x + 0.5 - ax, py = y + 0.5 - ay;
                    const double t = len > 0 ? (px * (bx - ax) + py * (by - ay)) / (len * len) : 0;
                    const double tc = std::clamp(t, 0.0, 1.0);
                    const double d = std::hypot(px - tc * (bx - ax), py - tc * (by - ay));
                    if (d <= 2.0)
                        allowed.Mark(x, y);
                }
        }
    // A loop's ring: 8 pixels round a point 20 pixels beyond the vertex point, away from the
    // drawing area's centre; the window joins 16 whole-pixel points of it by lines.
    for (int i = 0; i < n; ++i) {
        if (CurrentMatrix->cell(i, i) == 0)
            continue;
        const auto [vx, vy] = centre(i);
        const double ox = vx - (w / 2 + 0.5), oy = vy - (h / 2 + 0.5);
        const double out = std::hypot(ox, oy);
        const double rx = vx + 20 * ox / out, ry = vy + 20 * oy / out;
        for (int y = static_cast<int>(ry) - 12; y <= ry + 12; ++y)
            for (int x = static_cast<int>(rx) - 12; x <= rx + 12; ++x)
                if (std::abs(std::hypot(x + 0.5 - rx, y + 0.5 - ry) - 8) <= 3)
                    allowed.Mark(x, y);
    }
    // The square on top at each pixel: the one painted last.
    std::vector<int> top(static_cast<std::size_t>(w * h), -1);
    for (int i = 0; i < n; ++i) {
        const TPanel& p = *VertexPanels[static_cast<std::size_t>(i)];
        MarkFrame(allowed, p.Left(), p.Top(), 30, 30);
        MarkFrame(allowed, p.Left() + 1, p.Top() + 1, 28, 28);
        for (int y = p.Top(); y < p.Top() + 30; ++y)
            for (int x = p.Left(); x < p.Left() + 30; ++x)
                if (x >= 0 && y >= 0 && x < w && y < h)
                    top[static_cast<std::size_t>(y * w + x)] = i;
    }
    // Glyphs: the window's pixels on a square's face, inside its bevels, that are not its fill.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = top[static_cast<std::size_t>(y * w + x)];
            if (i < 0)
                continue;
            const TPanel& p = *VertexPanels[static_cast<std::size_t>(i)];
            const bool inside =
                x >= p.Left() + 2 && x < p.Left() + 28 && y >= p.Top() + 2 && y < p.Top() + 28;
            if (inside && reference.At(x, y) != ColorToRGB(p.Color()))
                allowed.Mark(x, y);
        }
    int stray = 0;
    std::vector<int> faces(static_cast<std::size_t>(n), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = top[static_cast<std::size_t>(y * w + x)];
            if (i >= 0 && !allowed.Near(x, y)) {
                const std::uint32_t fill =
                    ColorToRGB(VertexPanels[static_cast<std::size_t>(i)]->Color());
                if (svg.At(x, y) == fill && reference.At(x, y) == fill)
                    ++faces[static_cast<std::size_t>(i)];
            }
            if (reference.At(x, y) != svg.At(x, y) && !allowed.Near(x, y)) {
                if (++stray <= 5) {
                    char text[96];
                    std::snprintf(text, sizeof text, "pixel (%d, %d): window %06x, SVG %06x", x, y,
                                  reference.At(x, y), svg.At(x, y));
                    problems.push_back(text);
                }
            }
        }
    if (stray > 5)
        problems.push_back(std::to_string(stray) + " stray pixels in all");
    // Every square that shows a face of its own shows it in its fill in both.
    if (n <= 8)
        for (int i = 0; i < n; ++i)
            if (faces[static_cast<std::size_t>(i)] < 100)
                problems.push_back("square " + std::to_string(i + 1) +
                                   " shows too little of its fill");
    return problems;
}

struct PictureCase {
    const char* name;
    int n;
    std::vector<std::pair<int, int>> edges;
    int steps; // -1: to the end
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

std::unique_ptr<CONNECTIVITY_MATRIX> Build(const PictureCase& c) {
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(c.n);
    for (const auto& [u, v] : c.edges)
        matrix->cell(u, v) = 1;
    if (c.n == 120) {
        std::mt19937 random(17);
        for (int i = 0; i < c.n; ++i)
            for (int j = i + 1; j < c.n; ++j)
                if (random() % 100 < 3)
                    matrix->cell(i, j) = 1;
    }
    return matrix;
}

class PictureFile
    : public AppFixture,
      public testing::WithParamInterface<std::tuple<PictureCase, const SearchMethod*>> {};

} // namespace

TEST_P(PictureFile, PngHoldsTheWindowsPixelsAndTheSvgRendersAlike) {
    ChooseMethod(*std::get<1>(GetParam()));
    AdoptMatrix(Build(std::get<0>(GetParam())));
    Steps(std::get<0>(GetParam()).steps);
    const TempFolder folder{"picture-test"};

    ASSERT_EQ(SavePictureFile(folder.file("граф.png")), "");
    const TSnapshot window = Snapshot(*Form1->Panel1);
    const TSnapshot png = ReadPngFile(folder.file("граф.png"));
    ASSERT_EQ(png.Width, 545);
    ASSERT_EQ(png.Height, 513);
    EXPECT_EQ(png.Pixels, window.Pixels);

    ASSERT_EQ(SavePictureFile(folder.file("граф.SVG")), "");
    ASSERT_TRUE(RenderSvg(folder.file("граф.SVG"), folder.file("svg.png")))
        << "rsvg-convert failed";
    const TSnapshot rendered = ReadPngFile(folder.file("svg.png"));
    for (const std::string& problem : Compare(window, rendered))
        ADD_FAILURE() << problem;
    // Nothing but the two pictures and the rendering is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, PictureFile,
    testing::Combine(
        testing::Values(PictureCase{"OneVertex", 1, {}, 0},
                        PictureCase{"EightRecoloured", 8, {{0, 4}, {1, 6}, {2, 5}, {5, 7}}, -1},
                        PictureCase{"EightHalfWay", 8, {{0, 4}, {1, 6}, {2, 5}, {5, 7}, {0, 1}}, 7},
                        PictureCase{"Loops", 5, {{0, 0}, {1, 1}, {1, 2}, {4, 4}}, 4},
                        PictureCase{"HundredTwenty", 120, {}, 200}),
        testing::ValuesIn(BothMethods())),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               MethodTestName(std::get<1>(info.param));
    });

using SavePicture = AppFixture;

// GIVEN a graph part way through its search,
// WHEN «Сохранить рисунок...» is chosen and a name without an extension is given,
// THEN the dialog is the picture dialog, and a PNG with the window's pixels is written.
TEST_F(SavePicture, TheMenuItemSavesWhatTheWindowShows) {
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    EXPECT_FALSE(Form1->SavePictureItem->Enabled());
    AdoptMatrix(MakeMatrix(4, {{0, 1}, {2, 3}}));
    Steps(5);
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    EXPECT_EQ(Form1->SavePictureItem->Caption(), "Сохранить рисунок...");
    EXPECT_EQ(Form1->SavePictureItem->ShortCut(), ShortCut('S', ssCtrl | ssShift));
    ASSERT_TRUE(Form1->SavePictureItem->Enabled());

    const TempFolder folder{"picture-test"};
    Modal().save_answers.push_back(folder.file("доска"));
    Form1->SavePictureItem->Click();
    EXPECT_TRUE(Modal().shown.empty());
    // Held against what the window is told to show, not against another grab of it: each square's
    // face has its fill, and the middle of the edge 1-2 is black.
    const TSnapshot png = ReadPngFile(folder.file("доска.png"));
    ASSERT_EQ(png.Width, Form1->Panel1->Width());
    ASSERT_EQ(png.Height, Form1->Panel1->Height());
    for (const auto& square : VertexPanels)
        EXPECT_EQ(png.At(square->Left() + 3, square->Top() + 3), ColorToRGB(square->Color()))
            << square->Caption();
    const auto centre = [](const TPanel& s) {
        return std::pair{s.Left() + s.Width() / 2, s.Top() + s.Height() / 2};
    };
    const auto [x0, y0] = centre(*VertexPanels[0]);
    const auto [x1, y1] = centre(*VertexPanels[1]);
    EXPECT_EQ(png.At((x0 + x1) / 2, (y0 + y1) / 2), ColorToRGB(clBlack));
    EXPECT_NE(Form1->SavePictureDialog->Filter.find("*.svg"), std::string::npos);

    // The next save dialog, the graph's as well, opens in the folder of that picture.
    Modal().save_answers.push_back("");
    Form1->SaveGraphItem->Click();
    ASSERT_EQ(Modal().save_dialog_folders.size(), 2u);
    EXPECT_EQ(fs::path(Modal().save_dialog_folders[1]), folder.path());
}

// A failed write shows a message naming the file and the reason and leaves no file behind: not
// beside the target, and not in place of a folder of the same name.
TEST_F(SavePicture, AFailedWriteLeavesNothingAndSaysWhy) {
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    const TempFolder folder{"picture-test"};
    fs::create_directory(folder / "занято.svg");
    for (const std::string& target :
         {(folder / "занято.svg").string(), (folder / "нет/граф.png").string()}) {
        SCOPED_TRACE(target);
        Modal().Clear();
        Modal().save_answers.push_back(target);
        Form1->SavePictureItem->Click();
        ASSERT_EQ(Modal().shown.size(), 1u);
        EXPECT_EQ(Modal().shown[0].caption, "Рисунок не сохранён");
        EXPECT_NE(Modal().shown[0].text.find(target), std::string::npos);
        EXPECT_NE(Modal().shown[0].text.find("Не удалось записать файл"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_directory(folder / "занято.svg"));
    EXPECT_TRUE(fs::is_empty(folder / "занято.svg"));
    // Only the folder that was there before.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// A loop saved as PNG: the ring's far side, 28 pixels out from the vertex point away from the
// centre, is black, beyond the square; the ring's middle and what lies beyond it are not.
TEST_F(SavePicture, APngShowsTheLoopsRings) {
    AdoptMatrix(MakeMatrix(4, {{0, 0}, {1, 2}}));
    const TempFolder folder{"picture-test"};
    ASSERT_EQ(SavePictureFile(folder.file("петля.png")), "");
    const TSnapshot png = ReadPngFile(folder.file("петля.png"));
    // Vertex 1 straight above the centre, its point at (272, 56): the ring reaches up to y 28.
    const auto black = [&png](int x, int y) { return png.At(x, y) == ColorToRGB(clBlack); };
    EXPECT_TRUE(black(272, 28) || black(272, 27) || black(272, 29));
    EXPECT_FALSE(black(272, 36));
    EXPECT_FALSE(black(272, 22));
}

// A graph from a file is drawn from its lists, a random one from its matrix: the same edges give
// the same SVG, loops and repeated pairs included.
TEST_F(SavePicture, AFileGraphsSvgIsItsMatrixsSvg) {
    const TempFolder folder{"picture-test"};
    std::ofstream(folder / "граф.txt") << "6\n1 4\n4 1\n2 2\n6 3\n1 6\n5 5\n2 3\n";
    Modal().open_answers.push_back(folder.file("граф.txt"));
    Form1->Button2->Click();
    ASSERT_NE(CurrentGraph, nullptr);
    ASSERT_EQ(SavePictureFile(folder.file("файл.svg")), "");
    AdoptMatrix(MakeMatrix(6, {{0, 3}, {1, 1}, {2, 5}, {0, 5}, {4, 4}, {1, 2}}));
    ASSERT_EQ(SavePictureFile(folder.file("матрица.svg")), "");
    const std::string from_file = ReadAll(folder / "файл.svg");
    EXPECT_EQ(from_file, ReadAll(folder / "матрица.svg"));
    int lines = 0;
    for (std::size_t at = from_file.find("<line "); at != std::string::npos;
         at = from_file.find("<line ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 4);
}
