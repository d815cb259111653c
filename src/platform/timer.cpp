#include "timer.h"

#include "qt_side.h"

#include <QTimer>

struct TTimer::Impl {
    QTimer timer;
    bool waiting = false; // a tick waits for the end of a piece of work
};

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), impl_(std::make_unique<Impl>()) {
    impl_->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&impl_->timer, &QTimer::timeout, &impl_->timer, [this] { Tick(); });
    Restart();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool value) {
    if (value == enabled_)
        return;
    enabled_ = value;
    Restart();
}

void TTimer::SetInterval(int value) {
    if (value == interval_)
        return;
    interval_ = value;
    Restart();
}

void TTimer::Tick() {
    // A tick that comes while a piece of work runs waits until it has ended, once.
    if (platform_detail::WorkRunning()) {
        if (!impl_->waiting) {
            impl_->waiting = true;
            platform_detail::AfterWork(&impl_->timer, [this] {
                impl_->waiting = false;
                if (enabled_)
                    Tick();
            });
        }
        return;
    }
    platform_detail::Dispatch(OnTimer, this);
}

void TTimer::Restart() {
    // An interval of 0 or less gives no ticks at all rather than a tick on every pass of the loop.
    if (enabled_ && interval_ > 0)
        impl_->timer.start(interval_);
    else
        impl_->timer.stop();
}
