/*
 * Keeps the choices and the chosen index in TComboBox and mirrors them into a Qt combo box.
 * Changes from code go down through ShowItems and ShowIndex, while a user's choice comes back
 * through Chosen, which fires OnChange.
 */
#include "combo_box.h"

#include "qt_side.h"

#include <QComboBox>
#include <QSignalBlocker>

using namespace platform_detail;

class ComboWindow : public Window {
public:
    explicit ComboWindow(TComboBox& combo) : Window(combo, new QComboBox) {
        auto* box = Box();
        box->setEditable(false);
        box->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(box, &QComboBox::activated, box,
                         [&combo](int index) { combo.Chosen(index); });
    }

    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }

    void ShowItems() {
        const auto& combo = static_cast<const TComboBox&>(control_);
        const QSignalBlocker quiet(Box());
        Box()->clear();
        for (const std::string& item : combo.Items())
            Box()->addItem(QString::fromStdString(item));
        // Qt selects the first item added to an empty box, so the stored index is applied last.
        Box()->setCurrentIndex(combo.ItemIndex());
    }
    void ShowIndex() {
        const QSignalBlocker quiet(Box());
        Box()->setCurrentIndex(static_cast<const TComboBox&>(control_).ItemIndex());
    }
};

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner) {
    color_ = clWindow;
    SetWindow(std::make_unique<ComboWindow>(*this));
    window()->ApplyAll();
}

void TComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    item_index_ = items_.empty() ? -1 : 0;
    static_cast<ComboWindow*>(window())->ShowItems();
}

void TComboBox::SetItemIndex(int index) {
    // An index outside the list clears the choice: with three items, 2 is kept but 3 becomes -1.
    item_index_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
    static_cast<ComboWindow*>(window())->ShowIndex();
}

void TComboBox::Chosen(int index) {
    // Qt emits activated even when the user picks the current item again; that is no change.
    if (index == item_index_)
        return;
    item_index_ = index;
    Dispatch(OnChange, this);
}
