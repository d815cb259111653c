#pragma once

#include <filesystem>
#include <string>

// The path of a UTF-8 file name, and the UTF-8 name of a path: a path made from a plain string
// would take it in the system's narrow code page on Windows, not as UTF-8.
std::filesystem::path path_from_utf8(const std::string& name);
std::string utf8_from_path(const std::filesystem::path& path);
