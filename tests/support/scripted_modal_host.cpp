/*
 * Answers the program's modal boxes and dialogs without showing them. Each request is first
 * recorded for the test to check, then answered from a queue the test filled beforehand, one entry
 * per request. An empty queue or an empty entry means the user cancelled. For the numbers,
 * worksheet and print dialogs the test can set a function that answers instead, and the queues are
 * then left untouched.
 */
#include "scripted_modal_host.h"

#include "save_dialog.h"

#include "numbers_dialog.h"
#include "open_dialog.h"
#include "print_dialog.h"
#include "worksheet_dialog.h"

namespace {
ScriptedModalHost* current = nullptr;
}

ScriptedModalHost::ScriptedModalHost() {
    current = this;
}

ScriptedModalHost::~ScriptedModalHost() {
    // A newer host may have taken over; destroying the older one must not unset it.
    if (current == this)
        current = nullptr;
}

ScriptedModalHost& ScriptedModalHost::Current() {
    // Needs a living host, since the pointer is null without one.
    return *current;
}

int ScriptedModalHost::MessageBox(const std::string& text, const std::string& caption, int flags) {
    // Recorded before the callback runs, so that the callback already finds this box in the list.
    shown.push_back({text, caption, flags, false, {}});
    if (while_open)
        while_open();
    return IDOK;
}

void ScriptedModalHost::ShowException(const std::string& message, const std::string& title) {
    shown.push_back({message, title, MB_ICONERROR, true, {}});
}

bool ScriptedModalHost::ExecuteSaveDialog(TSaveDialog& dialog) {
    save_dialog_folders.push_back(dialog.InitialDir);
    save_dialog_file_names.push_back(dialog.FileName);
    save_dialog_types.push_back(dialog.FilterIndex);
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

int ScriptedModalHost::Ask(const std::string& text, const std::string& caption,
                           const std::vector<std::string>& buttons) {
    shown.push_back({text, caption, 0, false, buttons});
    // The last button stands for giving up. It is also the answer for an index out of range: with
    // three buttons, 5 gives 2.
    const int give_up = static_cast<int>(buttons.size()) - 1;
    if (ask_answers.empty())
        return give_up;
    const int answer = ask_answers.front();
    ask_answers.pop_front();
    return answer >= 0 && answer <= give_up ? answer : give_up;
}

void ScriptedModalHost::ExecuteAboutDialog(TAboutDialog& dialog) {
    about_boxes.push_back({dialog.Title, dialog.Name, dialog.Lines, dialog.Sections});
}

bool ScriptedModalHost::ExecuteNumbersDialog(TNumbersDialog& dialog) {
    // The fields take the numbers of a range: the first field is asked at its ends.
    const auto takes = [&dialog](int number) {
        return dialog.Read && dialog.Read(0, std::to_string(number)).Problem.empty();
    };
    int low = 0;
    // Tries 0, then 1; when both are refused, the range is taken to start at 2.
    while (low < 2 && !takes(low))
        ++low;
    int high = low;
    // Adds halving steps while the field still accepts the sum, which finds the upper end if the
    // accepted numbers have no gaps. For 1 to 20 it goes 1, 17, 19, 20.
    for (int step = 1 << 20; step > 0; step /= 2)
        if (takes(high + step))
            high += step;
    numbers_dialogs.push_back({dialog.Title, dialog.Labels, low, high});
    if (numbers_dialog)
        return numbers_dialog(dialog);
    if (numbers_answers.empty())
        return false;
    std::vector<int> answer = numbers_answers.front();
    numbers_answers.pop_front();
    if (answer.empty())
        return false;
    dialog.Values = answer;
    return true;
}

bool ScriptedModalHost::ExecuteWorksheetDialog(TWorksheetDialog& dialog) {
    worksheet_steps_shown.push_back(dialog.StepShown);
    if (worksheet_dialog)
        return worksheet_dialog(dialog);
    if (worksheet_answers.empty())
        return false;
    const std::optional<WorksheetChoice> answer = worksheet_answers.front();
    worksheet_answers.pop_front();
    if (!answer)
        return false;
    // Starting from the shown step is granted only when the dialog has one, that is above 0.
    dialog.FromStepShown = answer->from_step_shown && dialog.StepShown > 0;
    dialog.Key = answer->key;
    return true;
}

bool ScriptedModalHost::ExecutePrintDialog(TPrintDialog& dialog) {
    ++print_dialogs;
    return print_dialog ? print_dialog(dialog) : false;
}
