#pragma once

// The program's environment as a test changes it: the memory available, the random draws, the
// screen's work area, the windows' frames, the clock.

#include "Environment.h"

#include <cstdint>
#include <functional>

// Puts in place the environment in place now, changed by `change`.
void ChangeEnvironment(const std::function<void(Environment&)>& change);

// The memory available as `source` says; nullptr: the test's usual 16 GB.
void SetAvailableMemory(std::function<std::uint64_t()> source);
// The frames round the windows as `source` says; nullptr: the window system's.
void SetWindowFrames(std::function<TFrameWidths(const TForm&)> source);
// The progress window's clock as `clock` says; nullptr: the system's.
void SetProgressClock(std::function<long long()> clock);
