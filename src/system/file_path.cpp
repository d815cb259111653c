/*
 * Converts through char8_t strings, which std::filesystem::path reads and writes as UTF-8 whatever
 * the system's narrow encoding is.
 */
#include "file_path.h"

std::filesystem::path path_from_utf8(const std::string& name) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

std::string utf8_from_path(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(reinterpret_cast<const char*>(name.data()), name.size());
}
