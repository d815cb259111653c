#include "graph_file_writer.h"

#include "system_error_text.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string failure(const std::string& path, int code) {
    const std::string reason = system_error_text(code, FileAccess::Write);
    return "Не удалось записать файл \"" + path + "\"" + (reason.empty() ? "" : ": " + reason) +
           ".";
}

} // namespace

std::string write_graph_file(const std::string& path, CONNECTIVITY_MATRIX& matrix) {
    // A folder by that name is refused before anything is made beside it.
    struct stat target {};
    const bool target_exists = ::stat(path.c_str(), &target) == 0;
    if (target_exists && S_ISDIR(target.st_mode))
        return failure(path, EISDIR);

    // The graph goes into a new file beside the target, which takes the target's place only once
    // it is complete: a write that fails half-way leaves the old file whole.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failure(path, errno);
    // The new file gets the old one's permissions, or those a new file gets here.
    mode_t mode = 0;
    if (target_exists) {
        mode = target.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int code = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return failure(path, code);
    }
    errno = 0;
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
    int code = written ? 0 : (errno != 0 ? errno : EIO);
    if (written && std::fflush(file) != 0)
        code = errno;
    if (code == 0 && ::fsync(::fileno(file)) != 0)
        code = errno;
    if (std::fclose(file) != 0 && code == 0)
        code = errno;
    if (code == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        code = errno;
    if (code != 0) {
        ::unlink(temporary.c_str());
        return failure(path, code);
    }
    return {};
}
