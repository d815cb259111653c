#include "main_menu.h"

#include "form.h"
#include "menu_bar_side.h"
#include "menu_item.h"
#include "qt_side.h"

#include <QAction>
#include <QApplication>

#include <algorithm>

using namespace platform_detail;

namespace platform_detail {

MenuBarSide::MenuBarSide(std::function<void(TShortCut)> pressed)
    : bar_(new QMenuBar()), shortcuts_(std::move(pressed)) {
    // The bar stays in the window, where the layout puts it, also on a desktop with a menu bar of
    // its own; it takes the desktop's menu font, as the menus that drop from it do.
    bar_->setNativeMenuBar(false);
    bar_->setFont(QApplication::font("QMenuBar"));
}

MenuBarSide::~MenuBarSide() {
    delete bar_.data();
}

} // namespace platform_detail

namespace {

// The keys of the items of `items` and their menus that act through this bar.
void CollectShortCuts(const std::vector<TMenuItem*>& items, std::vector<TShortCut>& keys) {
    for (const TMenuItem* item : items) {
        if (item->Twin() == nullptr)
            AddShortCutsOf(*item, keys);
        CollectShortCuts(item->Items(), keys);
    }
}

TMenuItem* ItemWithShortCut(const std::vector<TMenuItem*>& items, TShortCut key) {
    for (TMenuItem* item : items) {
        if (item->Twin() == nullptr && HasShortCut(*item, key))
            return item;
        if (TMenuItem* inner = ItemWithShortCut(item->Items(), key))
            return inner;
    }
    return nullptr;
}

} // namespace

TMainMenu::TMainMenu(TComponent* AOwner)
    : TComponent(AOwner),
      side_(std::make_unique<MenuBarSide>([this](TShortCut key) { ShortCutPressed(key); })) {}

TMainMenu::~TMainMenu() {
    for (TMenuItem* item : items_) {
        if (QMenuBar* bar = side_->bar())
            bar->removeAction(&item->action());
        item->bar_ = nullptr;
    }
    items_.clear();
    side_.reset();
}

void TMainMenu::Add(TMenuItem* menu) {
    if (menu == nullptr || menu->bar_ == this)
        return;
    menu->Detach();
    menu->menu_ = nullptr;
    menu->parent_ = nullptr;
    menu->bar_ = this;
    items_.push_back(menu);
    if (QMenuBar* bar = side_->bar())
        bar->addAction(&menu->action());
    ItemChanged();
}

void TMainMenu::ItemGone(TMenuItem* item) {
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    if (QMenuBar* bar = side_->bar())
        bar->removeAction(&item->action());
    ItemChanged();
}

void TMainMenu::ShortCutsIn(TForm* form) {
    if (form == nullptr || !form->HasWindow())
        return;
    side_->shortcuts().AddWindow(form->window()->widget());
    ItemChanged();
}

void TMainMenu::ItemChanged() {
    std::vector<TShortCut> keys;
    CollectShortCuts(items_, keys);
    side_->shortcuts().Set(keys);
    if (side_->changed)
        side_->changed();
}

void TMainMenu::MenuOpening() {
    Dispatch(OnPopup, this);
    for (TMenuItem* menu : items_)
        menu->FollowTwins();
}

void TMainMenu::ShortCutPressed(TShortCut shortcut) {
    Dispatch(OnPopup, this);
    if (TMenuItem* item = ItemWithShortCut(items_, shortcut))
        item->Click();
}
