#pragma once

#include "component.h"
#include "shortcut.h"

#include <memory>
#include <string>
#include <vector>

class TMainMenu;
class TPopupMenu;

namespace platform_detail {
class MenuItemAction;
}

// A command of a menu: a caption, the shortcut shown beside it, an enabled state and what it does.
// An item that holds items (Add) is a menu of its own: in a menu bar, one of the bar's menus. In a
// caption, & marks the letter that is underlined and chooses the item from the keyboard while its
// menu is open (&& is an & itself); an item captioned "-" is a line between groups of items.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);
    // The shortcut shown beside the caption: the item's own, or its twin's.
    TShortCut ShortCut() const;
    void SetShortCut(TShortCut value);
    // Further keys that act as the item's shortcut does; the menu shows only ShortCut.
    const std::vector<TShortCut>& SecondaryShortCuts() const { return secondary_; }
    void AddSecondaryShortCut(TShortCut value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // A hidden item is not in the menu; its shortcuts act all the same while it is enabled.
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    // A checked item shows a check mark. Choosing it does not change the mark: its OnClick does.
    bool Checked() const { return checked_; }
    void SetChecked(bool value);

    // Appends an item to the item's own menu, which shows its items in the order they were added.
    void Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }

    // Makes the item stand for `twin`, an item of another menu (the context menu's): choosing it
    // chooses the twin, it shows the twin's shortcut, which acts through the twin's menu, and as
    // its menu opens it takes the twin's enabled state and check mark.
    void SetTwin(TMenuItem* twin);
    TMenuItem* Twin() const { return twin_; }

    // Fires OnClick as the user's choice of the item would; a disabled item does nothing. An item
    // with a twin clicks the twin, which does nothing while it is disabled.
    void Click();

    TNotifyEvent OnClick;

    // For the platform layer: the item's side in Qt.
    platform_detail::MenuItemAction& action() const { return *action_; }
    // For the platform layer: brings the items of this item's menu (and of the menus in it) that
    // have twins up to date.
    void FollowTwins();

private:
    friend class TMainMenu;
    friend class TPopupMenu;

    // Tells whatever holds the item that its shortcuts changed.
    void ShortCutsChanged();
    // Gives the item's Qt side its key to show and to answer while its menu has the keyboard, or
    // takes it away.
    void ShowShortCut(bool shown);
    void ItemGone(TMenuItem* item);
    void Detach();

    std::unique_ptr<platform_detail::MenuItemAction> action_;
    struct Submenu;
    std::unique_ptr<Submenu> submenu_;
    // What holds the item: a context menu, a menu bar or the item whose menu it is in.
    TPopupMenu* menu_ = nullptr;
    TMainMenu* bar_ = nullptr;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    TMenuItem* twin_ = nullptr;
    // The items that stand for this one.
    std::vector<TMenuItem*> followers_;
    std::string caption_;
    TShortCut shortcut_ = 0;
    std::vector<TShortCut> secondary_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
};
