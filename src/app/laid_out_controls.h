#pragma once

// The controls of a window as its layout places them, in its client area: a push button 25 pixels
// high, a label the size of its text, a spin edit 22 pixels high; and a handler of the window bound
// as an event.

#include "button.h"
#include "form.h"
#include "label.h"
#include "spin_edit.h"

#include <string>

template <class Form> TNotifyEvent Bind(Form* form, void (Form::*handler)(TObject*)) {
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
}

TButton* MakeButton(TForm* form, int left, int top, int width, const std::string& caption,
                    int tab_order);
TLabel* MakeLabel(TForm* form, int left, int top, const std::string& caption);
TCSpinEdit* MakeSpinEdit(TForm* form, int left, int top, int width, int min_value, int max_value,
                         int value, int tab_order);
