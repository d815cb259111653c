#include "application.h"

#include "character_set.h"
#include "form.h"
#include "open_dialog.h"
#include "save_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <new>

TApplication* Application = nullptr;

const char* const OutOfMemoryText = "Недостаточно памяти для выполнения операции.";

namespace {

QWidget* ActiveFormWidget() {
    return QApplication::activeWindow();
}

// The patterns of a filter entry as Qt's dialog takes them, blank-separated. "*.*" means every file
// there, with or without a dot in its name, which is Qt's "*".
QString QtPatterns(const QString& patterns) {
    QStringList result = patterns.split(';', Qt::SkipEmptyParts);
    for (QString& pattern : result) {
        if (pattern.trimmed() == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    }
    return result.join(' ');
}

// The dialog's filter, "Description|*.txt|...", as Qt's name filters, the one at `index` (from 1)
// chosen.
void SetNameFilters(QFileDialog& box, const std::string& filter, int index) {
    QStringList filters;
    const QStringList parts = QString::fromStdString(filter).split('|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QtPatterns(parts[i + 1]));
    if (filters.isEmpty())
        return;
    box.setNameFilters(filters);
    box.selectNameFilter(filters[std::clamp(index, 1, static_cast<int>(filters.size())) - 1]);
}

// The extension of a name filter's one pattern: "svg" for "Рисунок SVG (*.svg)"; empty for none
// or several.
QString FilterSuffix(const QString& name_filter) {
    const qsizetype open = name_filter.lastIndexOf('(');
    const QString pattern = name_filter.mid(open + 1).chopped(1).trimmed();
    if (!pattern.startsWith(QStringLiteral("*.")) || pattern.contains(' ') || pattern.size() < 3)
        return {};
    return pattern.mid(2);
}

// Asks whether an existing file may be replaced.
bool MayReplace(QWidget* parent, const QString& path) {
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Подтверждение"));
    box.setIcon(QMessageBox::Question);
    box.setText(QStringLiteral("Файл \"%1\" уже существует. Заменить его?").arg(path));
    QPushButton* replace = box.addButton(QStringLiteral("Заменить"), QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == replace;
}

// Qt's own texts (the file dialog, the buttons of the boxes, the context menus of edit lines) in
// Russian like the program's, from Qt's translation where it is installed.
void UseRussianForQtTexts(QObject* owner) {
    auto* translator = new QTranslator(owner);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// Qt's Russian translation leaves the OK button in Latin letters.
void NameOkInRussian(QMessageBox& box) {
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setText(QStringLiteral("ОК"));
}

// The real boxes: Qt's, each running a nested event loop while it is open.
class QtModalHost : public ModalHost {
public:
    int MessageBox(const std::string& text, const std::string& caption, int flags) override {
        QMessageBox box(ActiveFormWidget());
        box.setWindowTitle(QString::fromStdString(caption));
        box.setText(QString::fromStdString(text));
        box.setStandardButtons(QMessageBox::Ok);
        NameOkInRussian(box);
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
        NameOkInRussian(box);
        box.exec();
    }

    bool ExecuteOpenDialog(TOpenDialog& dialog) override {
        QFileDialog box(ActiveFormWidget());
        box.setWindowTitle(QString::fromStdString(dialog.Title));
        box.setOption(QFileDialog::DontUseNativeDialog, true);
        box.setOption(QFileDialog::ReadOnly, true);
        box.setAcceptMode(QFileDialog::AcceptOpen);
        box.setFileMode((dialog.Options & ofFileMustExist) ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        box.setSizeGripEnabled((dialog.Options & ofEnableSizing) != 0);
        SetNameFilters(box, dialog.Filter, dialog.FilterIndex);
        if (!dialog.DefaultExt.empty())
            box.setDefaultSuffix(QString::fromStdString(dialog.DefaultExt));
        if (!dialog.FileName.empty()) {
            const QFileInfo start(QString::fromStdString(dialog.FileName));
            box.setDirectory(start.absolutePath());
            box.selectFile(start.fileName());
        }
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return false;
        dialog.FileName = box.selectedFiles().constFirst().toStdString();
        return true;
    }

    bool ExecuteSaveDialog(TSaveDialog& dialog) override {
        QString chosen = QString::fromStdString(dialog.FileName);
        for (;;) {
            QFileDialog box(ActiveFormWidget());
            box.setWindowTitle(QString::fromStdString(dialog.Title));
            box.setOption(QFileDialog::DontUseNativeDialog, true);
            // The question about replacing a file is asked below, in Russian.
            box.setOption(QFileDialog::DontConfirmOverwrite, true);
            box.setAcceptMode(QFileDialog::AcceptSave);
            box.setFileMode(QFileDialog::AnyFile);
            box.setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
            box.setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
            box.setLabelText(QFileDialog::FileType, QStringLiteral("Тип файла:"));
            box.setLabelText(QFileDialog::Accept, QStringLiteral("Сохранить"));
            box.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
            SetNameFilters(box, dialog.Filter, dialog.FilterIndex);
            if (!dialog.DefaultExt.empty())
                box.setDefaultSuffix(QString::fromStdString(dialog.DefaultExt));
            // A name typed without an extension gets the one of the file type chosen.
            if (const QString suffix = FilterSuffix(box.selectedNameFilter()); !suffix.isEmpty())
                box.setDefaultSuffix(suffix);
            QObject::connect(&box, &QFileDialog::filterSelected, &box, [&box](const QString& f) {
                const QString suffix = FilterSuffix(f);
                if (!suffix.isEmpty())
                    box.setDefaultSuffix(suffix);
            });
            box.setDirectory(QString::fromStdString(dialog.InitialDir));
            if (!chosen.isEmpty())
                box.selectFile(QFileInfo(chosen).fileName());
            if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
                return false;
            chosen = QString::fromStdString(WithDefaultExtension(
                box.selectedFiles().constFirst().toStdString(), dialog.DefaultExt));
            if ((dialog.Options & ofOverwritePrompt) && QFileInfo::exists(chosen) &&
                !MayReplace(ActiveFormWidget(), chosen)) {
                dialog.InitialDir = QFileInfo(chosen).absolutePath().toStdString();
                continue;
            }
            dialog.FileName = chosen.toStdString();
            dialog.FilterIndex =
                static_cast<int>(box.nameFilters().indexOf(box.selectedNameFilter())) + 1;
            return true;
        }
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
    impl_->argv.push_back(nullptr);
    UseUtf8CharacterType();
    impl_->qt = std::make_unique<QApplication>(impl_->argc, impl_->argv.data());
    UseRussianForQtTexts(impl_->qt.get());
    QGuiApplication::setDesktopFileName(QStringLiteral(GC_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    impl_->exe_path = QCoreApplication::applicationFilePath().toStdString();
    title_ = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

TApplication::~TApplication() {
    // The windows go while Qt is still there.
    DestroyComponents();
    impl_->qt.reset();
    if (Application == this)
        Application = nullptr;
}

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

void TApplication::SetModalHost(ModalHost* host) {
    modal_host_ = host;
}

ModalHost& TApplication::Modal() {
    return modal_host_ != nullptr ? *modal_host_ : RealModalHost();
}

TBusyCursor::TBusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TBusyCursor::~TBusyCursor() {
    QApplication::restoreOverrideCursor();
}
