// Fuzzing the graph readers. Ours: any bytes must be read without a fault, the same way every time
// and however the text is split, and with the result of a plain second reading written in another
// way (split into words first, each word converted with std::from_chars). Every format, the one
// the content chooses and each reader directly: a result keeps what it promises, and the reader
// fed in pieces reads as the whole text.

#include "graph_file.h"
#include "graph_formats.h"
#include "utf8_text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Runs the graph readers on one input and stops the process at the first broken expectation. The
// entry point at the end reads the text whole, tests the result's invariants, reads it again whole
// and in pieces, and compares it with read_plainly, which does its own splitting and conversion.
// The same bytes then go through the readers of the other formats, with the file name and the
// piece size drawn from the input. The helpers keep no state between calls and report failures
// through check, so an input that fails can be replayed alone.
void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "graph_file_fuzz: %s\n", what);
        // An abort, unlike assert, also works in builds with NDEBUG, and the fuzzer keeps the
        // input that caused it.
        std::abort();
    }
}

// Keeps the stored order and the direction of each edge, so comparing two of these lists also
// tells (0,1) from (1,0) and notices a changed order.
std::vector<std::pair<int, int>> edges_of(const GraphFileContents& contents) {
    std::vector<std::pair<int, int>> edges;
    for (const EDGE& e : contents.edges->stored()) {
        edges.emplace_back(e.u, e.v);
    }
    return edges;
}

// The problem is compared with its place and its shown word, so refused texts must agree as
// closely as accepted ones.
bool same(const GraphFileContents& a, const GraphFileContents& b) {
    return a.vertex_count == b.vertex_count && edges_of(a) == edges_of(b) &&
           a.problem.kind == b.problem.kind && a.problem.line == b.problem.line &&
           a.problem.column == b.problem.column && a.problem.text == b.problem.text;
}

// Written out instead of calling std::isspace, which depends on the locale and is undefined for a
// negative char, as bytes from 0x80 up are where char is signed.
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
        // UTF-8 continuation bytes have the form 10xxxxxx and add no column. In "é x" the x is at
        // byte 3 but in column 3, since the two bytes of é count once.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// The defaults matter: on a problem read_plainly returns before filling the count or the edges,
// and for a text without words the line and column stay 0.
struct Expected {
    GraphFileError kind = GraphFileError::None;
    std::int64_t line = 0;
    std::int64_t column = 0;
    int vertex_count = 0;
    std::vector<std::pair<int, int>> edges;
};

