#pragma once

#include <string>
#include <vector>

// A message box of the program as it stands on the screen: read from the open box itself.
struct TMessageBoxView {
    std::string Text; // as the box shows it

    std::string Caption;
    int Icon = 0; // MB_ICONERROR, MB_ICONINFORMATION or 0
};

// The message boxes open now, found among the program's windows; the one on top comes last.
std::vector<TMessageBoxView> OpenMessageBoxes();
// Closes the message box on top, as a click on its button would; false when none is open.
bool CloseTopMessageBox();
