#pragma once

#include "component.h"
#include "exception.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TAboutDialog;
class TForm;
class TNumbersDialog;
class TOpenDialog;
class TPrintDialog;
class TSaveDialog;
class TWorksheetDialog;

// Flags of a message box.
constexpr int MB_OK = 0x0;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;

// Every modal box of the program goes through one host. The real one shows Qt's boxes and runs a
// nested event loop, so timer ticks and paints go on beneath them; a test puts in its own host that
// records what would be shown and answers at once.
class ModalHost {
public:
    virtual ~ModalHost() = default;
    virtual int MessageBox(const std::string& text, const std::string& caption, int flags) = 0;
    virtual void ShowException(const std::string& message, const std::string& title) = 0;
    // Lets the user choose a file; sets the dialog's FileName and returns true when one was chosen.
    virtual bool ExecuteOpenDialog(TOpenDialog& dialog) = 0;
    // Lets the user choose a file to save into, starting in the dialog's InitialDir; sets the
    // dialog's FileName and returns true when one was chosen.
    virtual bool ExecuteSaveDialog(TSaveDialog& dialog) = 0;
    // Asks the question `text` with one button per entry of `buttons`, the last of them the one
    // that gives up (Escape and closing the box choose it too); returns the index of the button
    // chosen. A host that knows no answer gives up.
    virtual int Ask(const std::string& text, const std::string& caption,
                    const std::vector<std::string>& buttons);
    // Lets the user type the dialog's numbers; sets its Values and returns true when they were
    // taken. A host that knows no answer cancels.
    virtual bool ExecuteNumbersDialog(TNumbersDialog& dialog);
    // Lets the user choose how a worksheet is made; sets the dialog's choices and returns true when
    // they were taken. A host that knows no answer gives up.
    virtual bool ExecuteWorksheetDialog(TWorksheetDialog& dialog);
    // Shows the print dialog's preview of the dialog's pages, from which the user may print them;
    // returns true when they were printed, with the dialog's Failure set when the printer did not
    // take them. A host that knows no answer prints nothing.
    virtual bool ExecutePrintDialog(TPrintDialog& dialog);
    // Shows the About box until the user closes it. A host that knows no answer closes it at once.
    virtual void ExecuteAboutDialog(TAboutDialog& dialog);
};

// The one application object: windows, the event loop, and the boxes every part of the program
// uses.
class TApplication : public TComponent {
public:
    TApplication(int argc, char** argv);
    ~TApplication() override;

    void Initialize() {}

    // Creates a window into `reference`; the first one created is the main window.
    template <class TFormClass> void CreateForm(TFormClass*& reference) {
        reference = new TFormClass(this);
        RegisterForm(reference);
    }

    TForm* MainForm() const { return main_form_; }

    // Shows the main window and runs the event loop until the main window is closed.
    void Run();
    // Ends the event loop.
    void Terminate();
    // Handles the events that are waiting, then returns.
    void ProcessMessages();

    // Runs an event handler; what escapes it is shown in the exception box, and the program goes
    // on.
    void Dispatch(const TNotifyEvent& handler, TObject* sender);
    // Shows an exception in the standard exception box.
    void ShowException(const std::exception& e);
    int MessageBox(const std::string& text, const std::string& caption, int flags);
    // A question with buttons of its own: see ModalHost::Ask.
    int Ask(const std::string& text, const std::string& caption,
            const std::vector<std::string>& buttons);

    std::string ExeName() const;
    const std::string& Title() const { return title_; }

    // The host of the modal boxes; null restores Qt's real boxes.
    void SetModalHost(ModalHost* host);
    ModalHost& Modal();

private:
    friend class TForm;
    void RegisterForm(TForm* form);
    void FormDestroyed(TForm* form);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    TForm* main_form_ = nullptr;
    std::string title_;
    ModalHost* modal_host_ = nullptr;
};

extern TApplication* Application;

// The text shown when the memory runs out.
extern const char* const OutOfMemoryText;
