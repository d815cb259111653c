#include "graph_file_writer.h"

#include "atomic_file.h"

#include <charconv>
#include <limits>

void write_graph(AtomicFile& file, int n, const GraphEdgeWalk& walk,
                 const std::function<void(double)>& progress) {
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
        file.text().append(line, static_cast<std::size_t>(end - line));
        file.spill_if_full();
    };
    put(n, 0, false);
    // Row i holds n - i cells of the upper triangle: the share done is the cells passed.
    const double cells = static_cast<double>(n) * (n + 1) / 2;
    walk(
        [&](int i, int j) {
            if (file.ok())
                put(i + 1, j + 1, true);
        },
        [&](int i) {
            if (progress)
                progress((static_cast<double>(i + 1) * n - static_cast<double>(i + 1) * i / 2) /
                         cells);
        });
}

void write_graph(AtomicFile& file, CONNECTIVITY_MATRIX& matrix,
                 const std::function<void(double)>& progress) {
    write_graph(
        file, matrix.get_vertex_count(),
        [&matrix](const GraphEdgeVisitor& line, const GraphRowVisitor& row_done) {
            for_each_matrix_edge(matrix, line, row_done);
        },
        progress);
}

std::string write_graph_file(const std::string& path, CONNECTIVITY_MATRIX& matrix,
                             const std::function<void(double)>& progress) {
    AtomicFile file(path);
    write_graph(file, matrix, progress);
    file.commit();
    return file.message();
}
