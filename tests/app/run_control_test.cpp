#include "app_fixture.h"
#include "box_closer.h"
#include "search_probe.h"
#include "wait.h"
#include "window_state.h"

#include <optional>
#include <ostream>
#include <string>

namespace {

// The delay the tests put in "Задержка, мс:": not 1, so that the interval tells a single step from
// automatic stepping, and long, so that no real tick comes unasked.
constexpr int Delay = 4000;

enum class Mode {
    NoGraph,
    Ready,
    StepPending,
    AutoRunning,
    Finished,
    AutoRunningControlsOpen,
    HaltedWithStopCaption,
    // A click on "Следующий шаг" while "Стоп" is still shown: its tick is pending.
    StepPendingWithStopCaption,
};

const char* Name(Mode mode) {
    switch (mode) {
    case Mode::NoGraph:
        return "NoGraph";
    case Mode::Ready:
        return "Ready";
    case Mode::StepPending:
        return "StepPending";
    case Mode::AutoRunning:
        return "AutoRunning";
    case Mode::Finished:
        return "Finished";
    case Mode::AutoRunningControlsOpen:
        return "AutoRunningControlsOpen";
    case Mode::HaltedWithStopCaption:
        return "HaltedWithStopCaption";
    case Mode::StepPendingWithStopCaption:
        return "StepPendingWithStopCaption";
    }
    return "?";
}

// The run controls of a mode, and the timer's interval where the mode uses it.
struct ModeValues {
    RunControls controls;
    std::optional<int> interval;
};

ModeValues ValuesOf(Mode mode) {
    const char* const start = "Авторежим";
    const char* const stop = "Стоп";
    switch (mode) {
    case Mode::NoGraph:
        return {{false, 0, start, 0, false, false, false, false}, std::nullopt};
    case Mode::Ready:
        return {{false, 0, start, 0, true, true, true, true}, std::nullopt};
    case Mode::StepPending:
        return {{true, 0, start, 0, true, true, true, true}, 1};
    case Mode::AutoRunning:
        return {{true, 1, stop, 1, false, true, false, false}, Delay};
    case Mode::Finished:
        return {{false, 0, start, 0, false, false, false, false}, std::nullopt};
    case Mode::AutoRunningControlsOpen:
        return {{true, 1, stop, 1, true, true, true, true}, Delay};
    case Mode::HaltedWithStopCaption:
        return {{false, 0, stop, 1, true, true, true, true}, std::nullopt};
    case Mode::StepPendingWithStopCaption:
        return {{true, 0, stop, 1, true, true, true, true}, 1};
    }
    return {};
}

void ExpectMode(Mode mode) {
    SCOPED_TRACE(std::string("mode ") + Name(mode));
    const ModeValues v = ValuesOf(mode);
    EXPECT_EQ(RunControls::Take(), v.controls);
    if (v.interval) {
        EXPECT_EQ(Form1->Timer1->Interval(), *v.interval);
    }
}

enum class Event { Adopt, ClickStep, ClickAuto, Tick, FinalTick };

const char* Name(Event event) {
    switch (event) {
    case Event::Adopt:
        return "Adopt";
    case Event::ClickStep:
        return "ClickStep";
    case Event::ClickAuto:
        return "ClickAuto";
    case Event::Tick:
        return "Tick";
    case Event::FinalTick:
        return "FinalTick";
    }
    return "?";
}

void Adopt() {
    AdoptMatrix(MakeMatrix(2, {{0, 1}}));
}

// A tick of the timer as its event loop delivers it: only while the timer is on.
void Tick() {
    ASSERT_TRUE(Form1->Timer1->Enabled());
    Form1->Timer1->OnTimer(Form1->Timer1);
}

void Happen(Event event) {
    switch (event) {
    case Event::Adopt:
        Adopt();
        break;
    case Event::ClickStep:
        Form1->Button6->Click();
        break;
    case Event::ClickAuto:
        Form1->Button8->Click();
        break;
    case Event::Tick:
    case Event::FinalTick:
        Tick();
        break;
    }
}

// A final tick needs a search at its last step: it is brought there past the timer.
void PrepareFor(Event event) {
    if (event != Event::FinalTick)
        return;
    for (int i = 0; i < 10 && !NextStepIsFinal(); ++i)
        SearchStep();
    ASSERT_TRUE(NextStepIsFinal());
}

// Brings a fresh main window into `mode` the way a user would.
void Reach(Mode mode) {
    switch (mode) {
    case Mode::NoGraph:
        return;
    case Mode::Ready:
        Adopt();
        return;
    case Mode::StepPending:
        Reach(Mode::Ready);
        Form1->Button6->Click();
        return;
    case Mode::AutoRunning:
        Reach(Mode::Ready);
        Form1->Button8->Click();
        return;
    case Mode::Finished:
        Reach(Mode::StepPending);
        PrepareFor(Event::FinalTick);
        Happen(Event::FinalTick);
        return;
    case Mode::AutoRunningControlsOpen:
        Reach(Mode::AutoRunning);
        Adopt();
        return;
    case Mode::StepPendingWithStopCaption:
        Reach(Mode::AutoRunningControlsOpen);
        Form1->Button6->Click();
        return;
    case Mode::HaltedWithStopCaption:
        Reach(Mode::StepPendingWithStopCaption);
        Tick();
        return;
    }
}

struct Transition {
    Mode from;
    Event event;
    Mode to;
    int steps; // steps the event performs; for an adoption, the search is checked to start afresh
    std::optional<int> interval = std::nullopt; // where the mode leaves it open but a tick sets it
};

void PrintTo(const Transition& t, std::ostream* os) {
    *os << Name(t.from) << " --" << Name(t.event) << "--> " << Name(t.to);
}

const Transition kTransitions[] = {
    {Mode::NoGraph, Event::Adopt, Mode::Ready, 0},
    {Mode::NoGraph, Event::ClickStep, Mode::NoGraph, 0},
    {Mode::NoGraph, Event::ClickAuto, Mode::NoGraph, 0},
    {Mode::Ready, Event::ClickStep, Mode::StepPending, 0},
    {Mode::Ready, Event::ClickAuto, Mode::AutoRunning, 0},
    {Mode::Ready, Event::Adopt, Mode::Ready, 0},
    {Mode::StepPending, Event::ClickStep, Mode::StepPending, 0},
    {Mode::StepPending, Event::Tick, Mode::Ready, 1, Delay},
    {Mode::StepPending, Event::FinalTick, Mode::Finished, 1},
    {Mode::StepPending, Event::ClickAuto, Mode::AutoRunning, 0},
    {Mode::StepPending, Event::Adopt, Mode::StepPending, 0},
    {Mode::AutoRunning, Event::Tick, Mode::AutoRunning, 1},
    {Mode::AutoRunning, Event::FinalTick, Mode::Finished, 1},
    {Mode::AutoRunning, Event::ClickAuto, Mode::Ready, 0},
    {Mode::AutoRunning, Event::Adopt, Mode::AutoRunningControlsOpen, 0},
    {Mode::Finished, Event::Adopt, Mode::Ready, 0},
    {Mode::Finished, Event::ClickStep, Mode::Finished, 0},
    {Mode::Finished, Event::ClickAuto, Mode::Finished, 0},
    {Mode::AutoRunningControlsOpen, Event::Tick, Mode::AutoRunningControlsOpen, 1},
    {Mode::AutoRunningControlsOpen, Event::FinalTick, Mode::Finished, 1},
    {Mode::AutoRunningControlsOpen, Event::ClickAuto, Mode::Ready, 0},
    {Mode::AutoRunningControlsOpen, Event::ClickStep, Mode::StepPendingWithStopCaption, 0},
    {Mode::AutoRunningControlsOpen, Event::Adopt, Mode::AutoRunningControlsOpen, 0},
    {Mode::StepPendingWithStopCaption, Event::Tick, Mode::HaltedWithStopCaption, 1, Delay},
    {Mode::StepPendingWithStopCaption, Event::FinalTick, Mode::Finished, 1},
    {Mode::HaltedWithStopCaption, Event::ClickStep, Mode::StepPendingWithStopCaption, 0},
    {Mode::HaltedWithStopCaption, Event::ClickAuto, Mode::Ready, 0},
    {Mode::HaltedWithStopCaption, Event::Adopt, Mode::HaltedWithStopCaption, 0},
};

class RunModes : public AppFixture, public testing::WithParamInterface<Transition> {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Form1->CSpinEdit5->SetValue(Delay);
    }
};

} // namespace

