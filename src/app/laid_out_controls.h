#pragma once

// The controls of a window as its layout places them, in its client area: a push button 25 pixels
// high, a label the size of its text, a spin edit 22 pixels high; and a handler of the window bound
// as an event.

#include "button.h"
#include "combo_box.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "line_edit.h"
#include "spin_edit.h"

#include <string>
#include <vector>

template <class Form> TNotifyEvent Bind(Form* form, void (Form::*handler)(TObject*)) {
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
}

TButton* MakeButton(TForm* form, int left, int top, int width, const std::string& caption,
                    int tab_order);
TLabel* MakeLabel(TForm* form, int left, int top, const std::string& caption);
TCSpinEdit* MakeSpinEdit(TForm* form, int left, int top, int width, int min_value, int max_value,
                         int value, int tab_order);
// A line the user types into, 22 pixels high.
TLineEdit* MakeLineEdit(TForm* form, int left, int top, int width, int tab_order);
// A display of the program's text that the user cannot change: one line 21 pixels high, or a box
// that wraps its text onto as many lines as its height holds.
TEdit* MakeDisplay(TForm* form, int left, int top, int width, int height, int tab_order);
// A drop-down list of `items`, 22 pixels high, the first chosen.
TComboBox* MakeComboBox(TForm* form, int left, int top, int width, std::vector<std::string> items,
                        int tab_order);
