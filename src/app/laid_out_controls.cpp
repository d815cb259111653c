#include "laid_out_controls.h"

TButton* MakeButton(TForm* form, int left, int top, int width, const std::string& caption,
                    int tab_order) {
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetBounds(left, top, width, 25);
    button->SetCaption(caption);
    button->SetTabOrder(tab_order);
    return button;
}

TLabel* MakeLabel(TForm* form, int left, int top, const std::string& caption) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(left, top, 0, 0);
    label->SetCaption(caption);
    return label;
}

TCSpinEdit* MakeSpinEdit(TForm* form, int left, int top, int width, int min_value, int max_value,
                         int value, int tab_order) {
    auto* spin = new TCSpinEdit(form);
    spin->SetParent(form);
    spin->SetBounds(left, top, width, 22);
    spin->SetMinValue(min_value);
    spin->SetMaxValue(max_value);
    spin->SetValue(value);
    spin->SetTabOrder(tab_order);
    return spin;
}
