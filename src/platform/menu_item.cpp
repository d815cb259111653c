#include "menu_item.h"

#include "popup_menu.h"
#include "qt_side.h"

#include <QAction>

using namespace platform_detail;

TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner), action_(std::make_unique<MenuItemAction>()) {
    QObject::connect(action_.get(), &QAction::triggered, action_.get(), [this] {
        // The menu's own choice: the item was enabled when the user chose it. Qt has turned the
        // mark of a checkable item over; it is the handler's to change.
        action_->setChecked(checked_);
        Dispatch(OnClick, this);
    });
}

TMenuItem::~TMenuItem() {
    if (menu_ != nullptr)
        menu_->ItemGone(this);
}

void TMenuItem::SetCaption(const std::string& value) {
    caption_ = value;
    action_->setText(QString::fromStdString(value));
}

void TMenuItem::SetShortCut(TShortCut value) {
    shortcut_ = value;
    // The menu shows the shortcut beside the caption; the shortcut itself acts through the menu's
    // windows, so here it only answers while the open menu has the keyboard.
    action_->setShortcut(value != 0 ? QKeySequence(ToQtKeys(value)) : QKeySequence());
    action_->setShortcutContext(Qt::WidgetShortcut);
    if (menu_ != nullptr)
        menu_->ItemChanged();
}

void TMenuItem::AddSecondaryShortCut(TShortCut value) {
    if (value == 0)
        return;
    secondary_.push_back(value);
    if (menu_ != nullptr)
        menu_->ItemChanged();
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

void TMenuItem::Click() {
    if (enabled_)
        Dispatch(OnClick, this);
}
