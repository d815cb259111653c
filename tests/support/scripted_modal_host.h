#pragma once

#include "application.h"

#include <deque>
#include <functional>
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
    };

    ScriptedModalHost();
    ~ScriptedModalHost() override;

    // The host that the test process installed.
    static ScriptedModalHost& Current();

    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    void ShowException(const std::string& message, const std::string& title) override;
    bool ExecuteOpenDialog(TOpenDialog& dialog) override;
    bool ExecuteSaveDialog(TSaveDialog& dialog) override;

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
    // The folders the save dialogs opened in.
    std::vector<std::string> save_dialog_folders;
    // Runs while a message box is "open", before it is answered: a test can let events happen
    // beneath it.
    std::function<void()> while_open;

    void Clear() {
        shown.clear();
        open_dialog_file_names.clear();
        open_dialog_places.clear();
        save_dialog_folders.clear();
    }
};
