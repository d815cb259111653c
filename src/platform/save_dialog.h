#pragma once

#include "component.h"

#include <string>

// Options of the save dialog, combined as a set of flags.
enum TSaveOption : unsigned {
    ofOverwritePrompt = 1, // asks before an existing file is replaced
};

// The file-save dialog, in Russian. Filter holds pairs of a description and a pattern, all
// separated by '|': "Файлы графов (*.txt)|*.txt|Все файлы|*". It opens in InitialDir when that is
// set, else in the folder of the last file chosen in a save dialog during this run, else in the
// home folder.
class TSaveDialog : public TComponent {
public:
    explicit TSaveDialog(TComponent* AOwner) : TComponent(AOwner) {}

    std::string FileName;
    std::string Title = "Сохранить как";
    std::string Filter;
    std::string DefaultExt;
    std::string InitialDir;
    unsigned Options = ofOverwritePrompt;
    int FilterIndex = 1;

    // Shows the dialog modally; true when the user chose a file, which is then in FileName with
    // the extension of its type (see WithTypeExtension). The folder where the dialog opens is the
    // one it should open in (see above); a choice makes it the last save folder.
    bool Execute();

    // The name a file chosen as `name` with the file type at `filter_index` (counted from 1) is
    // saved under, the one rule for every save dialog, applied before the dialog asks about
    // replacing a file: `name` as it is when it ends in an extension of one of the Filter's types,
    // in any case ("граф.SVG"; a type "*.graphml;*.xml" has two); otherwise with the chosen type's
    // first extension added ("a.b" as "a.b.png"), or, for a type that gives none ("*"), with
    // DefaultExt added when the name has no extension of its own.
    std::string WithTypeExtension(const std::string& name, int filter_index) const;

    // Where the dialog opens when InitialDir is empty: the last save folder of this run, or home.
    static std::string StartFolder();
};

// The folder of the last file chosen in a save dialog during this run; empty before the first.
// Every kind of saving shares it, so each save dialog opens where the last one saved.
const std::string& LastSaveFolder();
// Makes the folder of `path` the last save folder.
void RememberSaveFolder(const std::string& path);
// Back to no last save folder, as at the start of a run.
void ForgetSaveFolder();
