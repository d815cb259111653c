#include "timer.h"

#include "qt_side.h"

#include <QTimer>

struct TTimer::Impl {
    QTimer timer;
};

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), impl_(std::make_unique<Impl>()) {
    impl_->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&impl_->timer, &QTimer::timeout, &impl_->timer,
                     [this] { platform_detail::Dispatch(OnTimer, this); });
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

void TTimer::Restart() {
    // An interval of 0 or less gives no ticks at all rather than a tick on every pass of the loop.
    if (enabled_ && interval_ > 0)
        impl_->timer.start(interval_);
    else
        impl_->timer.stop();
}
