/*
 * Creates the controls of a window in one fixed way: each is constructed with the form, parented
 * to it, given its bounds and then its content. The caller gets a plain pointer to set up further,
 * and nothing here deletes the control.
 */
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
    // Only the corner is given; the zero width and height leave the size to the text.
    label->SetBounds(left, top, 0, 0);
    label->SetCaption(caption);
    return label;
}

TCSpinEdit* MakeSpinEdit(TForm* form, int left, int top, int width, int min_value, int max_value,
                         int value, int tab_order) {
    auto* spin = new TCSpinEdit(form);
    spin->SetParent(form);
    spin->SetBounds(left, top, width, 22);
    // The range goes in before the value, so the value does not meet the limits a new control
    // starts with.
    spin->SetMinValue(min_value);
    spin->SetMaxValue(max_value);
    spin->SetValue(value);
    spin->SetTabOrder(tab_order);
    return spin;
}

TLineEdit* MakeLineEdit(TForm* form, int left, int top, int width, int tab_order) {
    auto* line = new TLineEdit(form);
    line->SetParent(form);
    line->SetBounds(left, top, width, 22);
    line->SetTabOrder(tab_order);
    return line;
}

TEdit* MakeDisplay(TForm* form, int left, int top, int width, int height, int tab_order) {
    auto* display = new TEdit(form);
    display->SetParent(form);
    display->SetBounds(left, top, width, height);
    display->SetColor(clBtnHighlight);
    // Disabling keeps the user from typing here; the background and font colours are set
    // explicitly around it.
    display->SetEnabled(false);
    display->SetFontColor(clWindowText);
    display->SetTabOrder(tab_order);
    return display;
}

TComboBox* MakeComboBox(TForm* form, int left, int top, int width, std::vector<std::string> items,
                        int tab_order) {
    auto* combo = new TComboBox(form);
    combo->SetParent(form);
    combo->SetBounds(left, top, width, 22);
    // The list came by value, so it is moved on instead of copied again.
    combo->SetItems(std::move(items));
    combo->SetTabOrder(tab_order);
    return combo;
}
