/*
 * Runs FitFrameInto over a table of window frames and screen areas, and compares each result with
 * the frame expected. A frame is shifted rather than shrunk: every fitted one keeps the width and
 * height it came with.
 */
#include "screen.h"

#include <gtest/gtest.h>

namespace {

struct Fit {
    const char* what;
    TRect frame;
    TRect area;
    TRect fitted;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Fit; a
// failing case is then named by its text.
void PrintTo(const Fit& f, std::ostream* out) {
    *out << f.what;
}

class FitFrame : public testing::TestWithParam<Fit> {};

// Right edge 927 is 127 past 800, so left goes from 196 to 69. A frame 1000 wide would land at
// -200 that way; the left edge wins and it overhangs on the right.
TEST_P(FitFrame, KeepsAsMuchOfTheWindowOnTheScreenAsFitsTopLeftFirst) {
    const Fit& f = GetParam();
    EXPECT_EQ(FitFrameInto(f.frame, f.area), f.fitted);
}

// The main window's frame (731 x 583 at 196, 119) and the matrix window's, on a few screens.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitFrame,
    testing::Values(
        Fit{"fits: stays", {196, 119, 927, 702}, {0, 0, 1280, 1024}, {196, 119, 927, 702}},
        Fit{"touches the edges: stays", {0, 0, 800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        Fit{"past the right and bottom edges: moves back just enough",
            {196, 119, 927, 702},
            {0, 0, 800, 600},
            {69, 17, 800, 600}},
        Fit{"past the left and top edges, below a panel",
            {-50, 10, 250, 210},
            {0, 30, 800, 600},
            {0, 30, 300, 230}},
        Fit{"larger than the screen: its top-left corner is on it",
            {400, 300, 1400, 1300},
            {0, 0, 800, 600},
            {0, 0, 1000, 1000}},
        Fit{"larger, with a panel at the left",
            {400, 300, 1400, 1300},
            {64, 0, 800, 600},
            {64, 0, 1064, 1000}}));

} // namespace
