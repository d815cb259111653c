/*
 * Puts Qt's application object, its event loop and its modal boxes behind one TApplication. The
 * constructor sets the global pointer and builds the QApplication; forms then register, and Run
 * shows the main one and enters the loop. Dispatch turns an exception that escapes a handler into
 * a box. Boxes go through Modal(), so a host given to SetModalHost takes the place of the Qt one.
 */
#include "application.h"

#include "character_set.h"
#include "form.h"
#include "open_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <new>

TApplication* Application = nullptr;

const char* const OutOfMemoryText = "Недостаточно памяти для выполнения операции.";

namespace {

// Null when no window of the program is active; the box then opens without a parent.
QWidget* ActiveFormWidget() {
    return QApplication::activeWindow();
}

// The real boxes: Qt's, each running a nested event loop while it is open.
class QtModalHost : public ModalHost {
public:
    int MessageBox(const std::string& text, const std::string& caption, int flags) override {
        QMessageBox box(ActiveFormWidget());
        box.setWindowTitle(QString::fromStdString(caption));
        box.setText(QString::fromStdString(text));
        box.setStandardButtons(QMessageBox::Ok);
        // The error flag is tested first, so 0x10 | 0x40 shows the critical icon.
        if (flags & MB_ICONERROR)
            box.setIcon(QMessageBox::Critical);
        else if (flags & MB_ICONINFORMATION)
            box.setIcon(QMessageBox::Information);
        box.exec();
        return IDOK;
    }

    void ShowException(const std::string& message, const std::string& title) override {
        QMessageBox box(ActiveFormWidget());
        box.setWindowTitle(QString::fromStdString(title));
        box.setText(QString::fromStdString(message));
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }

    bool ExecuteOpenDialog(TOpenDialog& dialog) override {
        QFileDialog box(ActiveFormWidget());
        box.setWindowTitle(QString::fromStdString(dialog.Title));
        // Set ahead of the other properties, because it decides which kind of dialog they are
        // applied to.
        box.setOption(QFileDialog::DontUseNativeDialog, true);
        box.setOption(QFileDialog::ReadOnly, true);
        box.setAcceptMode(QFileDialog::AcceptOpen);
        box.setFileMode((dialog.Options & ofFileMustExist) ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        box.setSizeGripEnabled((dialog.Options & ofEnableSizing) != 0);
        QStringList filters;
        // The filter holds pairs of name and masks split by '|'. "Text|*.txt;*.log" becomes "Text
        // (*.txt *.log)", since Qt separates masks with spaces; a last part without a partner is
        // dropped.
        const QStringList parts = QString::fromStdString(dialog.Filter).split('|');
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
            filters << QStringLiteral("%1 (%2)").arg(parts[i],
                                                     QString(parts[i + 1]).replace(';', ' '));
        if (!filters.isEmpty()) {
            box.setNameFilters(filters);
            // FilterIndex counts from 1. With two filters, 0 becomes 1 and 5 becomes 2; the check
            // for an empty list above keeps the clamp's range valid.
            const int index = std::clamp(dialog.FilterIndex, 1, static_cast<int>(filters.size()));
            box.selectNameFilter(filters[index - 1]);
        }
        if (!dialog.DefaultExt.empty())
            box.setDefaultSuffix(QString::fromStdString(dialog.DefaultExt));
        if (!dialog.FileName.empty()) {
            const QFileInfo start(QString::fromStdString(dialog.FileName));
            box.setDirectory(start.absolutePath());
            box.selectFile(start.fileName());
        }
        // On cancel the dialog's FileName keeps its old value.
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return false;
        dialog.FileName = box.selectedFiles().constFirst().toStdString();
        return true;
    }
};

// The program's one icon, at every size it is drawn in, from the resources.
QIcon ProgramIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icon"), QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

QtModalHost& RealModalHost() {
    static QtModalHost host;
    return host;
}

} // namespace

// QApplication keeps references to argc and the argv array, so both must live as long as it does.
// Being declared last, qt is also destroyed first.
struct TApplication::Impl {
    int argc = 1;
    std::vector<char*> argv;
    std::string exe_path;
    std::unique_ptr<QApplication> qt;
};

TApplication::TApplication(int argc, char** argv)
    : TComponent(nullptr), impl_(std::make_unique<Impl>()) {
    Application = this;
    // The program takes no arguments of its own; Qt gets only the program's name.
    static char fallback_name[] = "graph-components";
    impl_->argv.push_back(argc > 0 && argv != nullptr ? argv[0] : fallback_name);
    // An argument array ends with a null pointer, which argc does not count.
    impl_->argv.push_back(nullptr);
    UseUtf8CharacterType();
    impl_->qt = std::make_unique<QApplication>(impl_->argc, impl_->argv.data());
    QGuiApplication::setDesktopFileName(QStringLiteral(GC_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    // Qt knows the file path only once the application object exists, so this comes after it is
    // built.
    impl_->exe_path = QCoreApplication::applicationFilePath().toStdString();
    title_ = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

// The base destructor destroys components too, but it runs only after impl_, and QApplication with
// it, is gone.
TApplication::~TApplication() {
    // The windows go while Qt is still there.
    DestroyComponents();
    impl_->qt.reset();
    if (Application == this)
        Application = nullptr;
}

// Later forms leave the main one alone, unless FormDestroyed has cleared it; then the next to
// register takes its place.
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

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs a nested event loop that polls `done` about every millisecond, so other handlers can run
// before this returns. The condition is tested before the clock: if it comes true by the tick that
// passes the deadline, the result is still true.
bool TApplication::WaitUntil(const std::function<bool()>& done, int timeout_ms) {
    if (done())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    bool result = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            result = true;
            loop.quit();
        } else if (clock.elapsed() >= timeout_ms) {
            loop.quit();
        }
    });
    poll.start(1);
    loop.exec();
    return result;
}

// Catch clauses are tried in order, so EAbort has to stand before the general ones to stay silent.
// An empty handler throws std::bad_function_call and ends in the box as well.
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
    std::string message;
    if (const auto* own = dynamic_cast<const Exception*>(&e))
        message = own->Message();
    else if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr)
        message = OutOfMemoryText;
    else
        message = e.what();
    try {
        Modal().ShowException(message, title_);
    } catch (...) {
        // The box itself failed (no memory left for it): there is nothing more to show.
    }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    return Modal().MessageBox(text, caption, flags);
}

std::string TApplication::ExeName() const {
    return impl_->exe_path;
}

// The host is not owned: it must outlive its use here, or be replaced with null first.
void TApplication::SetModalHost(ModalHost* host) {
    modal_host_ = host;
}

ModalHost& TApplication::Modal() {
    return modal_host_ != nullptr ? *modal_host_ : RealModalHost();
}

// Qt keeps override cursors on a stack, so nested objects of this type work: the earlier cursor
// returns when the outermost one ends.
TBusyCursor::TBusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TBusyCursor::~TBusyCursor() {
    QApplication::restoreOverrideCursor();
}
