#pragma once

#include "component.h"
#include "control.h"
#include "shortcut.h"

#include <memory>
#include <vector>

class TForm;
class TMenuItem;
class TWinControl;

// A menu that opens where the user asks for it: a right click on a control it is attached to, the
// menu key or Shift+F10 while such a control has the focus. Its items' shortcuts act in the
// windows named by ShortCutsIn while one of them is the active window, so never beneath a modal
// box; a control with the focus that uses a key for itself (a spin edit's Ctrl+Left) keeps it.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    // Appends an item; the menu shows its items in the order they were added.
    void Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }

    // Opens the menu with its top-left corner at the screen point (X, Y) and returns at once; the
    // user's choice comes as the item's OnClick.
    void Popup(int X, int Y);
    // The screen point where the menu opened last: where the right click was, or the middle of
    // the control that opened it from the keyboard. OnPopup reads it to offer what lies there.
    TPoint PopupPoint() const { return popup_point_; }

    // Opens the menu on a right click on `control`, and on the menu key or Shift+F10 while
    // `control` has the focus.
    void AttachTo(TWinControl* control);
    // Opens the menu only on the menu key or Shift+F10 while `control` has the focus.
    void AttachKeysTo(TWinControl* control);
    // Makes the items' shortcuts act while `form` is the active window.
    void ShortCutsIn(TForm* form);

    // Comes before the menu opens and before a shortcut acts: the place to bring the items' enabled
    // states up to date.
    TNotifyEvent OnPopup;

    // For the platform layer: an item's caption, shortcut or presence changed.
    void ItemChanged();
    void ItemGone(TMenuItem* item);
    // Acts on a pressed shortcut: OnPopup, then the enabled item with that shortcut, if any.
    void ShortCutPressed(TShortCut shortcut);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<TMenuItem*> items_;
    TPoint popup_point_;
};
