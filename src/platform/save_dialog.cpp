#include "save_dialog.h"

#include "application.h"
#include "name_filters.h"
#include "qt_side.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

std::string& SaveFolder() {
    static std::string folder;
    return folder;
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

} // namespace

const std::string& LastSaveFolder() {
    return SaveFolder();
}

void RememberSaveFolder(const std::string& path) {
    SaveFolder() = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
}

std::string WithDefaultExtension(const std::string& name, const std::string& extension) {
    if (extension.empty() || name.empty())
        return name;
    const std::size_t slash = name.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > base)
        return name;
    return name + "." + extension;
}

std::string TSaveDialog::StartFolder() {
    return LastSaveFolder().empty() ? QDir::homePath().toStdString() : LastSaveFolder();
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
    FileName = WithDefaultExtension(FileName, DefaultExt);
    RememberSaveFolder(FileName);
    return true;
}

namespace platform_detail {

bool RunSaveDialog(TSaveDialog& dialog) {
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

} // namespace platform_detail
