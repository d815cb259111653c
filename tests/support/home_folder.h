// The user's home folder, as the program finds it (home_folder() in file_name.h), set for a test.
#pragma once

#include <string>

// Makes `folder` (UTF-8) the user's home folder for the process from now on: $HOME, on Windows
// %USERPROFILE%.
void SetHomeFolder(const std::string& folder);
