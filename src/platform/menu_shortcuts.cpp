/*
 * Turns a list of menu key codes into Qt shortcuts, one per key in each window that still exists.
 * Set replaces the whole group at once, and a press in whichever window reaches the owner through
 * the one pressed_ callback. The two free functions treat an item's own shortcut and its secondary
 * ones as a single list.
 */
#include "menu_shortcuts.h"

#include "menu_item.h"
#include "qt_side.h"

#include <algorithm>

namespace platform_detail {

void MenuShortCuts::Drop() {
    // Qt deletes a shortcut along with its parent window; its QPointer is then null, and deleting
    // null does nothing.
    for (const QPointer<QShortcut>& shortcut : shortcuts_)
        delete shortcut.data();
    shortcuts_.clear();
}

void MenuShortCuts::Set(const std::vector<TShortCut>& keys) {
    Drop();
    for (const QPointer<QWidget>& window : windows_) {
        if (window.isNull())
            continue;
        for (const TShortCut key : keys) {
            auto* shortcut = new QShortcut(QKeySequence(ToQtKeys(key)), window.data());
            shortcut->setContext(Qt::WindowShortcut);
            // The shortcut is also the connection's context, so deleting it in Drop ends the calls
            // that use `this`.
            QObject::connect(shortcut, &QShortcut::activated, shortcut,
                             [this, key] { pressed_(key); });
            shortcuts_.emplace_back(shortcut);
        }
    }
}

void AddShortCutsOf(const TMenuItem& item, std::vector<TShortCut>& keys) {
    const auto add = [&keys](TShortCut key) {
        if (key != 0 && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    };
    add(item.ShortCut());
    for (const TShortCut key : item.SecondaryShortCuts())
        add(key);
}

bool HasShortCut(const TMenuItem& item, TShortCut key) {
    const std::vector<TShortCut>& more = item.SecondaryShortCuts();
    return item.ShortCut() == key || std::find(more.begin(), more.end(), key) != more.end();
}

} // namespace platform_detail
