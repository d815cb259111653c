#include "mouse.h"

#include "qt_side.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

void ClickWithMouse(TControl& control) {
    if (control.HasWindow() && control.window()->widget() != nullptr)
        platform_detail::ClickWithMouse(control.window()->widget());
}

void platform_detail::ClickWithMouse(QWidget* widget) {
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    if (handle == nullptr)
        return;
    const QPoint middle = widget->rect().center();
    const QPointF at = widget->mapTo(top, middle);
    const QPointF global = widget->mapToGlobal(middle);
    QCoreApplication::postEvent(handle,
                                new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(handle,
                                new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QCoreApplication::processEvents();
}
