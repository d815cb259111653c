#pragma once

#include "win_control.h"

#include <string>
#include <vector>

// A drop-down list of fixed choices, one of which is chosen: the user opens it and chooses, or
// moves through it with the arrow keys. Nothing can be typed into it.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);

    // The choices in order; setting them chooses the first, or none when there is none.
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    // The chosen item, or -1. Setting it from code fires no OnChange.
    int ItemIndex() const { return item_index_; }
    void SetItemIndex(int index);

    // The user chose another item; ItemIndex is that one.
    TNotifyEvent OnChange;

private:
    friend class ComboWindow;
    void Chosen(int index);

    std::vector<std::string> items_;
    int item_index_ = -1;
};
