/*
 * Translates between the program's virtual-key codes and Qt's keys, and offers Qt key presses to a
 * control's handler. The reverse lookup searches the forward one, so named keys are paired in one
 * switch. A key without a counterpart becomes Qt::Key_unknown one way and 0 the other.
 */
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
    case VK_F1:
        return Qt::Key_F1;
    case VK_F10:
        return Qt::Key_F10;
    default:
        break;
    }
    // Qt numbers digits and upper-case letters by their ASCII codes, so these pass unchanged.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return static_cast<Qt::Key>(key);
    return Qt::Key_unknown;
}

int FromQtKey(int key) {
    // A key added to ToQtKey's switch must be listed here too, or its presses yield 0 and reach no
    // handler.
    for (const int code : {VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE, VK_END, VK_HOME, VK_LEFT, VK_UP,
                           VK_RIGHT, VK_DOWN, VK_APPS, VK_F1, VK_F10}) {
        if (ToQtKey(code) == key)
            return code;
    }
    // Qt reports the keypad's Enter as a key of its own.
    if (key == Qt::Key_Enter)
        return VK_RETURN;
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return key;
    return 0;
}

bool DispatchKeyDown(const TKeyEvent& handler, TObject* sender, const QKeyEvent& event) {
    if (!handler)
        return false;
    int key = FromQtKey(event.key());
    if (key == 0)
        return false;
    unsigned shift = ssNone;
    if (event.modifiers() & Qt::ShiftModifier)
        shift |= ssShift;
    if (event.modifiers() & Qt::ControlModifier)
        shift |= ssCtrl;
    if (event.modifiers() & Qt::AltModifier)
        shift |= ssAlt;
    Dispatch([&](TObject* from) { handler(from, key, shift); }, sender);
    // The handler consumes the key by setting it to 0.
    return key == 0;
}

QKeyCombination ToQtKeys(TShortCut shortcut) {
    Qt::KeyboardModifiers modifiers;
    if (shortcut & scShift)
        modifiers |= Qt::ShiftModifier;
    if (shortcut & scCtrl)
        modifiers |= Qt::ControlModifier;
    if (shortcut & scAlt)
        modifiers |= Qt::AltModifier;
    // ShortCut('Z', ssCtrl) is 0x405A: 0x4000 gives Ctrl, the low byte 0x5A gives Qt::Key_Z.
    return QKeyCombination(modifiers, ToQtKey(shortcut & 0xFF));
}

} // namespace platform_detail
