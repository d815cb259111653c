/*
 * Translates the component's properties into a Qt file dialog, runs it modally and writes the
 * choice back. Execute goes through the application's modal host and is false when there is no
 * Application. RunOpenDialog sets the mode, filters, starting place and side bar before exec, and
 * FileName changes only on acceptance.
 */
#include "open_dialog.h"

#include "application.h"
#include "name_filters.h"
#include "qt_side.h"
#include "shared_settings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QList>
#include <QUrl>

bool TOpenDialog::Execute() {
    return Application != nullptr && Application->Modal().ExecuteOpenDialog(*this);
}

namespace platform_detail {

bool RunOpenDialog(TOpenDialog& dialog) {
    const NoSharedSettings no_shared_settings;
    QFileDialog box(ActiveFormWidget());
    box.setWindowTitle(QString::fromStdString(dialog.Title));
    box.setOption(QFileDialog::DontUseNativeDialog, true);
    // A folder chosen to write into may be made there and then.
    box.setOption(QFileDialog::ReadOnly, (dialog.Options & ofPickFolder) == 0);
    box.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.Options & ofPickFolder) {
        box.setFileMode(QFileDialog::Directory);
        box.setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        // Without ofFileMustExist the user may type the name of a file that does not exist yet.
        box.setFileMode((dialog.Options & ofFileMustExist) ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
    }
    box.setSizeGripEnabled((dialog.Options & ofEnableSizing) != 0);
    SetNameFilters(box, dialog.Filter, dialog.FilterIndex);
    if (!dialog.DefaultExt.empty())
        box.setDefaultSuffix(QString::fromStdString(dialog.DefaultExt));
    // FileName wins over InitialDir: "/a/b.txt" opens "/a" with "b.txt" selected, and a relative
    // name is resolved against the current directory.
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
        // A bare "file:" URL is how Qt's side bar names the whole computer.
        places << QUrl(QStringLiteral("file:"));
        box.setSidebarUrls(places);
    }
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return false;
    // Only the first selected path is kept; the check above ensures there is one.
    dialog.FileName = box.selectedFiles().constFirst().toStdString();
    return true;
}

} // namespace platform_detail
