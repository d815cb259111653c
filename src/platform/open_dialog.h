#pragma once

#include "component.h"

#include <string>
#include <vector>

// Options of the file-open dialog, combined as a set of flags.
enum TOpenOption : unsigned {
    ofHideReadOnly = 1,
    ofPathMustExist = 2,
    ofFileMustExist = 4,
    ofEnableSizing = 8,
    // The dialog chooses a folder, not a file: FileName is the folder chosen.
    ofPickFolder = 16,
};

// The file-open dialog. Filter holds pairs of a description and a pattern, all separated by '|':
// "Text file|*.txt|Any file|*.*".
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

    std::string FileName;
    // The folder the dialog opens in when FileName names none.
    std::string InitialDir;
    // Folders offered in the dialog's side bar, in this order, before the whole computer; none
    // leaves the dialog's own choice.
    std::vector<std::string> Places;
    std::string Title = "Открыть";
    std::string Filter;
    std::string DefaultExt;
    unsigned Options = ofHideReadOnly | ofEnableSizing;
    int FilterIndex = 1;

    // Shows the dialog modally; true when the user chose a file, which is then in FileName.
    bool Execute();
};
