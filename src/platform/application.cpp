#include "application.h"

#include "character_set.h"
#include "form.h"
#include "open_dialog.h"
#include "save_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>
#include <vector>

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
        } else if (!dialog.InitialDir.empty()) {
            box.setDirectory(QString::fromStdString(dialog.InitialDir));
        }
        if (!dialog.Places.empty()) {
            QList<QUrl> places;
            for (const std::string& place : dialog.Places)
                places << QUrl::fromLocalFile(QString::fromStdString(place));
            places << QUrl(QStringLiteral("file:"));
            box.setSidebarUrls(places);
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

// Qt ends the process when its platform plugin cannot start, most often because there is no display
// to open, after a few lines about plugins and reinstalling. While the application object is made,
// Qt's messages are held back: if it starts, they go on to where they would have gone; if it
// cannot, the user reads one line saying why, and the program ends with 1.
class PlatformStart {
public:
    // `arguments` are those Qt is given: a -platform or -display among them counts as Qt counts it.
    explicit PlatformStart(const std::vector<std::string>& arguments) {
        platform_ = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
        display_ = qEnvironmentVariable("DISPLAY").toStdString();
        if (display_.empty())
            display_ = qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
        for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
            const std::string& option = arguments[i];
            if (option == "-platform" || option == "--platform")
                platform_ = arguments[i + 1];
            else if (option == "-display" || option == "--display")
                display_ = arguments[i + 1];
        }
        previous_ = qInstallMessageHandler(&PlatformStart::Hold);
    }
    ~PlatformStart() {
        qInstallMessageHandler(previous_);
        const std::lock_guard lock(held_mutex_);
        for (const Held& message : held_) {
            const QMessageLogContext context(message.file.c_str(), message.line,
                                             message.function.c_str(), message.category.c_str());
            qt_message_output(message.type, context, message.text);
        }
        held_.clear();
    }
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

private:
    struct Held {
        QtMsgType type;
        std::string file;
        int line;
        std::string function;
        std::string category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtFatalMsg) {
            std::fputs(("graph-components: " + NoDisplayReason() + "\n").c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(1);
        }
        const std::lock_guard lock(held_mutex_);
        held_.push_back({type, context.file != nullptr ? context.file : "", context.line,
                         context.function != nullptr ? context.function : "",
                         context.category != nullptr ? context.category : "", text});
    }

    // Why no window can open, from what the program was told to use.
    static std::string NoDisplayReason() {
        const std::string session = "; окно программы открывается только в графическом сеансе.";
        if (!platform_.empty() && !platform_.starts_with("xcb") &&
            !platform_.starts_with("wayland"))
            return "не удалось запустить платформу Qt «" + platform_ + "»" + session;
        if (display_.empty())
            return "нет дисплея: не заданы переменные DISPLAY и WAYLAND_DISPLAY" + session;
        return "не удалось подключиться к дисплею «" + display_ + "»" + session;
    }

    static inline std::string platform_;
    static inline std::string display_;
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Held> held_;
    // Qt's own threads may write a message while the application object is being made.
    static inline std::mutex held_mutex_;
};

} // namespace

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
    for (std::string& argument : impl_->arguments)
        impl_->argv.push_back(argument.data());
    impl_->argv.push_back(nullptr);
    impl_->argc = static_cast<int>(impl_->arguments.size());
    UseUtf8CharacterType();
    // The program keeps no settings. Qt's file dialog would read and write its history, last
    // folder and side bar in ~/.config/QtProject.conf, a file every Qt program shares; the user's
    // settings are pointed below /dev/null, where no folder can be made, so nothing is read from
    // there or left behind.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    {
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
