// The step log and the exercise window open beside the main window by the frames the window manager
// puts round the windows, whatever the height of its title bars: neither covers the main window
// (its stack line along the bottom) where the screen has room beside or below it, and each lies
// wholly on the screen, its own frame included once that is known.
#include "ExerciseWindow.h"
#include "StepLog.h"
#include "app_fixture.h"
#include "menu_bar.h"
#include "wait.h"

#include "screen.h"

#include <string>

namespace {

struct Framing {
    const char* name;
    TRect area;
    // The frames the window manager gives the main window and the other windows.
    TFrameWidths main;
    TFrameWidths other;
};

void PrintTo(const Framing& f, std::ostream* out) {
    *out << f.name;
}

class WindowPlacement : public AppFixture, public testing::WithParamInterface<Framing> {
protected:
    TRect ScreenWorkArea() const override { return GetParam().area; }

    // Framed once shown, as a window manager frames them.
    void SetUpEnvironment(Environment& environment) const override {
        environment.platform.WindowFrame = [](const TForm& form) {
            if (!form.Visible())
                return TFrameWidths{};
            return &form == Form1 ? GetParam().main : GetParam().other;
        };
    }
    void SetUp() override {
        AppFixture::SetUp();
        AdoptMatrix(MakeMatrix(8, {{0, 4}, {1, 6}, {2, 5}}));
    }

    // `form`'s frame on the screen, round its menu bar and its client area.
    static TRect FrameOf(const TForm& form) {
        const TFrameWidths f = WindowFrame(form);
        return {form.Left(), form.Top(), form.Left() + f.Left + form.Width() + f.Right,
                form.Top() + f.Top + MenuBarPlace(form).Height + form.Height() + f.Bottom};
    }
    static bool Overlap(const TRect& a, const TRect& b) {
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    }
    static bool Inside(const TRect& r, const TRect& area) {
        return r.Left >= area.Left && r.Top >= area.Top && r.Right <= area.Right &&
               r.Bottom <= area.Bottom;
    }
    // Waits until `form` lies on the screen clear of the main window, and says where it lies.
    std::string ExpectBesideMainWindow(const TForm& form) {
        const TRect area = GetParam().area;
        const bool placed = WaitUntil(
            [&form, area] {
                const TRect frame = FrameOf(form);
                return Inside(frame, area) && !Overlap(frame, FrameOf(*Form1));
            },
            5000);
        const TRect frame = FrameOf(form);
        const TRect main = FrameOf(*Form1);
        EXPECT_TRUE(placed);
        return "at " + std::to_string(frame.Left) + ", " + std::to_string(frame.Top) + " to " +
               std::to_string(frame.Right) + ", " + std::to_string(frame.Bottom) +
               "; the main window to " + std::to_string(main.Right) + ", " +
               std::to_string(main.Bottom);
    }
};

// GIVEN a window manager's frames, WHEN the step log opens, THEN it lies beside or below the main
// window, clear of it, and on the screen with its own frame.
TEST_P(WindowPlacement, TheStepLogOpensClearOfTheMainWindow) {
    ShowStepLog();
    ASSERT_NE(StepLogForm, nullptr);
    SCOPED_TRACE(ExpectBesideMainWindow(*StepLogForm));
}

// On a screen wide enough for it; on a narrower one it lies over the main window's run controls,
// which are off while the pupil works.
using WideScreenPlacement = WindowPlacement;

// GIVEN a window manager's frames on a screen wide enough, WHEN the exercise starts, THEN its
// window lies beside the main window, clear of it.
TEST_P(WideScreenPlacement, TheExerciseWindowOpensClearOfTheMainWindow) {
    StartExercise();
    ASSERT_NE(ExerciseForm, nullptr);
    SCOPED_TRACE(ExpectBesideMainWindow(*ExerciseForm));
}

std::string NameOf(const testing::TestParamInfo<Framing>& info) {
    return info.param.name;
}

// Right of the main window.
const Framing WideScreens[] = {
    {"TallTitleBarsRight", {0, 0, 1920, 1080}, {4, 40, 4, 4}, {6, 40, 6, 6}},
    {"NoWindowManagerRight", {0, 0, 1920, 1080}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(
    Frames, WindowPlacement,
    testing::Values(
        // Below the main window, down to the screen's bottom edge, where the log's sizeable frame
        // is deeper than the main window's.
        Framing{"ThinFramesBelow", {0, 0, 1280, 1024}, {1, 20, 1, 1}, {1, 20, 1, 5}},
        Framing{"TallTitleBarsBelow", {0, 0, 1280, 1024}, {4, 40, 4, 4}, {4, 40, 4, 12}},
        WideScreens[0], WideScreens[1]),
    NameOf);
INSTANTIATE_TEST_SUITE_P(Frames, WideScreenPlacement, testing::ValuesIn(WideScreens), NameOf);

} // namespace
