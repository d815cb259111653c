#pragma once

#include <functional>
#include <string>

class TPrintDialog;
class TWorksheetDialog;

// The program's real print preview and worksheet dialog, in front of the test as in front of the
// user.

// Shows the real dialogs for `dialog`, as the program's own host shows them, and returns their
// answers.
bool RunRealPrintDialog(TPrintDialog& dialog);
bool RunRealWorksheetDialog(TWorksheetDialog& dialog);

// Runs `script` once the print preview is open and shows its pages; the script must close it.
void WhenPrintPreviewOpens(std::function<void()> script);
// The pages the open print preview shows, and the name of its printer's paper ("A4", "Letter").
int PrintPreviewPages();
std::string PrintPreviewPaper();
// Closes the open print preview as its window's close button does, printing nothing.
void ClosePrintPreview();

// Runs `script` once the worksheet dialog is open and has the focus; the script acts on it with
// real keys (keyboard.h) and must close it.
void WhenWorksheetDialogOpens(std::function<void()> script);
// Whether the open worksheet dialog lets the exercise start after the step the window shows.
bool WorksheetDialogOffersStepShown();
