// A file's whole contents, as bytes: what a test compares against what a program wrote.
#pragma once

#include "file_path.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Empty when the file cannot be read.
inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The file of the UTF-8 name `name`, as the program names its files.
inline std::string ReadAll(const std::string& name) {
    return ReadAll(path_from_utf8(name));
}
inline std::string ReadAll(const char* name) {
    return ReadAll(std::string(name));
}
