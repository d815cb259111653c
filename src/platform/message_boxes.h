#pragma once

// Inside the platform layer only: Qt's message and exception boxes, each running a nested event
// loop while it is open.

#include <string>
#include <vector>

namespace platform_detail {

// A message box with the program's flags (application.h); returns the button pressed.
int ShowMessageBox(const std::string& text, const std::string& caption, int flags);
// The box that shows an exception that escaped a handler, with the error icon.
void ShowExceptionBox(const std::string& message, const std::string& title);
// A question with buttons of its own, the last one giving up (application.h: ModalHost::Ask).
int AskInBox(const std::string& text, const std::string& caption,
             const std::vector<std::string>& buttons);

} // namespace platform_detail
