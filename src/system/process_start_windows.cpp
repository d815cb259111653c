#include "process_start.h"

#include "file_path.h"

#include <cstdio>

#include <windows.h>

#include <shellapi.h>

std::vector<std::string> ProgramArguments(int, char**) {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(utf8_from_path(std::filesystem::path(wide[i])));
    ::LocalFree(wide);
    return arguments;
}

void PrepareStandardOutput() {
    // A write to a pipe whose reader is gone fails with EPIPE here; there is no signal to ignore.
    ::SetConsoleOutputCP(CP_UTF8);
}

void UseParentConsole() {
    // A stream that goes somewhere (a file, a pipe) is left there.
    const bool has_output = ::GetStdHandle(STD_OUTPUT_HANDLE) != nullptr &&
                            ::GetStdHandle(STD_OUTPUT_HANDLE) != INVALID_HANDLE_VALUE;
    if (has_output || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    ::SetConsoleOutputCP(CP_UTF8);
    static_cast<void>(std::freopen("CONOUT$", "w", stdout));
    static_cast<void>(std::freopen("CONOUT$", "w", stderr));
}
