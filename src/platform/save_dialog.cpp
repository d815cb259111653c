#include "save_dialog.h"

#include "application.h"
#include "file_name.h"
#include "name_filters.h"
#include "qt_side.h"
#include "shared_settings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

std::string& SaveFolder() {
    static std::string folder;
    return folder;
}

// Asks whether an existing file may be replaced.
bool MayReplace(QWidget* parent, const QString& path) {
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Подтверждение"));
    box.setIcon(QMessageBox::Question);
    // The file's name is shown as it is: a name such as "<b>a.png" is not markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QStringLiteral("Файл \"%1\" уже существует. Заменить его?").arg(path));
    QPushButton* replace = box.addButton(QStringLiteral("Заменить"), QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == replace;
}

// `name` with "." and `extension` added when its last part (after the last '/') has no '.' past
// its first character; unchanged otherwise, and when `extension` is empty.
std::string WithDefaultExtension(const std::string& name, const std::string& extension) {
    if (extension.empty() || name.empty())
        return name;
    const std::size_t slash = name.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.rfind('.');
    // With "txt", "/a.b/graph" has its dot at 2 and base at 5, so the folder's dot does not count
    // and ".txt" is added.
    if (dot != std::string::npos && dot > base)
        return name;
    return name + "." + extension;
}

// The extensions that a filter's pattern gives, the one a name takes first: "svg" for "*.svg",
// "graphml" and "xml" for "*.graphml;*.xml"; none for "*", "*.*" or any other wildcard.
std::vector<std::string> PatternExtensions(const std::string& pattern) {
    std::vector<std::string> extensions;
    for (std::size_t start = 0; start <= pattern.size();) {
        const std::size_t end = std::min(pattern.find(';', start), pattern.size());
        const std::string part = pattern.substr(start, end - start);
        if (part.size() >= 3 && part.compare(0, 2, "*.") == 0 &&
            part.find_first_of("*? ", 2) == std::string::npos)
            extensions.push_back(part.substr(2));
        start = end + 1;
    }
    return extensions;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::string TSaveDialog::WithTypeExtension(const std::string& name, int filter_index) const {
    if (name.empty())
        return name;
    // The patterns are every second part of the filter: "description|pattern|description|...".
    std::vector<std::vector<std::string>> types;
    for (std::size_t start = 0, part = 0; start <= Filter.size(); ++part) {
        const std::size_t bar = std::min(Filter.find('|', start), Filter.size());
        if (part % 2 == 1)
            types.push_back(PatternExtensions(Filter.substr(start, bar - start)));
        start = bar + 1;
    }
    const std::string lower = Lower(name);
    for (const std::vector<std::string>& extensions : types)
        for (const std::string& extension : extensions)
            if (lower.size() > extension.size() + 1 && lower.ends_with("." + Lower(extension)))
                return name;
    const std::size_t index = static_cast<std::size_t>(std::max(filter_index, 1)) - 1;
    if (index < types.size() && !types[index].empty())
        return name + "." + types[index].front();
    return WithDefaultExtension(name, DefaultExt);
}

const std::string& LastSaveFolder() {
    return SaveFolder();
}

void RememberSaveFolder(const std::string& path) {
    SaveFolder() = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}

void ForgetSaveFolder() {
    SaveFolder().clear();
}

std::string TSaveDialog::StartFolder() {
    // The home folder as the rest of the program finds it (Qt's own asks Windows for the profile
    // folder and reads no %USERPROFILE%).
    if (!LastSaveFolder().empty())
        return LastSaveFolder();
    const std::string home = home_folder();
    return home.empty() ? QDir::homePath().toStdString() : home;
}

bool TSaveDialog::Execute() {
    if (Application == nullptr)
        return false;
    const std::string given_dir = InitialDir;
    if (InitialDir.empty())
        InitialDir = StartFolder();
    const bool chosen = Application->Modal().ExecuteSaveDialog(*this);
    InitialDir = given_dir;
    if (!chosen || FileName.empty())
        return false;
    // A host that asked about replacing the file chose the name with its extension already.
    FileName = WithTypeExtension(FileName, FilterIndex);
    RememberSaveFolder(FileName);
    return true;
}

namespace platform_detail {

bool RunSaveDialog(TSaveDialog& dialog) {
    const NoSharedSettings no_shared_settings;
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
        box.setDirectory(QString::fromStdString(dialog.InitialDir));
        if (!chosen.isEmpty())
            box.selectFile(QFileInfo(chosen).fileName());
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return false;
        // The name takes its extension before the question, so that the question is about the
        // file that would be replaced.
        const int type = static_cast<int>(box.nameFilters().indexOf(box.selectedNameFilter())) + 1;
        chosen = QString::fromStdString(
            dialog.WithTypeExtension(box.selectedFiles().constFirst().toStdString(), type));
        if ((dialog.Options & ofOverwritePrompt) && QFileInfo::exists(chosen) &&
            !MayReplace(ActiveFormWidget(), chosen)) {
            dialog.InitialDir = QFileInfo(chosen).absolutePath().toStdString();
            continue;
        }
        dialog.FileName = chosen.toStdString();
        dialog.FilterIndex = type;
        return true;
    }
}

} // namespace platform_detail
