/*
 * Looks up the visible progress window by its title on every query, so no pointer to it is kept
 * between calls. TProgressWatch repeats that lookup from a zero-interval timer, which fires
 * whenever events are processed, until the window is there.
 */
#include "progress_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

QWidget* ProgressWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() &&
            window->windowTitle() == QString::fromUtf8("Подождите, пожалуйста"))
            return window;
    return nullptr;
}

} // namespace

bool ProgressShowing() {
    return ProgressWindow() != nullptr;
}

std::string ProgressStepText() {
    QWidget* window = ProgressWindow();
    if (window == nullptr)
        return {};
    const auto* label = window->findChild<QLabel*>();
    return label != nullptr ? label->text().toStdString() : std::string();
}

bool ProgressOffersCancel() {
    if (QWidget* window = ProgressWindow())
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->isVisible() && button->text() == QString::fromUtf8("Отмена"))
                return true;
    return false;
}

struct TProgressWatch::Impl {
    QTimer timer;
    std::function<void()> look;
    bool seen = false;
};

TProgressWatch::TProgressWatch(std::function<void()> look) : impl_(std::make_unique<Impl>()) {
    impl_->look = std::move(look);
    // The work handles the waiting events once it has shown its window, timers among them: the
    // first time they are handled is where the look is taken.
    impl_->timer.setSingleShot(true);
    impl_->timer.setInterval(0);
    // The lambda points at the Impl, which also owns the timer, so both go together and no tick
    // arrives after the watch is destroyed.
    QObject::connect(&impl_->timer, &QTimer::timeout, [d = impl_.get()] {
        if (!ProgressShowing()) {
            // A single-shot timer has stopped by the time it fires, so it is restarted until a
            // window shows; after that it stays stopped, and `look` runs once.
            d->timer.start();
            return;
        }
        // Set before the call, so Seen() is already true inside `look`.
        d->seen = true;
        d->look();
    });
    impl_->timer.start();
}

TProgressWatch::~TProgressWatch() = default;

bool TProgressWatch::Seen() const {
    return impl_->seen;
}
