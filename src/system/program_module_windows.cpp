#include "program_module.h"

#include "file_path.h"
#include "windows_error_text.h"

#include <windows.h>

#include <filesystem>
#include <vector>

std::string program_file() {
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        // A name that does not fit is cut and the returned length equals the buffer's size, so
        // only a shorter length proves the name whole; otherwise the buffer doubles, 260 to 520 to
        // 1040, and the call is repeated.
        if (length < name.size())
            return utf8_from_path(std::filesystem::path(std::wstring(name.data(), length)));
        name.resize(name.size() * 2);
    }
}

void* load_module_function(const std::string& path, const char* symbol, std::string& problem) {
    HMODULE module = LoadLibraryW(path_from_utf8(path).c_str());
    FARPROC function = module != nullptr ? GetProcAddress(module, symbol) : nullptr;
    // Either call may have failed; the error code is read at once, before another system call can
    // replace it.
    if (function == nullptr)
        problem = windows_error_text(GetLastError(), FileAccess::Read);
    return reinterpret_cast<void*>(function);
}
