#include "screen.h"

#include "form.h"
#include "platform_environment.h"
#include "qt_side.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMargins>
#include <QScreen>

#include <limits>

using namespace platform_detail;

namespace {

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
    if (PlatformEnvironment().WorkArea)
        return PlatformEnvironment().WorkArea(form);
    const QWidget* widget = form.window()->widget();
    const QScreen* screen =
        widget->screen() != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    return FromQRect(screen->availableGeometry());
}

TFrameWidths WindowFrame(const TForm& form) {
    if (PlatformEnvironment().WindowFrame)
        return PlatformEnvironment().WindowFrame(form);
    const QWidget& widget = *form.window()->widget();
    if (!widget.isVisible())
        return {};
    const QMargins frame = FrameOf(widget);
    return {frame.left(), frame.top(), frame.right(), frame.bottom()};
}

int TitleBarWidth(const TForm& form, int title_height) {
    if (PlatformEnvironment().TitleBarWidth)
        return PlatformEnvironment().TitleBarWidth(form, title_height);
    if (title_height <= 0)
        return 0;
    // A window manager centres the title in its bar, between the icon at one end and up to three
    // buttons at the other: room for three squares at each side keeps it whole.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QString caption = QString::fromStdString(form.Caption());
    return QFontMetrics(font).horizontalAdvance(caption) + 6 * title_height;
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
