// The step log, the exercise window and the comparison open beside the main window by the frames
// the window manager puts round the windows, whatever the height of its title bars: none covers
// the main window (its stack line along the bottom) where the screen has room beside or below it,
// and each lies wholly on the screen, its own frame included once that is known. On the screens of
// a classroom, where there is no such room, neither the log nor the exercise covers a square of the
// drawing, and the log does not cover the exercise's feedback, whichever of the two opens first.
// The scaled test run repeats these tests at 125, 150 and 200 %.
#include "CompareWindow.h"
#include "ExerciseWindow.h"
#include "StepLog.h"
#include "app_fixture.h"
#include "menu_bar.h"
#include "wait.h"

#include "screen.h"

#include <string>
#include <tuple>
#include <vector>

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

// The frames of `framing`, as a window manager puts them round the windows once they are shown.
TFrameWidths FramedAs(const Framing& framing, const TForm& form) {
    if (!form.Visible())
        return TFrameWidths{};
    return &form == Form1 ? framing.main : framing.other;
}

// `form`'s frame on the screen, round its menu bar and its client area.
TRect FrameOf(const TForm& form) {
    const TFrameWidths f = WindowFrame(form);
    return {form.Left(), form.Top(), form.Left() + f.Left + form.Width() + f.Right,
            form.Top() + f.Top + MenuBarPlace(form).Height + form.Height() + f.Bottom};
}

bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool Inside(const TRect& r, const TRect& area) {
    return r.Left >= area.Left && r.Top >= area.Top && r.Right <= area.Right &&
           r.Bottom <= area.Bottom;
}

class WindowPlacement : public AppFixture, public testing::WithParamInterface<Framing> {
protected:
    TRect ScreenWorkArea() const override { return GetParam().area; }

