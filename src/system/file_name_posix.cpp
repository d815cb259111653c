/*
 * Passes the name's bytes to the C library unchanged and takes the home folder from the
 * environment.
 */
#include "file_name.h"

#include <cstdlib>

std::FILE* open_file(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

std::string home_folder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "";
}
