// A panel paints the bevels in the colours it is handed, windowless or in a window of its own.
#include "form.h"
#include "panel.h"
#include "snapshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::uint32_t Face = 0x00FF00;
constexpr std::uint32_t Light = 0x3366CC;
constexpr std::uint32_t Shade = 0xCC6633;

// GIVEN a panel with a lowered outer and a raised inner bevel in colours of its own, WHEN it is
// painted, THEN the outer bevel is shaded on the left and top and lit on the right and bottom, the
// inner one the other way round, and the face inside them keeps its fill; the same for a panel
// that its parent panel paints.
TEST(Panel, PaintsItsBevelsInTheColoursItIsHanded) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 120);
    auto* outer = new TPanel(&form);
    outer->SetParent(&form);
    outer->SetBounds(0, 0, 200, 120);
    outer->SetColor(clWhite);
    auto* windowless = new TPanel(&form);
    windowless->SetParent(outer);
    windowless->SetBounds(120, 40, 30, 30);
    for (TPanel* panel : {outer, windowless}) {
        panel->SetBevelOuter(TBevelCut::bvLowered);
        panel->SetBevelInner(TBevelCut::bvRaised);
        panel->SetBevelColors({ColorFromRGB(Light), ColorFromRGB(Shade)});
    }
    windowless->SetColor(ColorFromRGB(Face));
    form.Show();

    const TSnapshot shot = Snapshot(*outer);
    ASSERT_EQ(PixelRatio(*outer), 1);
    const struct {
        const char* name;
        int left, top, width, height;
        std::uint32_t face;
    } panels[] = {{"in a window", 0, 0, 200, 120, 0xFFFFFF}, {"windowless", 120, 40, 30, 30, Face}};
    for (const auto& p : panels) {
        SCOPED_TRACE(p.name);
        const int right = p.left + p.width - 1;
        const int bottom = p.top + p.height - 1;
        const int middle_y = (p.top + bottom) / 2;
        const int middle_x = (p.left + right) / 2;
        EXPECT_EQ(shot.At(p.left, middle_y), Shade);
        EXPECT_EQ(shot.At(middle_x, p.top), Shade);
        EXPECT_EQ(shot.At(right, middle_y), Light);
        EXPECT_EQ(shot.At(middle_x, bottom), Light);
        EXPECT_EQ(shot.At(p.left + 1, middle_y), Light);
        EXPECT_EQ(shot.At(middle_x, p.top + 1), Light);
        EXPECT_EQ(shot.At(right - 1, middle_y), Shade);
        EXPECT_EQ(shot.At(middle_x, bottom - 1), Shade);
        EXPECT_EQ(shot.At(p.left + 4, p.top + 4), p.face);
    }
}

// GIVEN squares painted by their parent, WHEN one is marked, one chosen and one both, THEN the mark
// is a dashed frame of black and white along the edge, inside the chosen frame where the square has
// both, and the face within keeps its fill.
TEST(Panel, AMarkIsDashedAndShowsInsideTheChosenFrame) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 60);
    auto* area = new TPanel(&form);
    area->SetParent(&form);
    area->SetBounds(0, 0, 200, 60);
    area->SetBevelOuter(TBevelCut::bvNone);
    area->SetColor(clWhite);
    const auto square = [&](int left) {
        auto* panel = new TPanel(&form);
        panel->SetParent(area);
        panel->SetBounds(left, 10, 30, 30);
        panel->SetColor(ColorFromRGB(Face));
        return panel;
    };
    TPanel* marked = square(10);
    TPanel* chosen = square(60);
    TPanel* both = square(110);
    marked->SetMarked(true);
    chosen->SetFramed(true);
    both->SetFramed(true);
    both->SetMarked(true);
    form.Show();
    const TSnapshot shot = Snapshot(*area);
    ASSERT_EQ(PixelRatio(*area), 1);

    // Along the top edge of the marked square, dashes of three pixels, two rows deep.
    for (int x = 0; x < 12; ++x) {
        SCOPED_TRACE("x " + std::to_string(x));
        const std::uint32_t dash = (x / 3) % 2 == 0 ? 0x000000u : 0xFFFFFFu;
        EXPECT_EQ(shot.At(10 + x, 10), dash);
        EXPECT_EQ(shot.At(10 + x, 11), dash);
    }
    EXPECT_EQ(shot.At(10 + 15, 10 + 4), Face);
    // The chosen frame alone is solid; with a mark, the dashes begin inside it.
    for (int x = 0; x < 12; ++x) {
        EXPECT_EQ(shot.At(60 + x, 10), 0x000000u);
        EXPECT_EQ(shot.At(110 + x, 10), 0x000000u);
        EXPECT_EQ(shot.At(110 + 3 + x, 10 + 3), (x / 3) % 2 == 0 ? 0x000000u : 0xFFFFFFu);
    }
    EXPECT_NE(shot.At(60 + 3 + 3, 10 + 3), 0xFFFFFFu) << "the chosen frame alone has no dashes";
    EXPECT_EQ(shot.At(110 + 15, 10 + 6), Face);

    // Taking the choice away leaves the mark.
    both->SetFramed(false);
    const TSnapshot after = Snapshot(*area);
    EXPECT_EQ(after.At(110 + 4, 10), 0xFFFFFFu);
    EXPECT_EQ(after.At(110, 10), 0x000000u);
}

} // namespace
