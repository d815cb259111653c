#include "keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void PressKey(int key, unsigned shift) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        target = QApplication::activeWindow();
    if (target == nullptr)
        return;
    const bool shifted = (shift & ssShift) != 0;
    Qt::Key code = Qt::Key_unknown;
    QString text;
    switch (key) {
    case VK_TAB:
        code = shifted ? Qt::Key_Backtab : Qt::Key_Tab;
        text = QStringLiteral("\t");
        break;
    case VK_SPACE:
        code = Qt::Key_Space;
        text = QStringLiteral(" ");
        break;
    default:
        return;
    }
    const Qt::KeyboardModifiers modifiers = shifted ? Qt::ShiftModifier : Qt::NoModifier;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, code, modifiers, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, code, modifiers, text));
    QCoreApplication::processEvents();
}
