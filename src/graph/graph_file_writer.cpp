#include "graph_file_writer.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <system_error>

std::string write_error_reason(int code) {
    switch (static_cast<std::errc>(code)) {
    case std::errc::no_such_file_or_directory:
    case std::errc::not_a_directory:
        return "нет такой папки";
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
        return "нет прав на запись";
    case std::errc::is_a_directory:
        return "это папка, а не файл";
    case std::errc::read_only_file_system:
        return "файловая система только для чтения";
    case std::errc::no_space_on_device:
        return "на диске нет места";
    case std::errc::filename_too_long:
        return "слишком длинное имя файла";
    case std::errc::io_error:
        return "ошибка ввода-вывода";
    default:
        return std::generic_category().message(code);
    }
}

namespace {

std::string failure(const std::string& path, int code) {
    return "Не удалось записать файл \"" + path + "\": " + write_error_reason(code) + ".";
}

} // namespace

std::string write_graph_file(const std::string& path, CONNECTIVITY_MATRIX& matrix) {
    errno = 0;
    // Nothing below throws, so the file is closed on every path by the one fclose at the end.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return failure(path, errno);
    const int n = matrix.get_vertex_count();
    // One line: a number, or two with a space between them, and the newline. Each number is
    // written short of the space and the newline that may follow it, so that no write can pass the
    // end of the line, whatever to_chars returns.
    char line[32];
    static_assert(sizeof line >= 2 * (std::numeric_limits<int>::digits10 + 2) + 2,
                  "a line holds two numbers of any int, a space and a newline");
    auto put = [&](int first, int second, bool pair) {
        char* const last = line + sizeof line - 1;
        char* end = std::to_chars(line, last - 1, first).ptr;
        if (pair) {
            *end++ = ' ';
            end = std::to_chars(end, last, second).ptr;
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
