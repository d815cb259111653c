#pragma once

#include "component.h"

#include <string>
#include <vector>

// A part of the About box under a heading of its own: a licence, a notice.
struct TAboutSection {
    std::string Heading;
    std::string Text; // plain text, shown as it is
};

// The modal About box: the program's name, a few lines under it (its version, its rights), and
// sections of plain text that can be read through and copied, one at a time. «Закрыть» closes it.
class TAboutDialog : public TComponent {
public:
    explicit TAboutDialog(TComponent* AOwner) : TComponent(AOwner) {}

    std::string Title;
    std::string Name;
    std::vector<std::string> Lines;
    std::vector<TAboutSection> Sections;

    // Shows the box modally and returns once it is closed.
    void Execute();
};

// The version of the Qt libraries the program runs on ("6.4.2").
std::string QtLibraryVersion();
