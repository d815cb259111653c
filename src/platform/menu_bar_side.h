#pragma once

// Inside the platform layer only: the Qt side of a menu bar, which the window that shows it lays
// out above its client area.

#include "menu_shortcuts.h"

#include <QMenuBar>
#include <QPointer>

#include <functional>

namespace platform_detail {

class MenuBarSide {
public:
    explicit MenuBarSide(std::function<void(TShortCut)> pressed);
    ~MenuBarSide();

    // The bar; null once the window that showed it is gone.
    QMenuBar* bar() const { return bar_.data(); }
    MenuShortCuts& shortcuts() { return shortcuts_; }
    // Called when the bar's menus change, so that the window lays the bar out again.
    std::function<void()> changed;

private:
    QPointer<QMenuBar> bar_;
    MenuShortCuts shortcuts_;
};

} // namespace platform_detail
