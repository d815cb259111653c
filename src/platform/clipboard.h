#pragma once

#include <string>

// The system's clipboard, as the text a spreadsheet, a web page or an editor puts there.
class TClipboard {
public:
    // The clipboard's plain text, UTF-8; empty when it holds none.
    std::string AsText() const;
};

// The one clipboard of the program.
TClipboard* Clipboard();
