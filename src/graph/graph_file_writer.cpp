#include "graph_file_writer.h"

#include "system_error_text.h"

#include <cerrno>
#include <charconv>
#include <cstdio>

namespace {

std::string failure(const std::string& path, int code) {
    const std::string reason = system_error_text(code, FileAccess::Write);
    return "Не удалось записать файл \"" + path + "\"" + (reason.empty() ? "" : ": " + reason) +
           ".";
}

} // namespace

std::string write_graph_file(const std::string& path, CONNECTIVITY_MATRIX& matrix) {
    errno = 0;
    // Nothing below throws, so the file is closed on every path by the one fclose at the end.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return failure(path, errno);
    const int n = matrix.get_vertex_count();
    char line[32];
    auto put = [&](int first, int second, bool pair) {
        char* end = std::to_chars(line, line + sizeof line, first).ptr;
        if (pair) {
            *end++ = ' ';
            end = std::to_chars(end, line + sizeof line, second).ptr;
        }
        *end++ = '\n';
        return std::fwrite(line, 1, static_cast<std::size_t>(end - line), file) ==
               static_cast<std::size_t>(end - line);
    };
    bool written = put(n, 0, false);
    for (int i = 0; i < n && written; ++i)
        for (int j = i; j < n && written; ++j)
            if (matrix.cell(i, j) != 0)
                written = put(i + 1, j + 1, true);
    const int write_error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        return failure(path, written ? errno : write_error);
    return {};
}
