/*
 * Builds the icon from every file under the resource folder :/icon, whose subfolders are searched
 * too.
 */
#include "program_icon.h"

#include <QDirIterator>
#include <QIcon>

namespace platform_detail {

QIcon ProgramIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icon"), QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

} // namespace platform_detail
