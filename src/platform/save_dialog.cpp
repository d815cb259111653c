/*
 * Asks for the file to save to and keeps, for the rest of the run, the folder of the last one
 * chosen. Execute fills in a start folder, has the application's modal layer show the dialog, then
 * completes the name and records its folder.
 */
#include "save_dialog.h"

#include "application.h"

#include <QDir>
#include <QFileInfo>

namespace {

std::string& SaveFolder() {
    static std::string folder;
    return folder;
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
    // With "txt", "/a.b/graph" has its dot at 2 and base at 5, so the folder's dot does not count
    // and ".txt" is added.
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
    // Put back even after a cancel, so an empty InitialDir follows the last save folder next time.
    InitialDir = given_dir;
    if (!chosen || FileName.empty())
        return false;
    FileName = WithDefaultExtension(FileName, DefaultExt);
    RememberSaveFolder(FileName);
    return true;
}
