#pragma once

#include <functional>

// Handles the program's events until `done` holds or `timeout_ms` has passed; true when `done`
// held. Tests wait for a condition this way, never for a fixed time.
bool WaitUntil(const std::function<bool()>& done, int timeout_ms);
