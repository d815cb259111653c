#include "screen.h"

#include "form.h"
#include "qt_side.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>

#include <limits>

using namespace platform_detail;

namespace {

std::function<TRect(const TForm&)>& WorkAreaSource() {
    static std::function<TRect(const TForm&)> source;
    return source;
}

std::function<TFrameWidths(const TForm&)>& FrameSource() {
    static std::function<TFrameWidths(const TForm&)> source;
    return source;
}

// The frame around a window's client area; known only once the window has been shown. On a scaled
// screen Qt rounds a frame of odd screen pixels to the layout's pixels, and the frame may be one of
// those larger on each side than it says.
QMargins FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                     frame.right() - client.right(), frame.bottom() - client.bottom());
    if (!margins.isNull() && window.devicePixelRatioF() != 1)
        margins += QMargins(1, 1, 1, 1);
    return margins;
}

TRect FromQRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

TRect WorkArea(const TForm& form) {
    if (WorkAreaSource())
        return WorkAreaSource()(form);
    const QWidget* widget = form.window()->widget();
    const QScreen* screen =
        widget->screen() != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    return FromQRect(screen->availableGeometry());
}

void SetWorkAreaSource(std::function<TRect(const TForm&)> source) {
    WorkAreaSource() = std::move(source);
}

TFrameWidths WindowFrame(const TForm& form) {
    if (FrameSource())
        return FrameSource()(form);
    const QWidget& widget = *form.window()->widget();
    if (!widget.isVisible())
        return {};
    const QMargins frame = FrameOf(widget);
    return {frame.left(), frame.top(), frame.right(), frame.bottom()};
}

void SetWindowFrameSource(std::function<TFrameWidths(const TForm&)> source) {
    FrameSource() = std::move(source);
}

TRect ClientWorkArea(const TForm& form) {
    const QWidget* widget = form.window()->widget();
    // A window not shown yet has no frame: the frame of a shown window of the program stands in.
    QMargins frame = FrameOf(*widget);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (!frame.isNull())
            break;
        if (other->isVisible())
            frame = FrameOf(*other);
    }
    const TRect area = WorkArea(form);
    if (area.Right == std::numeric_limits<int>::max())
        return area;
    return FromQRect(ToQRect(area).marginsRemoved(frame));
}

TRect FitFrameInto(const TRect& frame, const TRect& area) {
    int left = frame.Left;
    int top = frame.Top;
    if (left + frame.Width() > area.Right)
        left = area.Right - frame.Width();
    if (top + frame.Height() > area.Bottom)
        top = area.Bottom - frame.Height();
    if (left < area.Left)
        left = area.Left;
    if (top < area.Top)
        top = area.Top;
    return {left, top, left + frame.Width(), top + frame.Height()};
}
