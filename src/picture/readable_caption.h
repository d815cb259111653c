#pragma once

// The colour of a caption on a coloured fill: black or white, whichever reads better. Colours are
// 0xRRGGBB; "reads better" is the higher contrast ratio of the accessibility guidelines (WCAG 2),
// computed from the relative luminance of the two colours.

#include <cmath>
#include <cstdint>

constexpr std::uint32_t kCaptionBlack = 0x000000;
constexpr std::uint32_t kCaptionWhite = 0xFFFFFF;

// The least contrast ratio that ordinary text should have with its background.
constexpr double kReadableContrast = 4.5;

// The relative luminance of an sRGB colour: 0 for black, 1 for white.
inline double RelativeLuminance(std::uint32_t rgb) {
    const auto linear = [](std::uint32_t channel) {
        const double c = static_cast<double>(channel & 0xFFu) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

// The contrast ratio of two colours, from 1 (the same luminance) to 21 (black and white), the same
// whichever is given first.
inline double ContrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

// Black or white, whichever contrasts more with `fill_rgb`; black when both contrast alike.
inline std::uint32_t ReadableCaptionColour(std::uint32_t fill_rgb) {
    return ContrastRatio(fill_rgb, kCaptionBlack) >= ContrastRatio(fill_rgb, kCaptionWhite)
               ? kCaptionBlack
               : kCaptionWhite;
}
