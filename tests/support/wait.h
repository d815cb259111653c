#pragma once

#include <functional>

// Handles the program's events until `done` holds or `timeout_ms` has passed; true when `done`
// held. Tests wait for a condition this way, never for a fixed time.
bool WaitUntil(const std::function<bool()>& done, int timeout_ms);

// Handles the program's events until a timer of `interval_ms` started now has ticked `ticks` times.
// Qt fires every timer that is due whenever it fires one, so by then any timer of the program with
// that interval or a shorter one has come due at least `ticks - 1` times, however slow the machine
// is: a test that checks that a tick does NOT come waits this way, not for a fixed time.
void WaitForTicks(int interval_ms, int ticks);
