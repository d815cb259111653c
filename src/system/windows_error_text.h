#pragma once

#include "system_error_text.h"

#include <string>

// Why Windows refused, from its error code (GetLastError), as a short Russian phrase like those of
// system_error_text; empty for 0. A code the program has no phrase for is named by its number.
std::string windows_error_text(unsigned long code, FileAccess access);