TEST_P(RunModes, EventLeadsToMode) {
    const Transition& t = GetParam();
    Reach(t.from);
    ExpectMode(t.from);
    PrepareFor(t.event);
    const int boxes_before = ResultBoxes();
    const int before = StepsTaken();

    Happen(t.event);

    ExpectMode(t.to);
    if (t.interval) {
        EXPECT_EQ(Form1->Timer1->Interval(), *t.interval);
    }
    if (t.event == Event::Adopt) {
        EXPECT_EQ(StepsTaken() - ResultBoxes(), 0);
        EXPECT_TRUE(SearchState.needNewRoot);
    } else {
        EXPECT_EQ(StepsTaken() - before, t.steps);
    }
    const bool final_step = t.event == Event::FinalTick;
    ASSERT_EQ(ResultBoxes() - boxes_before, final_step ? 1 : 0);
    if (final_step) {
        EXPECT_EQ(Modal().shown.back().text, "Выявлено компонент связности: 1");
    }
}

INSTANTIATE_TEST_SUITE_P(Transitions, RunModes, testing::ValuesIn(kTransitions),
                         [](const auto& info) {
                             return std::string(Name(info.param.from)) + "_" +
                                    Name(info.param.event) + "_" + std::to_string(info.index);
                         });

using RunControl = AppFixture;

