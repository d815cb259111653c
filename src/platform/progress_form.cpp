#include "progress_form.h"

#include "platform_environment.h"

#include "qt_side.h"

#include <QApplication>
#include <QBackingStore>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int ShowAfterMs = 500;
// The share is followed in thousandths; the events wait at most this long between two looks.
constexpr int HandleEventsEveryMs = 40;

TProgressForm* Running = nullptr;

long long Now() {
    if (PlatformEnvironment().Clock)
        return PlatformEnvironment().Clock();
    static QElapsedTimer steady;
    if (!steady.isValid())
        steady.start();
    return steady.elapsed();
}

// A time of the work: how long ago it was started, or none before that.
class Stopwatch {
public:
    void start() { start_ = Now(); }
    void invalidate() { start_ = -1; }
    bool isValid() const { return start_ >= 0; }
    long long elapsed() const { return Now() - start_; }

private:
    long long start_ = -1;
};

// While work runs, the other windows are not painted from their state: a request to update one is
// kept back, so the window system goes on showing what it last drew, and is made once the work
// has ended. A window that comes back into view meanwhile (shown again, restored, uncovered) would
// have Qt paint its pending changes at once; it is given the pixels it already holds instead.
class HoldPaints : public QObject {
public:
    explicit HoldPaints(QWidget* progress) : progress_(progress) {
        QApplication::instance()->installEventFilter(this);
    }
    ~HoldPaints() override {
        QApplication::instance()->removeEventFilter(this);
        for (const QPointer<QWidget>& window : held_)
            if (window)
                QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest),
                                            Qt::LowEventPriority);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType())
            return ShowKeptPixels(static_cast<QWindow*>(watched));
        if (event->type() != QEvent::UpdateRequest || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window == progress_ || window->window() == progress_)
            return false;
        if (std::find(held_.begin(), held_.end(), window) == held_.end())
            held_.emplace_back(window);
        return true;
    }

private:
    // An expose of one of the program's other windows: flushes what its backing store holds and
    // swallows the event, so that nothing is painted. True when done so.
    bool ShowKeptPixels(QWindow* exposed) {
        if (!exposed->isExposed())
            return false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowHandle() != exposed)
                continue;
            QBackingStore* store = window->backingStore();
            if (window == progress_ || store == nullptr || !store->size().isValid())
                return false;
            // What Qt's own expose handling would mark, so that the held repaints reach it later.
            window->setAttribute(Qt::WA_Mapped);
            store->flush(QRegion(QRect(QPoint(0, 0), window->size())), exposed);
            return true;
        }
        return false;
    }

    QWidget* progress_;
    std::vector<QPointer<QWidget>> held_;
};

} // namespace

struct TProgressForm::Impl {
    Stopwatch clock;
    Stopwatch since_events;
    std::unique_ptr<QDialog> window;
    QLabel* step = nullptr;
    QProgressBar* bar = nullptr;
    QPushButton* cancel = nullptr;
    std::unique_ptr<HoldPaints> hold;
    std::string step_text;
    bool cancellable = false;
    bool cancelled = false;

    void Show() {
        window = std::make_unique<QDialog>(QApplication::activeWindow());
        window->setWindowTitle(QStringLiteral("Подождите, пожалуйста"));
        window->setWindowModality(Qt::ApplicationModal);
        window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        auto* layout = new QVBoxLayout(window.get());
        step = new QLabel(window.get());
        step->setTextFormat(Qt::PlainText);
        step->setText(QString::fromStdString(step_text));
        step->setMinimumWidth(320);
        bar = new QProgressBar(window.get());
        bar->setRange(0, 1000);
        bar->setFormat(QStringLiteral("%p %"));
        cancel = new QPushButton(QStringLiteral("Отмена"), window.get());
        cancel->setVisible(cancellable);
        QObject::connect(cancel, &QPushButton::clicked, window.get(), [this] { cancelled = true; });
        layout->addWidget(step);
        layout->addWidget(bar);
        layout->addWidget(cancel, 0, Qt::AlignRight);
        // Paints held while the work waited before the window came stay held.
        const std::unique_ptr<HoldPaints> held = std::move(hold);
        hold = std::make_unique<HoldPaints>(window.get());
        // The arrow beside the hourglass: the progress window still takes a click.
        QApplication::changeOverrideCursor(Qt::BusyCursor);
        window->show();
        window->raise();
    }
};

TProgressForm::TProgressForm() : impl_(std::make_unique<Impl>()) {
    impl_->clock.start();
    impl_->since_events.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (Running == nullptr)
        Running = this;
}

TProgressForm::~TProgressForm() {
    if (Running == this)
        Running = nullptr;
    impl_->window.reset();
    impl_->hold.reset();
    QApplication::restoreOverrideCursor();
    platform_detail::RunWorkDeferred();
}

void TProgressForm::SetStep(const std::string& what, bool cancellable) {
    Impl& d = *impl_;
    d.step_text = what;
    d.cancellable = cancellable;
    // A press that came too late for the step it meant no longer counts.
    if (!cancellable)
        d.cancelled = false;
    if (d.window) {
        d.step->setText(QString::fromStdString(what));
        d.cancel->setVisible(cancellable);
        // A window that the work has just shown (the matrix window) does not hide it.
        d.window->raise();
    }
    SetShare(0);
}

void TProgressForm::SetShare(double share) {
    Impl& d = *impl_;
    if (!d.window) {
        if (d.clock.elapsed() < ShowAfterMs)
            return;
        d.Show();
        d.since_events.invalidate();
    }
    d.bar->setValue(static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * 1000)));
    if (d.since_events.isValid() && d.since_events.elapsed() < HandleEventsEveryMs)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    d.since_events.start();
    if (d.cancelled && d.cancellable)
        throw EAbort();
}

void TProgressForm::WaitForInput(int descriptor, int most_ms) {
    Impl& d = *impl_;
    QEventLoop loop;
    QSocketNotifier readable(static_cast<qintptr>(descriptor), QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    QTimer enough;
    enough.setSingleShot(true);
    QObject::connect(&enough, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (!d.window) {
        // Woken in time to show the window; the user's input waits until it is there, and the
        // other windows show what they last drew, as while any work runs.
        const long long left = ShowAfterMs - d.clock.elapsed();
        if (left > 0) {
            if (!d.hold)
                d.hold = std::make_unique<HoldPaints>(nullptr);
            enough.start(static_cast<int>(std::min<long long>(left, most_ms)));
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            return;
        }
        SetShare(0);
    }
    QMetaObject::Connection cancel;
    if (d.cancellable)
        cancel = QObject::connect(d.cancel, &QPushButton::clicked, &loop, &QEventLoop::quit);
    enough.start(most_ms);
    loop.exec(QEventLoop::AllEvents);
    QObject::disconnect(cancel);
    d.since_events.start();
    if (d.cancelled && d.cancellable)
        throw EAbort();
}

TProgressForm* TProgressForm::Current() {
    return Running;
}

void TProgressForm::Report(double share) {
    if (Running != nullptr)
        Running->SetShare(share);
}

bool platform_detail::WorkRunning() {
    return Running != nullptr;
}
