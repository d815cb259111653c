/*
 * Wraps Qt's application object: it starts Qt, runs the event loop and brings errors and questions
 * to the user. Boxes are reached through Modal(), which picks the host given to SetModalHost or,
 * without one, the host that opens real Qt boxes. An exception that leaves a handler run by
 * Dispatch ends there and, unless it is EAbort, is shown through the same host. A form has to be
 * registered before Run, which shows the main form and then enters the loop.
 */
#include "application.h"

#include "character_set.h"
#include "form.h"
#include "message_boxes.h"
#include "platform_start.h"
#include "program_icon.h"
#include "qt_side.h"
#include "qt_translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>

#include <new>
#include <string>
#include <vector>

using namespace platform_detail;

// Set by the TApplication constructor and cleared by the destructor, but only if it still points
// to the object being destroyed.
TApplication* Application = nullptr;

const char* const OutOfMemoryText = "Недостаточно памяти для выполнения операции.";

namespace {

// The real boxes: Qt's, each running a nested event loop while it is open.
class QtModalHost : public ModalHost {
public:
    int MessageBox(const std::string& text, const std::string& caption, int flags) override {
        return ShowMessageBox(text, caption, flags);
    }
    void ShowException(const std::string& message, const std::string& title) override {
        ShowExceptionBox(message, title);
    }
    bool ExecuteOpenDialog(TOpenDialog& dialog) override { return RunOpenDialog(dialog); }
    bool ExecuteSaveDialog(TSaveDialog& dialog) override { return RunSaveDialog(dialog); }
    int Ask(const std::string& text, const std::string& caption,
            const std::vector<std::string>& buttons) override {
        return AskInBox(text, caption, buttons);
    }
    bool ExecuteNumbersDialog(TNumbersDialog& dialog) override { return RunNumbersDialog(dialog); }
    bool ExecuteWorksheetDialog(TWorksheetDialog& dialog) override {
        return RunWorksheetDialog(dialog);
    }
    bool ExecutePrintDialog(TPrintDialog& dialog) override { return RunPrintDialog(dialog); }
    void ExecuteAboutDialog(TAboutDialog& dialog) override { RunAboutDialog(dialog); }
};

QtModalHost& RealModalHost() {
    static QtModalHost host;
    return host;
}

} // namespace

// A host that does not override this shows nothing and answers with the last button: 2 for three
// buttons, -1 for an empty list.
int ModalHost::Ask(const std::string&, const std::string&,
                   const std::vector<std::string>& buttons) {
    return static_cast<int>(buttons.size()) - 1;
}

// The default shows nothing, leaves the dialog untouched and answers false; the worksheet and
// print dialogs below do the same.
bool ModalHost::ExecuteNumbersDialog(TNumbersDialog&) {
    return false;
}

bool ModalHost::ExecuteWorksheetDialog(TWorksheetDialog&) {
    return false;
}

bool ModalHost::ExecutePrintDialog(TPrintDialog&) {
    return false;
}
void ModalHost::ExecuteAboutDialog(TAboutDialog&) {}

// argv points into the strings of arguments, and Qt refers to argc and argv, so qt is declared
// last: members are destroyed in reverse order.
struct TApplication::Impl {
    int argc = 1;
    std::vector<std::string> arguments;
    std::vector<char*> argv;
    std::string exe_path;
    std::unique_ptr<QApplication> qt;
};

TApplication::TApplication(int argc, char** argv)
    : TComponent(nullptr), impl_(std::make_unique<Impl>()) {
    Application = this;
    // Qt keeps the arguments it is given for as long as it lives, and takes out its own options.
    if (argc > 0 && argv != nullptr)
        impl_->arguments.assign(argv, argv + argc);
    else
        impl_->arguments.emplace_back("graph-components");
    // The pointers are taken only once the list is complete, since a growing vector may move its
    // strings and leave them dangling.
    for (std::string& argument : impl_->arguments)
        impl_->argv.push_back(argument.data());
    // The closing null is part of argv but not of argc, which is counted from arguments.
    impl_->argv.push_back(nullptr);
    impl_->argc = static_cast<int>(impl_->arguments.size());
    UseUtf8CharacterType();
    {
        // Lives just for the construction of QApplication; the block ends it before anything else
        // is set up.
        PlatformStart start(impl_->arguments);
        impl_->qt = std::make_unique<QApplication>(impl_->argc, impl_->argv.data());
    }
    UseRussianForQtTexts(impl_->qt.get());
    QGuiApplication::setDesktopFileName(QStringLiteral(GC_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    impl_->exe_path = QCoreApplication::applicationFilePath().toStdString();
    title_ = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

TApplication::~TApplication() {
    // The windows go while Qt is still there.
    DestroyComponents();
    // Qt goes before the global pointer is cleared, so code that runs during its shutdown can
    // still reach Application.
    impl_->qt.reset();
    if (Application == this)
        Application = nullptr;
}

// The first form registered becomes the main one and later ones change nothing, unless the main
// form has been destroyed meanwhile.
void TApplication::RegisterForm(TForm* form) {
    if (main_form_ == nullptr)
        main_form_ = form;
}

void TApplication::FormDestroyed(TForm* form) {
    if (main_form_ == form)
        main_form_ = nullptr;
}

void TApplication::Run() {
    if (main_form_ == nullptr)
        return;
    main_form_->Show();
    QApplication::exec();
}

void TApplication::Terminate() {
    QCoreApplication::quit();
}

// Handles what is already pending and returns without waiting. Handlers may therefore run inside
// the caller, before its next statement.
void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Keeps exceptions from passing into Qt's event loop. EAbort is caught first, so that no broader
// clause turns it into a box.
void TApplication::Dispatch(const TNotifyEvent& handler, TObject* sender) {
    try {
        handler(sender);
    } catch (const EAbort&) {
        // Given up on purpose: nothing to tell.
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(Exception(""));
    }
}

void TApplication::ShowException(const std::exception& e) {
    // An Exception supplies its own Message(), a failed allocation gets the readable text above in
    // place of the library's wording, and others show what().
    std::string message;
    if (const auto* own = dynamic_cast<const Exception*>(&e))
        message = own->Message();
    else if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr)
        message = OutOfMemoryText;
    else
        message = e.what();
    // This runs inside the catch clauses of Dispatch, so an exception thrown by the box would
    // otherwise escape from there.
    try {
        Modal().ShowException(message, title_);
    } catch (...) {
        // The box itself failed (no memory left for it): there is nothing more to show.
    }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    return Modal().MessageBox(text, caption, flags);
}

int TApplication::Ask(const std::string& text, const std::string& caption,
                      const std::vector<std::string>& buttons) {
    return Modal().Ask(text, caption, buttons);
}

std::string TApplication::ExeName() const {
    return impl_->exe_path;
}

// Null brings back the Qt boxes. Modal() looks the host up on every call, so a change applies from
// the next box on.
void TApplication::SetModalHost(ModalHost* host) {
    modal_host_ = host;
}

ModalHost& TApplication::Modal() {
    return modal_host_ != nullptr ? *modal_host_ : RealModalHost();
}
