// The component colours as a class sees them: every colour that the table leaves to us stands
// apart from what it could be taken for.
#include "component_colours.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Lab {
    double L, a, b;
};

// sRGB (0xRRGGBB) to CIELAB under the D65 white.
Lab ToLab(std::uint32_t rgb) {
    const auto linear = [](std::uint32_t channel) {
        const double c = static_cast<double>(channel & 0xFFu) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(rgb >> 16), g = linear(rgb >> 8), b = linear(rgb);
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}
double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The CIEDE2000 colour difference (Sharma, Wu and Dalal's formulation).
double Ciede2000(const Lab& one, const Lab& two) {
    const auto pow7 = [](double v) { return std::pow(v, 7); };
    const double c_mean = (std::hypot(one.a, one.b) + std::hypot(two.a, two.b)) / 2;
    const double g = 0.5 * (1 - std::sqrt(pow7(c_mean) / (pow7(c_mean) + pow7(25))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * two.a;
    const double c1 = std::hypot(a1, one.b), c2 = std::hypot(a2, two.b);
    const auto hue = [](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(one.b, a1), h2 = hue(two.b, a2);
    const bool grey = c1 * c2 == 0;

    double dh = grey ? 0 : h2 - h1;
    if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dL = two.L - one.L;
    const double dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh) / 2);

    const double l_mean = (one.L + two.L) / 2;
    const double cp_mean = (c1 + c2) / 2;
    double h_mean = h1 + h2;
    if (!grey)
        h_mean = std::abs(h1 - h2) <= 180 ? h_mean / 2
                 : h_mean < 360           ? (h_mean + 360) / 2
                                          : (h_mean - 360) / 2;
    const double t =
        1 - 0.17 * std::cos(Radians(h_mean - 30)) + 0.24 * std::cos(Radians(2 * h_mean)) +
        0.32 * std::cos(Radians(3 * h_mean + 6)) - 0.20 * std::cos(Radians(4 * h_mean - 63));
    const double d_theta = 30 * std::exp(-std::pow((h_mean - 275) / 25, 2));
    const double rc = 2 * std::sqrt(pow7(cp_mean) / (pow7(cp_mean) + pow7(25)));
    const double sl =
        1 + 0.015 * (l_mean - 50) * (l_mean - 50) / std::sqrt(20 + (l_mean - 50) * (l_mean - 50));
    const double sc = 1 + 0.045 * cp_mean;
    const double sh = 1 + 0.015 * cp_mean * t;
    const double rt = -std::sin(Radians(2 * d_theta)) * rc;
    return std::sqrt((dL / sl) * (dL / sl) + (dC / sc) * (dC / sc) + (dH / sh) * (dH / sh) +
                     rt * (dC / sc) * (dH / sh));
}

// The difference itself is computed right: pairs from Sharma, Wu and Dalal's test data, among
// them the hue wrapping round 0° and a grey.
TEST(ColourDifference, AgreesWithThePublishedTestData) {
    const struct {
        Lab one, two;
        double difference;
    } cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Ciede2000(c.one, c.two), c.difference, 1e-4);
}

// GIVEN the colours a square can show on the white drawing area, WHEN each of the three colours
// that are ours to choose is held against them, THEN it differs from each by at least 20, so that a
// class tells a component painted in it from the area, from unvisited and stacked squares and from
// every other component.
TEST(ComponentColours, OurThreeStandApartFromEverythingOnTheDrawing) {
    constexpr double LeastDifference = 20;
    struct Named {
        std::uint32_t rgb;
        std::string name;
    };
    std::vector<Named> shown = {{0xFFFFFF, "white area"}, {0x00FF00, "lime"}, {0xFF0000, "red"}};
    for (const ComponentColour& c : ComponentColours)
        shown.push_back({c.rgb(), std::string(c.name)});
    for (int ours = 7; ours <= 9; ++ours) {
        const ComponentColour& colour = component_colour(ours);
        for (const Named& other : shown) {
            if (other.rgb == colour.rgb() && other.name == colour.name)
                continue;
            const double difference = Ciede2000(ToLab(colour.rgb()), ToLab(other.rgb));
            EXPECT_GE(difference, LeastDifference) << colour.name << " against " << other.name;
        }
    }
}

// Twelve names a pupil can say apart, and the thirteenth component takes the first colour again.
TEST(ComponentColours, TwelveNamesAndTheTableCycles) {
    std::set<std::string_view> names;
    for (const ComponentColour& c : ComponentColours)
        names.insert(c.name);
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(component_colour(12).name, component_colour(0).name);
    EXPECT_EQ(component_colour(-1).name, component_colour(11).name);
}

} // namespace
