/*
 * Takes the place of the person at the screen: constructing a host makes it the current one, and
 * each box or dialog it is given is recorded and answered without waiting. Message boxes get IDOK,
 * while file dialogs take the next answer from their own queue. Tests reach the host through
 * Current() to queue answers beforehand and to read the records afterwards.
 */
#include "scripted_modal_host.h"

#include "save_dialog.h"

#include "open_dialog.h"

namespace {
ScriptedModalHost* current = nullptr;
}

ScriptedModalHost::ScriptedModalHost() {
    current = this;
}

ScriptedModalHost::~ScriptedModalHost() {
    // A newer host may have replaced this one, and its registration must survive.
    if (current == this)
        current = nullptr;
}

ScriptedModalHost& ScriptedModalHost::Current() {
    return *current;
}

int ScriptedModalHost::MessageBox(const std::string& text, const std::string& caption, int flags) {
    shown.push_back({text, caption, flags, false});
    if (while_open)
        while_open();
    return IDOK;
}

void ScriptedModalHost::ShowException(const std::string& message, const std::string& title) {
    shown.push_back({message, title, MB_ICONERROR, true});
}

bool ScriptedModalHost::ExecuteSaveDialog(TSaveDialog& dialog) {
    save_dialog_folders.push_back(dialog.InitialDir);
    if (save_answers.empty())
        return false;
    std::string answer = save_answers.front();
    save_answers.pop_front();
    if (answer.empty())
        return false;
    dialog.FileName = answer;
    return true;
}

bool ScriptedModalHost::ExecuteOpenDialog(TOpenDialog& dialog) {
    open_dialog_file_names.push_back(dialog.FileName);
    open_dialog_places.push_back(dialog.Places);
    if (open_answers.empty())
        return false;
    std::string answer = open_answers.front();
    open_answers.pop_front();
    if (answer.empty())
        return false;
    dialog.FileName = answer;
    return true;
}
