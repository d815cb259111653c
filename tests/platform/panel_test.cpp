// A panel paints the bevels in the colours it is handed, windowless or in a window of its own.
#include "form.h"
#include "panel.h"
#include "snapshot.h"

#include <gtest/gtest.h>

#include <cstdint>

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

} // namespace