// Splits the whole text first, then converts the words in order and stops at the first bad one. "3
// 1 2 2 1" gives three vertices and the edges (0,1) and (1,0).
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
    // An empty text, or one of white space only, has no word to point at, so no place is set and
    // the caller compares none.
    if (words.empty()) {
        expected.kind = GraphFileError::NoVertexCount;
        return expected;
    }

    std::vector<int> numbers;
    for (const auto& [word, begin] : words) {
        std::string_view digits = word;
        bool negative = false;
        // Words are not empty, so digits[0] exists. A lone sign leaves nothing behind and "+-5"
        // leaves "-5"; both then fail the digits test.
        if (digits[0] == '+' || digits[0] == '-') {
            negative = digits[0] == '-';
            digits.remove_prefix(1);
        }
        // The whole word must be digits, because from_chars stops quietly at the first other
        // character and would read "12a" as 12.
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
            // The negative side reaches one further: -2147483648 fits an int, 2147483648 does not.
            // The error covers magnitudes that do not fit even 64 bits.
            if (error != std::errc() || magnitude > (negative ? 2147483648u : 2147483647u)) {
                // An empty list of numbers means that this word is the vertex count, where an
                // overflow is a problem of its own whatever the sign.
                if (numbers.empty()) {
                    kind = GraphFileError::OutOfRange;
                } else {
                    // Inside a pair it names no vertex, as 0 does.
                    numbers.push_back(0);
                    // The zero holds the word's place so that later pairs stay aligned: "3
                    // 9999999999 2 1 2" drops the first pair and still reads the edge from 1 to 2.
                    continue;
                }
            }
        }
        // Widened to 64 bits before the sign is applied, since 2147483648 cannot be held in an int
        // to be negated.
        const std::int64_t value =
            negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
        // The value is tested, not the sign, so "-0" is accepted as a graph of no vertices while
        // "-1" is refused.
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
    // A last number without a partner is ignored: in "3 1 2 3" the loop takes 1 and 2, then stops
    // at k = 3 because k + 1 is the size.
    for (std::size_t k = 1; k + 1 < numbers.size(); k += 2) {
        // The file counts vertices from 1 and the edges from 0. A pair with an end outside 1..n is
        // dropped without a problem. Only the same pair in the same direction is a repeat, so "1
        // 2" and "2 1" both stay, as does the loop "2 2".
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

// What every reader's result promises to whoever builds the graph and shows its names.
void check_read(const GraphRead& read) {
    // Even a refused result must carry an edge list, an empty one, because it is dereferenced here
    // without a test for null.
    if (!read.ok()) {
        check(read.vertex_count == 0 && read.edges->get_edge_count() == 0 && read.names.empty() &&
                  read.notes.empty(),
              "a refused text hands out a graph");
        check(is_utf8(read.problem.message), "a message that is not UTF-8");
        return;
    }
    const int n = read.vertex_count;
    check(n >= 0 && read.edges->get_vertex_count() == n, "the edge list has another vertex count");
    std::unordered_set<std::uint64_t> pairs;
    for (const EDGE& e : read.edges->stored()) {
        check(e.u >= 0 && e.u < n && e.v >= 0 && e.v < n, "an edge outside 0..N-1");
        // The smaller end goes to the upper 32 bits, so (1,3) and (3,1) give the same key. The
        // range check above comes first, which keeps negative ends out of the unsigned casts.
        const auto low = static_cast<std::uint64_t>(std::min(e.u, e.v));
        const auto high = static_cast<std::uint64_t>(std::max(e.u, e.v));
        // Our own format is exempt because it keeps both directions of a pair, as read_plainly
        // does.
        check(pairs.insert(low << 32 | high).second || read.format == GraphFormat::Ours,
              "an unordered pair given twice");
    }
    // Returns before the checks on names and on MaxVertices, which therefore bind the other
    // formats only.
    if (read.format == GraphFormat::Ours) {
        check(read.names.empty(), "ours with names");
        return;
    }
    check(n <= MaxVertices, "more vertices than the limit");
    check(read.names.empty() || read.names.size() == static_cast<std::size_t>(n),
          "not one name a vertex");
    // A repeated name collapses in the set, which makes it smaller than the list.
    const std::unordered_set<std::string> distinct(read.names.begin(), read.names.end());
    check(distinct.size() == read.names.size(), "two vertices with one name");
    for (const std::string& name : read.names)
        check(!name.empty() && is_utf8(name), "an empty name or one that is not UTF-8");
    for (const std::string& note : read.notes)
        check(is_utf8(note), "a note that is not UTF-8");
}

// The edge counts are compared before the loop, so that one index is valid in both lists.
bool same_read(const GraphRead& a, const GraphRead& b) {
    if (a.format != b.format || a.vertex_count != b.vertex_count || a.names != b.names ||
        a.notes != b.notes || a.problem.message != b.problem.message ||
        a.edges->get_edge_count() != b.edges->get_edge_count())
        return false;
    for (int i = 0; i < a.edges->get_edge_count(); ++i)
        if (!(a.edges->stored()[static_cast<std::size_t>(i)] ==
              b.edges->stored()[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

// The one byte chosen by the caller settles both the file name and the piece size: 8 gives
// "g.graphml" (8 % 6 = 2) and pieces of 9 bytes.
void check_every_format(std::string_view text, std::uint8_t choice) {
    constexpr const char* Names[] = {"g.txt", "g.csv", "g.graphml", "g.dot", "g.tgf", ""};
    const std::string name = Names[choice % std::size(Names)];
    const GraphRead chosen = read_graph_any(text, name);
    check_read(chosen);
    check(chosen.format == detect_format(text, name), "read in another format than detected");
    // Each reader is forced onto the text whatever it looks like, so that it also meets input the
    // detection would have sent elsewhere.
    for (const GraphFormat format : {GraphFormat::Table, GraphFormat::EdgeList, GraphFormat::Tgf,
                                     GraphFormat::GraphMl, GraphFormat::Dot}) {
        const GraphRead read = read_graph_as(format, text, name);
        check_read(read);
        // Only a successful reading has to carry the requested format.
        check(read.format == format || !read.ok(), "read as another format");
    }
    check_read(read_pasted_table(text));

    // Between 1 and 97 bytes; the added 1 keeps the loop below moving. The substr call shortens
    // the last piece to what is left.
    const std::size_t piece = 1 + choice % 97;
    GraphReader reader(name, text.size());
    for (std::size_t at = 0; at < text.size(); at += piece)
        reader.read(text.substr(at, piece));
    check(same_read(reader.finish(), chosen), "the reader in pieces reads otherwise");
}

} // namespace

// Called by the fuzzer once for each input. The data is only viewed, not copied, and an empty
// input is valid, which is why reads of data[0] and data[size - 1] are guarded by the size.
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
        // The text comes from memory, so the kinds that belong to opening and reading a file must
        // not appear.
        check(contents.problem.kind != GraphFileError::CannotOpen &&
                  contents.problem.kind != GraphFileError::CannotRead,
              "a text cannot fail to be opened");
        // Tested in both directions: a missing vertex count must have no place, and any other
        // problem must have a line and a column of at least 1.
        const bool placed = contents.problem.kind != GraphFileError::NoVertexCount;
        check(placed == (contents.problem.line >= 1 && contents.problem.column >= 1),
              "a problem without its place, or a place without a word");
        check(contents.problem.text.size() <= 4 * GraphTextReader::shown_bytes + 3,
              "the shown word is too long");
        check(!graph_file_message("graph.txt", contents.problem).empty(), "an empty message");
    }

    // The same every time, and however the text is split.
    check(same(read_graph_text(text), contents), "a second reading differs");
    // Pieces of 1 to 13 bytes, short enough to cut words, CR LF pairs and UTF-8 characters in two.
    // A first byte of '3' (51) gives 1 + 51 % 13 = 13.
    const std::size_t piece = size == 0 ? 1 : 1 + data[0] % 13;
    GraphTextReader reader;
    for (std::size_t at = 0; at < size; at += piece) {
        reader.read(text.substr(at, piece));
    }
    check(same(reader.finish(), contents), "a reading in pieces differs");

    // The same as a plain reading.
    const Expected expected = read_plainly(text);
    // The kinds are compared first, so the branches below may choose by the expected kind alone.
    check(contents.problem.kind == expected.kind, "another kind of problem than expected");
    if (expected.kind == GraphFileError::None) {
        check(contents.vertex_count == expected.vertex_count, "another vertex count");
        check(edges_of(contents) == expected.edges, "other edges");
    } else if (expected.kind != GraphFileError::NoVertexCount) {
        check(contents.problem.line == expected.line, "another line");
        check(contents.problem.column == expected.column, "another column");
    }

    // The last byte steers this part, as the first steered the pieces above, so the same input
    // repeats the same choices.
    check_every_format(text, size == 0 ? 0 : data[size - 1]);
    return 0;
}
