#include "menu_item.h"

#include "main_menu.h"
#include "popup_menu.h"
#include "qt_side.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

using namespace platform_detail;

struct TMenuItem::Submenu {
    QMenu menu;
};

TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner), action_(std::make_unique<MenuItemAction>()) {
    QObject::connect(action_.get(), &QAction::triggered, action_.get(), [this] {
        // The menu's own choice: the item was enabled when the user chose it. Qt has turned the
        // mark of a checkable item over; it is the handler's to change.
        action_->setChecked(checked_);
        if (twin_ != nullptr)
            twin_->Click();
        else
            Dispatch(OnClick, this);
    });
}

TMenuItem::~TMenuItem() {
    for (TMenuItem* follower : followers_)
        follower->twin_ = nullptr;
    if (twin_ != nullptr)
        std::erase(twin_->followers_, this);
    for (TMenuItem* item : items_) {
        submenu_->menu.removeAction(&item->action());
        item->parent_ = nullptr;
    }
    items_.clear();
    Detach();
}

void TMenuItem::Detach() {
    if (menu_ != nullptr)
        menu_->ItemGone(this);
    if (bar_ != nullptr)
        bar_->ItemGone(this);
    if (parent_ != nullptr)
        parent_->ItemGone(this);
}

void TMenuItem::ItemGone(TMenuItem* item) {
    std::erase(items_, item);
    submenu_->menu.removeAction(&item->action());
    ShortCutsChanged();
}

void TMenuItem::ShortCutsChanged() {
    if (menu_ != nullptr)
        menu_->ItemChanged();
    if (bar_ != nullptr)
        bar_->ItemChanged();
    if (parent_ != nullptr)
        parent_->ShortCutsChanged();
}

void TMenuItem::SetCaption(const std::string& value) {
    caption_ = value;
    // A line carries no text, which Qt would draw on it.
    const bool line = value == "-";
    action_->setSeparator(line);
    action_->setText(line ? QString() : QString::fromStdString(value));
    if (submenu_)
        submenu_->menu.setTitle(QString::fromStdString(value));
}

TShortCut TMenuItem::ShortCut() const {
    return twin_ != nullptr ? twin_->ShortCut() : shortcut_;
}

void TMenuItem::ShowShortCut(bool shown) {
    const TShortCut key = shown ? ShortCut() : 0;
    action_->setShortcut(key != 0 ? QKeySequence(ToQtKeys(key)) : QKeySequence());
    action_->setShortcutContext(Qt::WidgetShortcut);
}

void TMenuItem::SetShortCut(TShortCut value) {
    shortcut_ = value;
    // The menu shows the shortcut beside the caption; the shortcut itself acts through the menu's
    // windows, so here it only answers while the open menu has the keyboard. In a menu of a bar
    // the item holds its key only while its menu is open: Qt takes the key of an item of a closed
    // menu for a claim of the bar's window while the bar has the keyboard, beside the claim of the
    // window's own shortcut, and acts on neither.
    ShowShortCut(parent_ == nullptr || parent_->submenu_->menu.isVisible());
    for (TMenuItem* follower : followers_)
        follower->SetShortCut(follower->shortcut_);
    ShortCutsChanged();
}

void TMenuItem::AddSecondaryShortCut(TShortCut value) {
    if (value == 0)
        return;
    secondary_.push_back(value);
    ShortCutsChanged();
}

void TMenuItem::SetVisible(bool value) {
    visible_ = value;
    action_->setVisible(value);
}

void TMenuItem::SetChecked(bool value) {
    checked_ = value;
    action_->setCheckable(true);
    action_->setChecked(value);
}

void TMenuItem::SetEnabled(bool value) {
    enabled_ = value;
    action_->setEnabled(value);
}

void TMenuItem::Add(TMenuItem* item) {
    if (item == nullptr || item == this || item->parent_ == this)
        return;
    if (!submenu_) {
        submenu_ = std::make_unique<Submenu>();
        submenu_->menu.setTitle(QString::fromStdString(caption_));
        action_->setMenu(&submenu_->menu);
        QObject::connect(&submenu_->menu, &QMenu::aboutToShow, &submenu_->menu, [this] {
            TMenuItem* top = this;
            while (top->parent_ != nullptr)
                top = top->parent_;
            if (top->bar_ != nullptr)
                top->bar_->MenuOpening();
            else
                FollowTwins();
            for (TMenuItem* item : items_)
                item->ShowShortCut(true);
        });
        QObject::connect(&submenu_->menu, &QMenu::aboutToHide, &submenu_->menu, [this] {
            for (TMenuItem* item : items_)
                item->ShowShortCut(false);
        });
    }
    item->Detach();
    item->menu_ = nullptr;
    item->bar_ = nullptr;
    item->parent_ = this;
    item->ShowShortCut(submenu_->menu.isVisible());
    items_.push_back(item);
    submenu_->menu.addAction(&item->action());
    ShortCutsChanged();
}

void TMenuItem::SetTwin(TMenuItem* twin) {
    if (twin_ != nullptr)
        std::erase(twin_->followers_, this);
    twin_ = twin == this ? nullptr : twin;
    if (twin_ != nullptr)
        twin_->followers_.push_back(this);
    SetShortCut(shortcut_);
}

void TMenuItem::FollowTwins() {
    for (TMenuItem* item : items_) {
        item->FollowTwins();
        const TMenuItem* twin = item->twin_;
        if (twin == nullptr)
            continue;
        item->SetEnabled(twin->Enabled());
        if (twin->action().isCheckable())
            item->SetChecked(twin->Checked());
    }
}

void TMenuItem::Click() {
    // The twin's state is the one that counts; this item's is its copy from when its menu opened.
    if (twin_ != nullptr)
        twin_->Click();
    else if (enabled_)
        Dispatch(OnClick, this);
}
