#pragma once

// Inside the platform layer only: Qt's message and exception boxes, each running a nested event
// loop while it is open.

#include <string>

namespace platform_detail {

// A message box with the program's flags (application.h); returns the button pressed.
int ShowMessageBox(const std::string& text, const std::string& caption, int flags);
// The box that shows an exception that escaped a handler, with the error icon.
void ShowExceptionBox(const std::string& message, const std::string& title);

} // namespace platform_detail
