#pragma once

#include <cstdio>
#include <string>

// File names are UTF-8 everywhere in the program. These hand them to the system, whose own calls
// take them as they are on Linux and as wide (UTF-16) strings on Windows. (file_path.h turns them
// into paths of the standard library.)

// Opens the file `path` as std::fopen does with `mode`.
std::FILE* open_file(const std::string& path, const char* mode);

// The user's home folder ($HOME; %USERPROFILE% on Windows), or empty when the system names none.
std::string home_folder();
