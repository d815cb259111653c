#include "application.h"
#include "box_closer.h"
#include "exception.h"
#include "scripted_modal_host.h"
#include "timer.h"
#include "wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Timers can only be late, never early: the checks on time are lower bounds, with a millisecond
// of slack for the rounding of the event loop's clock.
constexpr long long Slack = 2;

// A stopped timer that counts its ticks and notes when the last one came.
class TimerTest : public testing::Test {
protected:
    void SetUp() override {
        ScriptedModalHost::Current().Clear();
        timer = std::make_unique<TTimer>(nullptr);
        timer->SetEnabled(false);
        timer->OnTimer = [this](TObject* sender) {
            EXPECT_EQ(sender, timer.get());
            EXPECT_EQ(std::this_thread::get_id(), gui_thread);
            ++ticks;
            last_tick = Clock::now();
        };
    }

    bool TicksReach(int count, int timeout_ms) {
        return WaitUntil([&] { return ticks >= count; }, timeout_ms);
    }

    std::unique_ptr<TTimer> timer;
    int ticks = 0;
    Clock::time_point last_tick;
    const std::thread::id gui_thread = std::this_thread::get_id();
};

} // namespace

TEST_F(TimerTest, TicksComeOneIntervalApartFromEnabling) {
    timer->SetInterval(60);
    const Clock::time_point enabled_at = Clock::now();
    timer->SetEnabled(true);
    ASSERT_TRUE(TicksReach(1, 5000));
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(last_tick - enabled_at).count(),
              60 - Slack);
    ASSERT_TRUE(TicksReach(3, 5000));
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(last_tick - enabled_at).count(),
              3 * 60 - Slack);
}

// Were a same-value set to restart the countdown, sets every millisecond would hold the tick off
// for ever.
TEST_F(TimerTest, SettingTheSameValuesChangesNothing) {
    timer->SetInterval(30);
    timer->SetEnabled(true);
    const bool ticked = WaitUntil(
        [&] {
            timer->SetInterval(30);
            timer->SetEnabled(true);
            return ticks >= 1;
        },
        5000);
    EXPECT_TRUE(ticked);
}

TEST_F(TimerTest, NewIntervalOnEnabledTimerRestartsTheCountdown) {
    timer->SetInterval(100);
    const Clock::time_point enabled_at = Clock::now();
    timer->SetEnabled(true);
    WaitUntil([&] { return MsSince(enabled_at) >= 60; }, 5000);
    ASSERT_EQ(ticks, 0);
    const Clock::time_point changed_at = Clock::now();
    timer->SetInterval(150);
    ASSERT_TRUE(TicksReach(1, 5000));
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(last_tick - changed_at).count(),
              150 - Slack);
    EXPECT_EQ(timer->Interval(), 150);
}

TEST_F(TimerTest, DisabledTimerDeliversNoTick) {
    timer->SetInterval(5);
    timer->SetEnabled(true);
    timer->SetEnabled(false);
    timer->SetInterval(10); // a new interval does not start a stopped timer
    WaitForTicks(5, 20);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(timer->Enabled());
}

// A real modal box runs its own event loop; the ticks go on beneath it until it is closed.
TEST_F(TimerTest, TicksGoOnBeneathAModalBox) {
    int at_open = -1;
    BoxCloser closer([&](const TMessageBoxView&) {
        if (at_open < 0)
            at_open = ticks;
        return ticks >= at_open + 3;
    });
    timer->SetInterval(1);
    timer->SetEnabled(true);
    Application->MessageBox("text", "caption", MB_OK);
    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.forced, 0);
    EXPECT_GE(at_open, 0);
    EXPECT_GE(ticks - at_open, 3);
}

// What a tick handler throws is shown in the exception box, and the ticks go on.
TEST_F(TimerTest, ExceptionInTickHandlerIsShownAndTicksGoOn) {
    const TNotifyEvent count = timer->OnTimer;
    timer->OnTimer = [&](TObject* sender) {
        count(sender);
        if (ticks == 1)
            throw Exception("Сбой в обработчике");
    };
    timer->SetInterval(1);
    timer->SetEnabled(true);
    ASSERT_TRUE(TicksReach(3, 5000));
    const auto& shown = ScriptedModalHost::Current().shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].exception);
    EXPECT_EQ(shown[0].text, "Сбой в обработчике");
}
