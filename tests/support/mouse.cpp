/*
 * Plays the pointer and the window system for the program's windows. Clicks are posted to the
 * native QWindow, not to the widget, so Qt picks the receiver itself; resizing and moving go
 * through the same handle when there is one. These calls then process events, so handlers have run
 * by the time they return. The tool tip request is different: it is sent straight to the widget
 * and answered at once.
 */
#include "mouse.h"

#include "form.h"
#include "qt_side.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

namespace {

void ClickAtPoint(QWidget* widget, const QPoint& point) {
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    // A top-level widget has no native window until one is created for it, and the click is then
    // dropped silently.
    if (handle == nullptr)
        return;
    // The handle takes the point in the top-level window's coordinates: (5, 5) of a child that
    // lies at (10, 20) becomes (15, 25).
    const QPointF at = widget->mapTo(top, point);
    const QPointF global = widget->mapToGlobal(point);
    // The event queue owns and deletes posted events, so both must come from new. The release
    // names the left button but lists no button as held, since none is down any more.
    QCoreApplication::postEvent(handle,
                                new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(handle,
                                new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QCoreApplication::processEvents();
}

void ClickMiddleOf(QWidget* widget) {
    ClickAtPoint(widget, widget->rect().center());
}

} // namespace

void ClickWithMouse(TControl& control) {
    if (control.HasWindow() && control.window()->widget() != nullptr)
        ClickMiddleOf(control.window()->widget());
}

void ClickWithMouseAt(TControl& control, int x, int y) {
    if (control.HasWindow() && control.window()->widget() != nullptr)
        ClickAtPoint(control.window()->widget(), QPoint(x, y));
}

bool ClickProgressCancel() {
    // The progress window is the one window that carries this title.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() ||
            window->windowTitle() != QString::fromUtf8("Подождите, пожалуйста"))
            continue;
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->text() == QString::fromUtf8("Отмена")) {
                ClickMiddleOf(button);
                return true;
            }
        }
    }
    return false;
}

void DragWindowSize(TForm& form, int width, int height) {
    QWidget* widget = form.window()->widget();
    if (QWindow* handle = widget->windowHandle())
        handle->resize(width, height);
    else
        widget->resize(width, height);
    QCoreApplication::processEvents();
}

void DragWindowTo(TForm& form, int left, int top) {
    QWidget* widget = form.window()->widget();
    // The position counts the frame, as pos() does in PlaceOnScreen, so the two can be compared.
    if (QWindow* handle = widget->windowHandle())
        handle->setFramePosition(QPoint(left, top));
    else
        widget->move(left, top);
    QCoreApplication::processEvents();
}

TPlace PlaceOnScreen(const TForm& form) {
    const QPoint at = form.window()->widget()->pos();
    return {at.x(), at.y()};
}

std::string ToolTipAt(TControl& control, int x, int y) {
    if (!control.HasWindow() || control.window()->widget() == nullptr)
        return {};
    QWidget* widget = control.window()->widget();
    QToolTip::hideText();
    QHelpEvent ask(QEvent::ToolTip, QPoint(x, y), widget->mapToGlobal(QPoint(x, y)));
    QCoreApplication::sendEvent(widget, &ask);
    // A tip counts only if the widget accepted the request and a tip is showing.
    const std::string shown =
        ask.isAccepted() && QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
    QToolTip::hideText();
    return shown;
}
