// What a window paints again of its windowless children when a few of them change: the squares
// that changed apart, not all that lie between them; and, with a paint pace, the changes of a fast
// run together, the first at once and the last always.
#include "application.h"
#include "form.h"
#include "panel.h"
#include "qt_side.h"
#include "snapshot.h"
#include "wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A square that counts how often it is painted.
class CountedSquare : public TPanel {
public:
    using TPanel::TPanel;
    int paints = 0;

protected:
    void PaintWindowless(platform_detail::PaintContext& context) override {
        ++paints;
        TPanel::PaintWindowless(context);
    }
};

// A row of squares 40 pixels apart in a drawing area, shown and painted once.
struct Row {
    TForm form{nullptr};
    TPanel* area = nullptr;
    std::vector<CountedSquare*> squares;

    explicit Row(int count) {
        form.SetBounds(0, 0, 40 * count + 20, 60);
        area = new TPanel(&form);
        area->SetParent(&form);
        area->SetBounds(0, 0, 40 * count + 20, 60);
        area->SetColor(clWhite);
        for (int k = 0; k < count; ++k) {
            auto* square = new CountedSquare(&form);
            square->SetParent(area);
            square->SetBounds(10 + 40 * k, 15, 30, 30);
            square->SetColor(clLime);
            squares.push_back(square);
        }
        form.Show();
        Application->ProcessMessages();
    }

    void ForgetPaints() {
        for (CountedSquare* square : squares)
            square->paints = 0;
    }
};

} // namespace

// GIVEN a row of squares, WHEN the first and the last change together, THEN those two are painted
// again and none of those between them.
TEST(WindowlessPaint, SquaresFarApartArePaintedAloneNotWhatLiesBetween) {
    Row row(8);
    row.ForgetPaints();
    row.squares.front()->SetColor(clRed);
    row.squares.back()->SetMarked(true);
    ASSERT_TRUE(WaitUntil([&row] { return row.squares.back()->paints > 0; }, 2000));
    EXPECT_GE(row.squares.front()->paints, 1);
    for (std::size_t k = 1; k + 1 < row.squares.size(); ++k)
        EXPECT_EQ(row.squares[k]->paints, 0) << "square " << k;
    const TSnapshot shot = ScreenSnapshot(*row.area);
    const double ratio = PixelRatio(*row.area);
    EXPECT_EQ(shot.At(static_cast<int>(20 * ratio), static_cast<int>(30 * ratio)), 0xFF0000u);
}

// GIVEN a paced drawing, WHEN a square changes, THEN the first change is painted at once: with a
// pace of a minute it is on the screen within seconds. WHEN it then changes at every turn of the
// event loop with a pace of 300 ms, THEN the drawing is painted no more often than the pace allows
// in the time the changes took (however slow a loaded machine makes them), and the last change is
// on the screen once the pace allows.
TEST(WindowlessPaint, APacedDrawingPaintsAFastRunTogetherAndTheLastChangeAlways) {
    Row row(3);
    row.area->SetPaintPace(60'000);
    row.ForgetPaints();
    CountedSquare* square = row.squares[1];
    square->SetColor(clRed);
    ASSERT_TRUE(WaitUntil([square] { return square->paints > 0; }, 5000));
    row.area->SetPaintPace(300);

    const TColor colours[] = {clBlue, clYellow, clAqua, clFuchsia};
    const auto start = Clock::now();
    for (int changes = 0; changes < 200; ++changes) {
        square->SetColor(colours[changes % 4]);
        Application->ProcessMessages();
    }
    const auto busy_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    square->SetColor(clPurple);
    const double ratio = PixelRatio(*row.area);
    const auto shown = [&] {
        return ScreenSnapshot(*row.area).At(static_cast<int>(60 * ratio),
                                            static_cast<int>(30 * ratio));
    };
    ASSERT_TRUE(WaitUntil([&] { return shown() == ColorToRGB(clPurple); }, 5000));
    EXPECT_LE(square->paints, 1 + busy_ms / 300 + 2) << "200 changes in " << busy_ms << " ms";
    EXPECT_EQ(row.squares[0]->paints, 0);
}
