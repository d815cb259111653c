#pragma once

#include <functional>
#include <string>

class TNumbersDialog;

// The program's real numbers dialog, in front of the test as in front of the user.

// Shows the real dialog for `dialog`, as the program's own boxes show it, and returns its answer.
bool RunRealNumbersDialog(TNumbersDialog& dialog);
// Runs `script` once the numbers dialog is open and has the focus; the script acts on it with real
// keys (keyboard.h) and must close it.
void WhenNumbersDialogOpens(std::function<void()> script);
// Whether a numbers dialog is open.
bool NumbersDialogOpen();
// What the open dialog says is wrong, empty while it says nothing.
std::string NumbersDialogRefusal();
// The index of the dialog's field that has the focus, or -1.
int FocusedNumbersField();
