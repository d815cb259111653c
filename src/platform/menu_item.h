#pragma once

#include "component.h"
#include "shortcut.h"

#include <memory>
#include <string>
#include <vector>

class TPopupMenu;

namespace platform_detail {
class MenuItemAction;
}

// A command of a menu: a caption, the shortcut shown beside it, an enabled state and what it does.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);
    TShortCut ShortCut() const { return shortcut_; }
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

    // Fires OnClick as the user's choice of the item would; a disabled item does nothing.
    void Click();

    TNotifyEvent OnClick;

    // For the platform layer: the item's side in Qt.
    platform_detail::MenuItemAction& action() const { return *action_; }

private:
    friend class TPopupMenu;

    std::unique_ptr<platform_detail::MenuItemAction> action_;
    TPopupMenu* menu_ = nullptr;
    std::string caption_;
    TShortCut shortcut_ = 0;
    std::vector<TShortCut> secondary_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
};
