#include "colors.h"

#include "qt_side.h"

#include <QApplication>
#include <QPalette>

namespace {

// A classic light desktop scheme, for the system colours that Qt's palette has no role for.
constexpr std::uint32_t kClassicScheme[] = {
    0xC8C8C8, // 0 scroll bar
    0x3A6EA5, // 1 desktop
    0x0A246A, // 2 active caption
    0x7A96DF, // 3 inactive caption
    0xF0F0F0, // 4 menu
    0xFFFFFF, // 5 window
    0x000000, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0xFFFFFF, // 9 caption text
    0xD4D0C8, // 10 active border
    0xD4D0C8, // 11 inactive border
    0x808080, // 12 application workspace
    0x0A246A, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xF0F0F0, // 15 button face
    0xA0A0A0, // 16 button shadow
    0x808080, // 17 grey text
    0x000000, // 18 button text
    0xD8E4F8, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x696969, // 21 3D dark shadow
    0xE3E3E3, // 22 3D light
    0x000000, // 23 info text
    0xFFFFE1, // 24 info background
};

std::uint32_t FromPalette(QPalette::ColorGroup group, QPalette::ColorRole role) {
    return QApplication::palette().color(group, role).rgb() & 0xFFFFFFu;
}

} // namespace

std::uint32_t ColorToRGB(TColor color) {
    if ((color & 0xFF000000u) == 0) {
        const std::uint32_t r = color & 0xFF;
        const std::uint32_t g = (color >> 8) & 0xFF;
        const std::uint32_t b = (color >> 16) & 0xFF;
        return (r << 16) | (g << 8) | b;
    }
    const unsigned n = color & 0x00FFFFFFu;
    const bool have_palette = QApplication::instance() != nullptr;
    if (have_palette) {
        switch (n) {
        case 5:
            return FromPalette(QPalette::Active, QPalette::Base);
        case 8:
            return FromPalette(QPalette::Active, QPalette::WindowText);
        case 15:
            return FromPalette(QPalette::Active, QPalette::Window);
        case 17:
            return FromPalette(QPalette::Disabled, QPalette::WindowText);
        case 18:
            return FromPalette(QPalette::Active, QPalette::ButtonText);
        case 24:
            return FromPalette(QPalette::Active, QPalette::ToolTipBase);
        default:
            break;
        }
    }
    if (n < std::size(kClassicScheme))
        return kClassicScheme[n];
    return 0;
}

namespace platform_detail {

QColor ToQColor(TColor color) {
    return QColor::fromRgb(ColorToRGB(color));
}

} // namespace platform_detail
