#include "file_name.h"
#include "file_path.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

std::FILE* open_file(const std::string& path, const char* mode) {
    const std::string_view narrow_mode(mode);
    const std::wstring wide_mode(narrow_mode.begin(), narrow_mode.end());
    const std::filesystem::path name = path_from_utf8(path);
    std::FILE* file = ::_wfopen(name.c_str(), wide_mode.c_str());
    // Windows refuses to open a folder as if access were denied; say what it is.
    std::error_code ignored;
    if (file == nullptr && errno == EACCES && std::filesystem::is_directory(name, ignored))
        errno = EISDIR;
    return file;
}

std::string home_folder() {
    const wchar_t* home = ::_wgetenv(L"USERPROFILE");
    return home != nullptr ? utf8_from_path(std::filesystem::path(home)) : "";
}
