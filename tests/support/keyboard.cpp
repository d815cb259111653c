#include "keyboard.h"

#include "qt_side.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <initializer_list>

// Qt's own way of letting a key press reach the shortcuts first, as a key from the window system
// does; exported by Qt for its test library.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text = QString(),
                                               bool autorep = false, ushort count = 1);

namespace {

// Each key press has a time of its own: Qt takes two presses with one time for one press.
ulong NextKeyTime() {
    static ulong timestamp = 0;
    return ++timestamp;
}

} // namespace

void PressKey(int key, unsigned shift) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        target = QApplication::activeWindow();
    if (target == nullptr)
        return;
    const bool shifted = (shift & ssShift) != 0;
    Qt::Key code = platform_detail::ToQtKey(key);
    if (code == Qt::Key_unknown)
        return;
    if (code == Qt::Key_Tab && shifted)
        code = Qt::Key_Backtab;
    Qt::KeyboardModifiers modifiers;
    if (shifted)
        modifiers |= Qt::ShiftModifier;
    if (shift & ssCtrl)
        modifiers |= Qt::ControlModifier;
    if (shift & ssAlt)
        modifiers |= Qt::AltModifier;
    QString text;
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
        if (code == Qt::Key_Tab || code == Qt::Key_Backtab)
            text = QStringLiteral("\t");
        else if (code == Qt::Key_Space)
            text = QStringLiteral(" ");
        else if (code == Qt::Key_Return)
            text = QStringLiteral("\r");
    }
    // A shortcut of the window takes the key unless the control with the focus claims it.
    const bool taken = qt_sendShortcutOverrideEvent(target, NextKeyTime(), code, modifiers, text);
    if (!taken)
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, code, modifiers, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, code, modifiers, text));
    QCoreApplication::processEvents();
}

void TypeText(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr)
            return;
        const QString typed = QString(QChar::fromLatin1(*c));
        const auto code = static_cast<Qt::Key>(typed.toUpper().at(0).unicode());
        QCoreApplication::postEvent(target,
                                    new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, typed));
        QCoreApplication::postEvent(target,
                                    new QKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, typed));
        QCoreApplication::processEvents();
    }
}

void PressAltLetter(const char* letter) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        target = QApplication::activeWindow();
    if (target == nullptr)
        return;
    const QString typed = QString::fromUtf8(letter);
    const auto code = static_cast<Qt::Key>(typed.toUpper().at(0).unicode());
    const bool taken =
        qt_sendShortcutOverrideEvent(target, NextKeyTime(), code, Qt::AltModifier, typed);
    if (!taken)
        QCoreApplication::postEvent(target,
                                    new QKeyEvent(QEvent::KeyPress, code, Qt::AltModifier, typed));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, code, Qt::AltModifier, typed));
    QCoreApplication::processEvents();
}

namespace {

// Sends mouse events of the left button at (x, y) of `control` to the part of it under that point,
// each a press (with the button held) or a release, and handles what they cause.
void MouseAt(TWinControl& control, int x, int y, std::initializer_list<QEvent::Type> events) {
    if (!control.HasWindow() || control.window()->widget() == nullptr)
        return;
    QWidget* widget = control.window()->widget();
    QWidget* target = widget->childAt(x, y);
    if (target == nullptr)
        target = widget;
    const QPointF local = target->mapFrom(widget, QPoint(x, y));
    const QPointF global = widget->mapToGlobal(QPoint(x, y));
    for (const QEvent::Type type : events) {
        const bool held = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, local, global, Qt::LeftButton, held ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
    QCoreApplication::processEvents();
}

} // namespace

void ClickAt(TWinControl& control, int x, int y) {
    MouseAt(control, x, y, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

void DoubleClickAt(TWinControl& control, int x, int y) {
    MouseAt(control, x, y,
            {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
             QEvent::MouseButtonRelease});
}
