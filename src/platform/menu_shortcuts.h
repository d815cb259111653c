#pragma once

// Inside the platform layer only: the shortcuts of a menu's items, acting in the windows named
// while one of them is the active window, so never beneath a modal box.

#include "shortcut.h"

#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <functional>
#include <vector>

class TMenuItem;

namespace platform_detail {

class MenuShortCuts {
public:
    explicit MenuShortCuts(std::function<void(TShortCut)> pressed) : pressed_(std::move(pressed)) {}
    ~MenuShortCuts() { Drop(); }
    MenuShortCuts(const MenuShortCuts&) = delete;
    MenuShortCuts& operator=(const MenuShortCuts&) = delete;

    // The keys act in `window` too, from the next Set on.
    void AddWindow(QWidget* window) { windows_.emplace_back(window); }
    // The keys that act now: each one once.
    void Set(const std::vector<TShortCut>& keys);

private:
    void Drop();

    std::function<void(TShortCut)> pressed_;
    std::vector<QPointer<QWidget>> windows_;
    std::vector<QPointer<QShortcut>> shortcuts_;
};

// Adds the shortcuts of `item` (its own and its secondary ones) to `keys`, each once.
void AddShortCutsOf(const TMenuItem& item, std::vector<TShortCut>& keys);
// True when `key` is one of `item`'s shortcuts.
bool HasShortCut(const TMenuItem& item, TShortCut key);

} // namespace platform_detail
