#include "screen.h"

#include "form.h"
#include "qt_side.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>

#include <limits>

using namespace platform_detail;

namespace {

// The frame around a window's client area; known only once the window has been shown.
QMargins FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

TRect ClientWorkArea(const TForm& form) {
    const QWidget* widget = form.window()->widget();
    const QScreen* screen =
        widget->screen() != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    // A window not shown yet has no frame: the frame of a shown window of the program stands in.
    QMargins frame = FrameOf(*widget);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (!frame.isNull())
            break;
        if (other->isVisible())
            frame = FrameOf(*other);
    }
    const QRect area = screen->availableGeometry().marginsRemoved(frame);
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}
