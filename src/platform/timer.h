#pragma once

#include "component.h"

#include <memory>

// A timer whose ticks come on the GUI thread as events of the one event loop, also beneath a modal
// box, but never while a piece of work with a progress window runs: a tick then waits until it has
// ended. Setting a property to the value it has changes nothing; a new interval on an enabled timer
// starts its countdown anew; the first tick comes one interval after enabling.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    int Interval() const { return interval_; }
    void SetInterval(int value);

    TNotifyEvent OnTimer;

private:
    void Restart();
    void Tick();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool enabled_ = true;
    int interval_ = 1000;
};
