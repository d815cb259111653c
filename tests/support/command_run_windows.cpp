#include "command_run.h"

#include "file_path.h"
#include "file_text.h"

#include <windows.h>

namespace {

// One argument as the C runtime's parser reads it back: in quotes where it holds a space, a tab or
// a quote, with the backslashes before a quote doubled.
std::wstring Quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// A file the child writes its stream into, made new (or emptied) and inherited.
HANDLE Output(const std::filesystem::path& file) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A stream the child wrote in text mode, read back as text: Windows ends its lines with CR LF.
std::string ReadText(const std::filesystem::path& file) {
    std::string text = ReadAll(file);
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lines += text[i];
    return lines;
}

} // namespace

bool CommandRun::exited() const {
    return status != -1;
}

int CommandRun::code() const {
    return status;
}

CommandRun RunCommand(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& folder, const char* stdout_to) {
    const std::filesystem::path out = stdout_to ? path_from_utf8(stdout_to) : folder / "stdout";
    const std::filesystem::path err = folder / "stderr";
    const std::wstring name = path_from_utf8(program).wstring();
    std::wstring line = Quoted(name);
    for (const std::string& arg : args)
        line += L" " + Quoted(path_from_utf8(arg).wstring());

    CommandRun run;
    const HANDLE out_file = Output(out);
    const HANDLE err_file = Output(err);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = out_file;
    start.hStdError = err_file;
    PROCESS_INFORMATION process{};
    const bool started = out_file != INVALID_HANDLE_VALUE && err_file != INVALID_HANDLE_VALUE &&
                         ::CreateProcessW(name.c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                          nullptr, nullptr, &start, &process);
    for (const HANDLE file : {out_file, err_file})
        if (file != INVALID_HANDLE_VALUE)
            ::CloseHandle(file);
    if (!started)
        return run;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (::GetExitCodeProcess(process.hProcess, &code))
        run.status = static_cast<int>(code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    if (!stdout_to)
        run.out = ReadText(out);
    run.err = ReadText(err);
    return run;
}
