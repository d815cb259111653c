#pragma once

#include <functional>

// Runs the program's start and its event loop in one guarded block: what escapes is shown in the
// exception box (what failed, out of memory included) and the program ends with 1; 0 when the
// main window was closed.
int RunGuarded(const std::function<void()>& program);
