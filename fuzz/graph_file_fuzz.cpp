// Fuzzing the graph file reader: any bytes must be read without a fault, the same way every time
// and however the text is split, and with the result of a plain second reading written in another
// way (split into words first, each word converted with std::from_chars).

#include "graph_file.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "graph_file_fuzz: %s\n", what);
        std::abort();
    }
}

std::vector<std::pair<int, int>> edges_of(const GraphFileContents& contents) {
    std::vector<std::pair<int, int>> edges;
    for (const EDGE& e : contents.edges->stored()) {
        edges.emplace_back(e.u, e.v);
    }
    return edges;
}

bool same(const GraphFileContents& a, const GraphFileContents& b) {
    return a.vertex_count == b.vertex_count && edges_of(a) == edges_of(b) &&
           a.problem.kind == b.problem.kind && a.problem.line == b.problem.line &&
           a.problem.column == b.problem.column && a.problem.text == b.problem.text;
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The line and the column, in characters, of the byte at `offset`.
std::pair<std::int64_t, std::int64_t> place_of(std::string_view text, std::size_t offset) {
    std::int64_t line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (text[i] == '\n' || (text[i] == '\r' && !crlf)) {
            ++line;
            line_start = i + 1;
        }
    }
    std::int64_t column = 1;
    for (std::size_t i = line_start; i < offset; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

struct Expected {
    GraphFileError kind = GraphFileError::None;
    std::int64_t line = 0;
    std::int64_t column = 0;
    int vertex_count = 0;
    std::vector<std::pair<int, int>> edges;
};

Expected read_plainly(std::string_view text) {
    Expected expected;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<std::pair<std::string_view, std::size_t>> words; // a word and where it begins
    std::size_t i = 0;
    while (i < text.size()) {
        if (is_space(text[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && !is_space(text[i])) {
            ++i;
        }
        words.emplace_back(text.substr(begin, i - begin), begin);
    }
    if (words.empty()) {
        expected.kind = GraphFileError::NoVertexCount;
        return expected;
    }

    std::vector<int> numbers;
    for (const auto& [word, begin] : words) {
        std::string_view digits = word;
        bool negative = false;
        if (digits[0] == '+' || digits[0] == '-') {
            negative = digits[0] == '-';
            digits.remove_prefix(1);
        }
        const bool all_digits =
            !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
        GraphFileError kind = GraphFileError::None;
        std::uint64_t magnitude = 0;
        if (!all_digits) {
            kind = numbers.empty() ? GraphFileError::VertexCountNotInteger
                                   : GraphFileError::NotAnInteger;
        } else {
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
            if (error != std::errc() || magnitude > (negative ? 2147483648u : 2147483647u)) {
                if (numbers.empty()) {
                    kind = GraphFileError::OutOfRange;
                } else {
                    // Inside a pair it names no vertex, as 0 does.
                    numbers.push_back(0);
                    continue;
                }
            }
        }
        const std::int64_t value =
            negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
        if (kind == GraphFileError::None && numbers.empty() && value < 0) {
            kind = GraphFileError::NegativeVertexCount;
        }
        if (kind != GraphFileError::None) {
            expected.kind = kind;
            // The byte order mark has no width: the column counts from after it.
            std::tie(expected.line, expected.column) = place_of(text, begin);
            return expected;
        }
        numbers.push_back(static_cast<int>(value));
    }

    const int n = numbers[0];
    expected.vertex_count = n;
    for (std::size_t k = 1; k + 1 < numbers.size(); k += 2) {
        const int a = numbers[k];
        const int b = numbers[k + 1];
        // A pair repeated in the file is kept the first time only.
        if (a >= 1 && a <= n && b >= 1 && b <= n &&
            std::find(expected.edges.begin(), expected.edges.end(), std::pair(a - 1, b - 1)) ==
                expected.edges.end()) {
            expected.edges.emplace_back(a - 1, b - 1);
        }
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GraphFileContents contents = read_graph_text(text);

    // What the result promises to whoever builds the graph from it.
    if (contents.ok()) {
        check(contents.vertex_count >= 0, "a negative vertex count was accepted");
        check(contents.edges->get_vertex_count() == contents.vertex_count,
              "the edge list has another vertex count");
        for (const auto& [u, v] : edges_of(contents)) {
            check(u >= 0 && u < contents.vertex_count && v >= 0 && v < contents.vertex_count,
                  "an edge outside 0..N-1");
        }
    } else {
        check(contents.vertex_count == 0 && contents.edges->get_edge_count() == 0,
              "a refused file has edges");
        check(contents.problem.kind != GraphFileError::CannotOpen &&
                  contents.problem.kind != GraphFileError::CannotRead,
              "a text cannot fail to be opened");
        const bool placed = contents.problem.kind != GraphFileError::NoVertexCount;
        check(placed == (contents.problem.line >= 1 && contents.problem.column >= 1),
              "a problem without its place, or a place without a word");
        check(contents.problem.text.size() <= 4 * GraphTextReader::shown_bytes + 3,
              "the shown word is too long");
        check(!graph_file_message("graph.txt", contents.problem).empty(), "an empty message");
    }

    // The same every time, and however the text is split.
    check(same(read_graph_text(text), contents), "a second reading differs");
    const std::size_t piece = size == 0 ? 1 : 1 + data[0] % 13;
    GraphTextReader reader;
    for (std::size_t at = 0; at < size; at += piece) {
        reader.read(text.substr(at, piece));
    }
    check(same(reader.finish(), contents), "a reading in pieces differs");

    // The same as a plain reading.
    const Expected expected = read_plainly(text);
    check(contents.problem.kind == expected.kind, "another kind of problem than expected");
    if (expected.kind == GraphFileError::None) {
        check(contents.vertex_count == expected.vertex_count, "another vertex count");
        check(edges_of(contents) == expected.edges, "other edges");
    } else if (expected.kind != GraphFileError::NoVertexCount) {
        check(contents.problem.line == expected.line, "another line");
        check(contents.problem.column == expected.column, "another column");
    }
    return 0;
}
