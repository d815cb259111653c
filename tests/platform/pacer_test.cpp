#include "accessible_side.h"
#include "wait.h"

#include "application.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

using platform_detail::Pacer;

namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

} // namespace

// GIVEN a change every millisecond, as an automatic run at the shortest delay makes them,
// WHEN they stop,
// THEN they were passed on no more often than the pace allows, the first at once, and the last
// change was passed on after it was made.
TEST(Pacer, PassesChangesOnAtAPersonsPaceAndAlwaysTheLast) {
    int flushes = 0;
    int changes = 0;
    int seen_at_last_flush = -1;
    Pacer pacer([&] {
        ++flushes;
        seen_at_last_flush = changes;
    });

    const auto start = Clock::now();
    ++changes;
    pacer.Changed();
    EXPECT_EQ(flushes, 1) << "the first change waits for nothing";

    QTimer source;
    source.setInterval(1);
    QObject::connect(&source, &QTimer::timeout, [&] {
        ++changes;
        pacer.Changed();
        if (changes == 300)
            source.stop();
    });
    source.start();
    ASSERT_TRUE(WaitUntil([&] { return !source.isActive(); }, 60000));
    const long long busy_ms = MsSince(start);
    ASSERT_TRUE(WaitUntil([&] { return seen_at_last_flush == changes; }, 5000));

    EXPECT_LE(flushes, busy_ms / Pacer::kPaceMs + 2)
        << changes << " changes in " << busy_ms << " ms";
}
