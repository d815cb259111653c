#pragma once

#include "about_dialog.h"
#include "application.h"
#include "numbers_dialog.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Answers every modal box at once and records what it would have shown.
class ScriptedModalHost : public ModalHost {
public:
    struct Shown {
        std::string text;
        std::string caption;
        int flags = 0;
        bool exception = false;
        // The buttons of a question (Ask), in order; empty for the other boxes.
        std::vector<std::string> buttons;
    };
    // What the worksheet dialog is answered with.
    struct WorksheetChoice {
        bool from_step_shown = false;
        bool key = true;
    };
    struct NumbersShown {
        std::string title;
        std::vector<std::string> labels;
        // The smallest and the largest number its first field took when it was shown.
        int min_value = 0;
        int max_value = 0;
    };

    ScriptedModalHost();
    ~ScriptedModalHost() override;

    // The host that the test process installed.
    static ScriptedModalHost& Current();

    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    void ShowException(const std::string& message, const std::string& title) override;
    bool ExecuteOpenDialog(TOpenDialog& dialog) override;
    bool ExecuteSaveDialog(TSaveDialog& dialog) override;
    int Ask(const std::string& text, const std::string& caption,
            const std::vector<std::string>& buttons) override;
    bool ExecuteNumbersDialog(TNumbersDialog& dialog) override;
    bool ExecuteWorksheetDialog(TWorksheetDialog& dialog) override;
    bool ExecutePrintDialog(TPrintDialog& dialog) override;
    void ExecuteAboutDialog(TAboutDialog& dialog) override;

    // Everything shown so far, in order.
    std::vector<Shown> shown;
    // Answers of the open dialogs still to come: a path chooses that file, an empty string cancels.
    // With none left, the dialog is cancelled.
    std::deque<std::string> open_answers;
    // File names the open dialog held when it was shown, and the folders of its side bar.
    std::vector<std::string> open_dialog_file_names;
    std::vector<std::vector<std::string>> open_dialog_places;
    // Answers of the save dialogs still to come, as open_answers.
    std::deque<std::string> save_answers;
    // The folders the save dialogs opened in, the names they offered and their types chosen.
    std::vector<std::string> save_dialog_folders;
    std::vector<std::string> save_dialog_file_names;
    std::vector<int> save_dialog_types;
    // Answers of the questions still to come, as the index of the button chosen. With none left,
    // the question is given up (its last button).
    std::deque<int> ask_answers;
    // Answers of the numbers dialogs still to come: the numbers given, one per field; an empty
    // list cancels, and so does none left.
    std::deque<std::vector<int>> numbers_answers;
    // Set, it runs in place of numbers_answers: a test puts the real dialog here.
    std::function<bool(TNumbersDialog&)> numbers_dialog;
    // The numbers dialogs shown.
    std::vector<NumbersShown> numbers_dialogs;
    // Answers of the worksheet dialogs still to come: the choices made; an empty answer gives up,
    // and so does none left.
    std::deque<std::optional<WorksheetChoice>> worksheet_answers;
    // Set, it runs in place of worksheet_answers: a test puts the real dialog here.
    std::function<bool(TWorksheetDialog&)> worksheet_dialog;
    // The steps the worksheet dialogs offered to start after.
    std::vector<long long> worksheet_steps_shown;
    // Set, it runs in place of the print dialog: a test puts the real one here, or looks at the
    // pages. Unset, the print dialog is given up.
    std::function<bool(TPrintDialog&)> print_dialog;
    // How many print dialogs were shown.
    int print_dialogs = 0;
    // The About boxes shown: what each one said.
    struct AboutShown {
        std::string title;
        std::string name;
        std::vector<std::string> lines;
        std::vector<TAboutSection> sections;
    };
    std::vector<AboutShown> about_boxes;
    // Runs while a message box is "open", before it is answered: a test can let events happen
    // beneath it.
    std::function<void()> while_open;

    // Forgets what was shown and every answer and script a test left behind.
    void Clear() {
        open_answers.clear();
        save_answers.clear();
        ask_answers.clear();
        numbers_answers.clear();
        numbers_dialog = nullptr;
        worksheet_answers.clear();
        worksheet_dialog = nullptr;
        worksheet_steps_shown.clear();
        print_dialog = nullptr;
        print_dialogs = 0;
        while_open = nullptr;
        shown.clear();
        open_dialog_file_names.clear();
        open_dialog_places.clear();
        save_dialog_folders.clear();
        save_dialog_file_names.clear();
        save_dialog_types.clear();
        numbers_dialogs.clear();
        about_boxes.clear();
    }
};
