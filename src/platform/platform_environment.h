#pragma once

// What the platform layer learns from the machine it runs on: the screen's work area, the frames
// that the window manager puts round the windows and what their title bars need, and the time. Each
// comes from the system while it is empty; the program's environment sets them, and tests put in
// their own there.

#include "screen.h"

#include <functional>

class TForm;

struct TPlatformEnvironment {
    std::function<TRect(const TForm&)> WorkArea;
    std::function<TFrameWidths(const TForm&)> WindowFrame;
    // The width a window's frame needs for its caption in a title bar of a height (screen.h).
    std::function<int(const TForm&, int)> TitleBarWidth;
    // Milliseconds from any fixed start, for the progress window's half second.
    std::function<long long()> Clock;
};

void SetPlatformEnvironment(TPlatformEnvironment environment);
const TPlatformEnvironment& PlatformEnvironment();
