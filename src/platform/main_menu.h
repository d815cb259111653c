#pragma once

#include "component.h"
#include "shortcut.h"

#include <memory>
#include <vector>

class TForm;
class TMenuItem;

namespace platform_detail {
class MenuBarSide;
}

// A window's menu bar: a row of menus above its client area (TForm::SetMenu). Each menu is an item
// whose items are its commands; a click opens it, and so do Alt with the letter that its caption
// marks with &. The shortcuts of the items act while the window is the active one, so never beneath
// a modal box, apart from those of items that stand for a twin (TMenuItem::SetTwin), whose keys act
// through the twin's own menu.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    // Appends a menu to the bar; the bar shows its menus in the order they were added.
    void Add(TMenuItem* menu);
    const std::vector<TMenuItem*>& Items() const { return items_; }

    // Makes the items' shortcuts act while `form` is the active window too.
    void ShortCutsIn(TForm* form);

    // Comes before a menu of the bar opens and before a shortcut of the bar acts: the place to
    // bring the items' enabled states up to date. The items with twins follow their twins after it.
    TNotifyEvent OnPopup;

    // For the platform layer: the bar's side in Qt; a menu of the bar is opening (OnPopup, then
    // every item with a twin follows it); an item's shortcuts or presence changed; a shortcut was
    // pressed.
    platform_detail::MenuBarSide& side() const { return *side_; }
    void MenuOpening();
    void ItemChanged();
    void ItemGone(TMenuItem* item);
    void ShortCutPressed(TShortCut shortcut);

private:
    std::unique_ptr<platform_detail::MenuBarSide> side_;
    std::vector<TMenuItem*> items_;
};
