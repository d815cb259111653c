#pragma once

// «О программе»: the program's name and version, its licence with the licence's text, and the
// notice of the Qt libraries it runs on.

#include <string>

// The text of the program's licence, as LICENSE holds it.
extern const char* const LicenceText;

// The notice of the Qt libraries for the program whose executable is `program`: where the
// libraries ship with the program (the Windows edition), the notice in licenses/Qt.txt beside it,
// which says where their source is and that they may be replaced; else the notice of the system's
// Qt libraries.
std::string QtNotice(const std::string& program);

// Shows the About box.
void ShowAboutBox();