// A delay changed in the reopened spin edit during a run takes effect at the next tick.
TEST_F(RunControl, DelayChangedDuringRunTakesEffectAtNextTick) {
    Reach(Mode::AutoRunningControlsOpen);
    Form1->CSpinEdit5->SetValue(35);
    EXPECT_EQ(Form1->Timer1->Interval(), 200);
    Tick();
    EXPECT_EQ(Form1->Timer1->Interval(), 35);
    EXPECT_TRUE(Form1->Timer1->Enabled());
}

// --- In the real event loop: the timer's own ticks, with bounded waiting. ---------------------

namespace {

bool StepsReach(int steps, int timeout_ms) {
    return WaitUntil([steps] { return StepsTaken() >= steps; }, timeout_ms);
}

} // namespace

// One click or two before the tick: exactly one step comes, and then none.
TEST_F(RunControl, ClickOnStepGivesOneStep) {
    for (const int clicks : {1, 2}) {
        SCOPED_TRACE(std::to_string(clicks) + " click(s)");
        Adopt();
        Form1->CSpinEdit5->SetValue(50);
        for (int i = 0; i < clicks; ++i)
            Form1->Button6->Click();
        EXPECT_EQ(StepsTaken(), 0);
        ASSERT_TRUE(StepsReach(1, 5000));
        EXPECT_FALSE(StepsReach(2, 300)); // past several delays: the timer is off
        ExpectMode(Mode::Ready);
    }
}

// "Авторежим" performs no step itself; steps come by the timer until "Стоп", which leaves the
// search where it is.
TEST_F(RunControl, AutoStepsComeByTheTimerUntilStop) {
    AdoptMatrix(MakeMatrix(20, {}));
    Form1->CSpinEdit5->SetValue(5);
    Form1->Button8->Click();
    EXPECT_EQ(StepsTaken(), 0);
    ASSERT_TRUE(StepsReach(3, 5000));
    Form1->Button8->Click();
    const int stopped_at = StepsTaken();
    EXPECT_FALSE(StepsReach(stopped_at + 1, 200));
    ExpectMode(Mode::Ready);
}

// An automatic run at the shortest delay goes to its end and reports the components.
TEST_F(RunControl, AutomaticRunEndsWithTheResultBox) {
    // Components {1, 2, 3}, {4, 6}, {5}, {7}: 2 * 7 + 4 + 1 steps.
    AdoptMatrix(MakeMatrix(7, {{0, 1}, {2, 1}, {3, 5}}));
    Form1->CSpinEdit5->SetValue(1);
    Form1->Button8->Click();
    ASSERT_TRUE(WaitUntil([] { return ResultBoxes() == 1; }, 20000));
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].text, "Выявлено компонент связности: 4");
    EXPECT_EQ(Modal().shown[0].caption, "Работа завершена");
    EXPECT_EQ(Modal().shown[0].flags, MB_OK);
    EXPECT_FALSE(Modal().shown[0].exception);
    EXPECT_EQ(StepsTaken(), 19);
    ExpectMode(Mode::Finished);
    WaitForTicks(1, 10);
    EXPECT_EQ(StepsTaken(), 19);
}

// The author box runs its own event loop: an automatic run keeps stepping beneath it.
TEST_F(RunControl, StepsGoOnBeneathTheAuthorBox) {
    AdoptMatrix(MakeMatrix(100, {}));
    Form1->CSpinEdit5->SetValue(1);
    Form1->Button8->Click();
    ASSERT_TRUE(StepsReach(1, 5000));
    int at_open = -1;
    BoxCloser closer([&](const TMessageBoxView& box) {
        if (box.Caption != "Author")
            return true;
        if (at_open < 0)
            at_open = StepsTaken();
        return StepsTaken() >= at_open + 5;
    });
    Form1->Button7->Click();
    ASSERT_FALSE(closer.seen.empty());
    EXPECT_EQ(closer.seen.front().Caption, "Author");
    EXPECT_EQ(closer.forced, 0);
    EXPECT_GE(at_open, 1);
}

// The final step switches the timer and the run controls off before its box opens, so no step
// runs beneath the result box.
TEST_F(RunControl, FinalStepStopsEverythingBeforeItsBox) {
    AdoptMatrix(MakeMatrix(3, {{0, 2}}));
    Form1->CSpinEdit5->SetValue(1);
    bool box_seen = false;
    Modal().while_open = [&] {
        box_seen = true;
        ExpectMode(Mode::Finished);
        const int at_open = StepsTaken();
        WaitForTicks(1, 10);
        EXPECT_EQ(StepsTaken(), at_open);
    };
    Form1->Button8->Click();
    ASSERT_TRUE(WaitUntil([] { return ResultBoxes() == 1; }, 20000));
    Modal().while_open = nullptr;
    EXPECT_TRUE(box_seen);
}
