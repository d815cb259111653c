#include "shortcut.h"

#include "qt_side.h"

#include <QKeySequence>

namespace platform_detail {

Qt::Key ToQtKey(int key) {
    switch (key) {
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_END:
        return Qt::Key_End;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_UP:
        return Qt::Key_Up;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_APPS:
        return Qt::Key_Menu;
    case VK_F10:
        return Qt::Key_F10;
    default:
        break;
    }
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return static_cast<Qt::Key>(key);
    return Qt::Key_unknown;
}

QKeyCombination ToQtKeys(TShortCut shortcut) {
    Qt::KeyboardModifiers modifiers;
    if (shortcut & scShift)
        modifiers |= Qt::ShiftModifier;
    if (shortcut & scCtrl)
        modifiers |= Qt::ControlModifier;
    if (shortcut & scAlt)
        modifiers |= Qt::AltModifier;
    return QKeyCombination(modifiers, ToQtKey(shortcut & 0xFF));
}

} // namespace platform_detail
