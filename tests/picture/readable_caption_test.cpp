#include "readable_caption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

struct Known {
    std::uint32_t a;
    std::uint32_t b;
    double ratio;
};

// Figures from the guidelines' own examples and from hand calculation.
TEST(ContrastRatio, MatchesKnownPairsWhicheverComesFirst) {
    const Known cases[] = {
        {0x000000, 0xFFFFFF, 21.0},  // the largest there is
        {0x777777, 0x777777, 1.0},   // a colour on itself
        {0x0000FF, 0x000000, 2.444}, // black on pure blue: hard to read
        {0x800080, 0x000000, 2.230}, // black on purple
        {0x0000FF, 0xFFFFFF, 8.592}, // white on pure blue
        {0x767676, 0xFFFFFF, 4.542}, // the lightest grey that passes on white
    };
    for (const Known& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005) << std::hex << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
    }
}

TEST(ReadableCaptionColour, DarkFillsGetWhiteAndLightFillsBlack) {
    const struct {
        std::uint32_t fill;
        std::uint32_t caption;
    } cases[] = {
        {0x00FF00, kCaptionBlack}, // lime
        {0xFF0000, kCaptionBlack}, // red: 5.25 against 4.0 for white
        {0xFFFF00, kCaptionBlack}, // yellow
        {0x808080, kCaptionBlack}, // grey, just on the black side
        {0x0000FF, kCaptionWhite}, // blue
        {0x800080, kCaptionWhite}, // purple
        {0x008000, kCaptionWhite}, // green: 5.14 against 4.09 for black
        {0x000000, kCaptionWhite}, {0xFFFFFF, kCaptionBlack},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadableCaptionColour(c.fill), c.caption) << std::hex << c.fill;
}

// Whatever the fill, one of black and white reaches the contrast that text needs: the rule never
// leaves a caption unreadable.
TEST(ReadableCaptionColour, EveryFillReachesReadableContrast) {
    double least = 21;
    for (std::uint32_t r = 0; r < 256; r += 5)
        for (std::uint32_t g = 0; g < 256; g += 5)
            for (std::uint32_t b = 0; b < 256; b += 5) {
                const std::uint32_t fill = (r << 16) | (g << 8) | b;
                const double ratio = ContrastRatio(fill, ReadableCaptionColour(fill));
                least = std::min(least, ratio);
            }
    EXPECT_GE(least, kReadableContrast);
}

} // namespace
