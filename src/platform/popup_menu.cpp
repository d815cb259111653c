/*
 * Opens one Qt menu from the controls it is attached to and acts on its items' shortcuts in chosen
 * windows. An event filter on each attached widget turns a right click or a menu key into Popup,
 * which records the point and shows the menu; Qt's signal then runs OnPopup before the items
 * appear. Shortcuts take a second path, through ShortCutPressed. The item list feeds both, so each
 * change to it recomputes the keys.
 */
#include "popup_menu.h"

#include "form.h"
#include "menu_item.h"
#include "menu_shortcuts.h"
#include "qt_side.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

using namespace platform_detail;

namespace {

// Marks a control that opens the menu from the keyboard only.
constexpr const char* KeysOnly = "popupFromKeysOnly";

// Opens the menu from the controls it is attached to.
class ContextMenuWatch : public QObject {
public:
    explicit ContextMenuWatch(TPopupMenu& menu) : menu_(menu) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !widget->isEnabled())
            return false;
        if (event->type() == QEvent::ContextMenu) {
            auto* request = static_cast<QContextMenuEvent*>(event);
            // Returning false lets the right click go on to the widget itself.
            if (request->reason() == QContextMenuEvent::Mouse &&
                widget->property(KeysOnly).toBool())
                return false;
            // A keyboard request has no mouse point, so the menu opens at the widget's middle:
            // (99, 49) in a widget of 200 x 100.
            const QPoint at = request->reason() == QContextMenuEvent::Mouse
                                  ? request->globalPos()
                                  : widget->mapToGlobal(widget->rect().center());
            menu_.Popup(at.x(), at.y());
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Other modifiers, such as the keypad's, are masked out; Ctrl+Shift+F10 still differs
            // from Shift+F10 and opens nothing.
            const Qt::KeyboardModifiers held =
                key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            const bool menu_key = key->key() == Qt::Key_Menu && held == Qt::NoModifier;
            const bool shift_f10 = key->key() == Qt::Key_F10 && held == Qt::ShiftModifier;
            if (menu_key || shift_f10) {
                const QPoint at = widget->mapToGlobal(widget->rect().center());
                menu_.Popup(at.x(), at.y());
                return true;
            }
        }
        return false;
    }

private:
    TPopupMenu& menu_;
};

} // namespace

struct TPopupMenu::Impl {
    explicit Impl(TPopupMenu& menu)
        : watch(menu), shortcuts([&menu](TShortCut key) { menu.ShortCutPressed(key); }) {}
    QMenu menu;
    ContextMenuWatch watch;
    MenuShortCuts shortcuts;
};

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TComponent(AOwner), impl_(std::make_unique<Impl>(*this)) {
    QObject::connect(&impl_->menu, &QMenu::aboutToShow, &impl_->menu,
                     [this] { Dispatch(OnPopup, this); });
}

// Items may outlive the menu, so each is detached and loses its pointer back to it.
TPopupMenu::~TPopupMenu() {
    for (TMenuItem* item : items_) {
        impl_->menu.removeAction(&item->action());
        item->menu_ = nullptr;
    }
}

void TPopupMenu::Add(TMenuItem* item) {
    if (item == nullptr || item->menu_ == this)
        return;
    items_.push_back(item);
    item->menu_ = this;
    impl_->menu.addAction(&item->action());
    ItemChanged();
}

// The item leaves the list before ItemChanged, which would otherwise read its shortcut again.
void TPopupMenu::ItemGone(TMenuItem* item) {
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    impl_->menu.removeAction(&item->action());
    ItemChanged();
}

void TPopupMenu::Popup(int X, int Y) {
    // Set before the menu is shown, because showing it runs OnPopup, which may read the point.
    popup_point_ = {X, Y};
    impl_->menu.popup(QPoint(X, Y));
}

void TPopupMenu::AttachTo(TWinControl* control) {
    if (control == nullptr || !control->HasWindow())
        return;
    QWidget* widget = control->window()->widget();
    widget->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Attaching the same control again does no harm: Qt keeps a filter object only once per
    // widget.
    widget->installEventFilter(&impl_->watch);
}

void TPopupMenu::AttachKeysTo(TWinControl* control) {
    AttachTo(control);
    if (control != nullptr && control->HasWindow())
        control->window()->widget()->setProperty(KeysOnly, true);
}

void TPopupMenu::ShortCutsIn(TForm* form) {
    if (form == nullptr || !form->HasWindow())
        return;
    impl_->shortcuts.AddWindow(form->window()->widget());
    ItemChanged();
}

// Rebuilds the whole key list from the items instead of patching it, so removed or altered
// shortcuts drop out.
void TPopupMenu::ItemChanged() {
    std::vector<TShortCut> keys;
    for (const TMenuItem* item : items_)
        AddShortCutsOf(*item, keys);
    impl_->shortcuts.Set(keys);
}

void TPopupMenu::ShortCutPressed(TShortCut shortcut) {
    // Runs first because it may change which items are enabled, and the search below must see the
    // result. The popup point keeps its last value, since no menu opens.
    Dispatch(OnPopup, this);
    for (TMenuItem* item : items_) {
        // Where two items share a shortcut, the first match in the order of adding wins.
        if (HasShortCut(*item, shortcut)) {
            item->Click();
            return;
        }
    }
}