    // Framed once shown, as a window manager frames them.
    void SetUpEnvironment(Environment& environment) const override {
        environment.platform.WindowFrame = [](const TForm& form) {
            return FramedAs(GetParam(), form);
        };
    }
    void SetUp() override {
        AppFixture::SetUp();
        AdoptMatrix(MakeMatrix(8, {{0, 4}, {1, 6}, {2, 5}}));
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

// GIVEN a window manager's frames on a screen wide enough, WHEN the comparison opens, THEN it lies
// beside the main window, clear of it.
TEST_P(WideScreenPlacement, TheComparisonOpensClearOfTheMainWindow) {
    ShowComparison();
    ASSERT_NE(CompareForm, nullptr);
    SCOPED_TRACE(ExpectBesideMainWindow(*CompareForm));
}

// On a classroom screen there is no room beside the main window: the comparison lies over the
// main window at the screen's right edge, wholly on the screen, and where the screen is 1366
// pixels wide it leaves the main window's drawing clear.
using NarrowScreenPlacement = WindowPlacement;

TEST_P(NarrowScreenPlacement, TheComparisonLiesOnTheScreenClearOfTheDrawingWhereItCan) {
    ShowComparison();
    ASSERT_NE(CompareForm, nullptr);
    const TRect area = GetParam().area;
    ASSERT_TRUE(WaitUntil([area] { return Inside(FrameOf(*CompareForm), area); }, 5000));
    const TRect frame = FrameOf(*CompareForm);
    const TFrameWidths main = WindowFrame(*Form1);
    const int drawing_right =
        Form1->Left() + main.Left + Form1->Panel1->Left() + Form1->Panel1->Width();
    if (area.Width() >= 1366) {
        EXPECT_GE(frame.Left, drawing_right);
    }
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
INSTANTIATE_TEST_SUITE_P(
    Frames, NarrowScreenPlacement,
    testing::Values(Framing{"Screen1366x768", {0, 0, 1366, 768}, {1, 20, 1, 1}, {1, 20, 1, 1}},
                    Framing{"Screen1024x768", {0, 0, 1024, 768}, {4, 40, 4, 4}, {4, 40, 4, 4}}),
    NameOf);

enum class FirstOpened { Exercise, StepLog };

void PrintTo(FirstOpened first, std::ostream* out) {
    *out << (first == FirstOpened::Exercise ? "the exercise first" : "the log first");
}

class BesideTheDrawing : public AppFixture,
                         public testing::WithParamInterface<std::tuple<Framing, FirstOpened>> {
protected:
    static const Framing& Screen() { return std::get<0>(GetParam()); }
    TRect ScreenWorkArea() const override { return Screen().area; }
    void SetUpEnvironment(Environment& environment) const override {
        environment.platform.WindowFrame = [](const TForm& form) {
            return FramedAs(Screen(), form);
        };
    }
    void SetUp() override {
        AppFixture::SetUp();
        // Squares all round the circle, at its right edge too.
        AdoptMatrix(MakeMatrix(12, {{0, 5}, {1, 6}, {2, 3}, {7, 11}}));
    }

    // The corner of `form`'s client area on the screen, by the frame the window manager gives it.
    static TPoint ClientCorner(const TForm& form) {
        const TFrameWidths f = WindowFrame(form);
        return {form.Left() + f.Left, form.Top() + f.Top + MenuBarPlace(form).Height};
    }
    // Each square of the drawing on the screen.
    static std::vector<TRect> Squares() {
        const TPoint corner = ClientCorner(*Form1);
        const TRect area = Form1->Panel1->BoundsRect();
        std::vector<TRect> squares;
        for (const auto& square : VertexPanels) {
            const TRect r = square->BoundsRect();
            squares.push_back({corner.X + area.Left + r.Left, corner.Y + area.Top + r.Top,
                               corner.X + area.Left + r.Right, corner.Y + area.Top + r.Bottom});
        }
        return squares;
    }
    static TRect Feedback() {
        const TPoint corner = ClientCorner(*ExerciseForm);
        const TRect r = ExerciseForm->FeedbackEdit->BoundsRect();
        return {corner.X + r.Left, corner.Y + r.Top, corner.X + r.Right, corner.Y + r.Bottom};
    }
    static std::string Text(const TRect& r) {
        return std::to_string(r.Left) + "," + std::to_string(r.Top) + " to " +
               std::to_string(r.Right) + "," + std::to_string(r.Bottom);
    }

    // What is wrong with the windows open now, or empty: a window off the screen, a square
    // covered by one of them, the feedback covered by the log.
    static std::string WhatIsCovered() {
        std::vector<const TForm*> open;
        for (const TForm* form :
             {static_cast<const TForm*>(ExerciseForm), static_cast<const TForm*>(StepLogForm)})
            if (form != nullptr && form->Visible())
                open.push_back(form);
        std::string wrong;
        const TRect area = Screen().area;
        for (const TForm* form : open) {
            const TRect frame = FrameOf(*form);
            if (!Inside(frame, area))
                wrong += form->Caption() + " at " + Text(frame) + " leaves the screen; ";
            for (const TRect& square : Squares())
                if (Overlap(frame, square))
                    wrong += form->Caption() + " at " + Text(frame) + " covers the square at " +
                             Text(square) + "; ";
        }
        if (StepLogForm != nullptr && StepLogForm->Visible() && ExerciseForm != nullptr &&
            Overlap(FrameOf(*StepLogForm), Feedback()))
            wrong += "the log at " + Text(FrameOf(*StepLogForm)) + " covers the feedback at " +
                     Text(Feedback());
        return wrong;
    }

    static void Open(FirstOpened which) {
        if (which == FirstOpened::Exercise)
            StartExercise();
        else
            ShowStepLog();
    }
};

// GIVEN a classroom's screen, WHEN the exercise runs and the step log opens, in either order,
// THEN after each no square of the drawing is covered by either window, the log leaves the
// exercise's feedback in sight, and both lie wholly on the screen.
TEST_P(BesideTheDrawing, NoSquareNorTheFeedbackIsCovered) {
    const FirstOpened first = std::get<1>(GetParam());
    const FirstOpened second =
        first == FirstOpened::Exercise ? FirstOpened::StepLog : FirstOpened::Exercise;
    for (const FirstOpened which : {first, second}) {
        Open(which);
        // Placed again once the window manager has framed it.
        WaitUntil([] { return WhatIsCovered().empty(); }, 3000);
        Application->ProcessMessages();
        EXPECT_EQ(WhatIsCovered(), "")
            << (which == FirstOpened::Exercise ? "exercise" : "log") << " opened";
    }
    ASSERT_NE(ExerciseForm, nullptr);
    EXPECT_TRUE(ExerciseForm->Running());
}

// The frames of Debian's openbox, as it frames our windows, and the taller ones of other window
// managers.
const Framing Classrooms[] = {
    {"Screen1024x768", {0, 0, 1024, 768}, {1, 20, 1, 1}, {1, 20, 1, 5}},
    {"Screen1366x768", {0, 0, 1366, 768}, {1, 20, 1, 1}, {1, 20, 1, 5}},
    {"Screen1280x1024", {0, 0, 1280, 1024}, {1, 20, 1, 1}, {1, 20, 1, 5}},
    {"Screen1024x768TallTitleBars", {0, 0, 1024, 768}, {4, 30, 4, 4}, {4, 30, 4, 4}},
    {"Screen1366x768BelowAPanel", {0, 32, 1366, 768}, {1, 20, 1, 1}, {1, 20, 1, 5}},
};

INSTANTIATE_TEST_SUITE_P(
    Classrooms, BesideTheDrawing,
    testing::Combine(testing::ValuesIn(Classrooms),
                     testing::Values(FirstOpened::Exercise, FirstOpened::StepLog)),
    [](const testing::TestParamInfo<std::tuple<Framing, FirstOpened>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == FirstOpened::Exercise ? "ExerciseFirst" : "LogFirst");
    });

} // namespace
