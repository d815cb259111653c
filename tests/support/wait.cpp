/*
 * Both waits run a local event loop that a timer on the stack ends, so the program's events are
 * handled meanwhile.
 */
#include "wait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

bool WaitUntil(const std::function<bool()>& done, int timeout_ms) {
    if (done())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    bool result = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // Tested before the clock, so a condition met by a late poll still counts.
        if (done()) {
            result = true;
            loop.quit();
        } else if (clock.elapsed() >= timeout_ms) {
            loop.quit();
        }
    });
    poll.start(1);
    loop.exec();
    return result;
}

void WaitForTicks(int interval_ms, int ticks) {
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int seen = 0;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        // With `ticks` 0 or less, the first tick still has to come.
        if (++seen >= ticks)
            loop.quit();
    });
    timer.start(interval_ms);
    loop.exec();
}
