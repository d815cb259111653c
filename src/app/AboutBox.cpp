// «О программе»: the box of the program's name, version and licences.
#include "AboutBox.h"

#include "Environment.h"
#include "Unit1.h"

#include "about_dialog.h"
#include "application.h"

#include "file_path.h"

#include <filesystem>
#include <fstream>
#include <sstream>

// Gathers the texts of the About box when it is opened: the notice of the Qt libraries depends on
// whether a notice file lies beside the executable, and the dialog is filled with it, the version
// and the licence.
std::string QtNotice(const std::string& program) {
    const std::string summary = "Программа использует библиотеки Qt " + QtLibraryVersion() +
                                " (Qt Core, Qt Gui, Qt Widgets) по лицензии GNU Lesser General "
                                "Public License версии 3 (LGPL-3.0).\n\n";
    // Looked up from the executable's folder, not the current one: "/opt/gc/prog" leads to
    // "/opt/gc/licenses/Qt.txt". A file that cannot be opened selects the notice of the system's
    // libraries.
    std::ifstream shipped(path_from_utf8(program).parent_path() / "licenses" / "Qt.txt");
    if (shipped) {
        std::ostringstream text;
        text << shipped.rdbuf();
        return summary + text.str();
    }
    return summary +
           "The Qt libraries are those of the system (Debian's packages libqt6core6, libqt6gui6 "
           "and libqt6widgets6), used unmodified and loaded by the program at start, so that "
           "another build of the same Qt version replaces them. Their licence is in "
           "/usr/share/common-licenses/LGPL-3, their authors and the licences of their parts in "
           "/usr/share/doc/libqt6core6/copyright; their source is Debian's source package "
           "qt6-base (apt-get source qt6-base).\n";
}

void ShowAboutBox() {
    TAboutDialog box(nullptr);
    box.Title = "О программе";
    box.Name = "Выявление компонент связности на графе";
    // GC_VERSION is joined to the text by the compiler, so it must be defined as a string literal.
    box.Lines = {"Версия " GC_VERSION,
                 "Учебная программа: поиск компонент связности неориентированного графа "
                 "обходом в глубину с явным стеком, шаг за шагом.",
                 "Свободная программа по лицензии MIT."};
    box.Sections = {{"Лицензия (MIT)", LicenceText}, {"Библиотеки Qt", QtNotice(ProgramFile())}};
    box.Execute();
}
