#include "graph_file.h"

#include "file_name.h"
#include "system_error_text.h"
#include "utf8_text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <iterator>
#include <memory>
#include <new>

namespace {

constexpr unsigned char ByteOrderMark[3] = {0xEF, 0xBB, 0xBF};

// How much of a text with a known length is read before the edge list makes room for the rest.
constexpr std::uint64_t ReadAhead = std::uint64_t{1} << 20;

// The largest magnitude of a 32-bit signed int, reached only by -2147483648.
constexpr std::uint64_t IntMagnitudeLimit = 2147483648u;

// White space as the standard library's formatted input of the "C" locale knows it.
bool is_space(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

GraphFileContents system_failure(GraphFileError kind, int code) {
    GraphFileContents contents;
    contents.problem.kind = kind;
    contents.problem.reason = system_error_text(code, FileAccess::Read);
    return contents;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

} // namespace

void GraphTextReader::read(std::string_view piece) {
    const char* at = piece.data();
    const char* const end = at + piece.size();
    while (at != end && !failed_) {
        if (bom_matched_ < 0 && !in_word_) {
            at = read_plain(at, end);
            if (at == end || failed_) {
                break;
            }
        }
        read_byte(static_cast<unsigned char>(*at++));
    }
    bytes_read_ += piece.size();
    if (!room_made_ && bytes_read_ >= ReadAhead && text_bytes_ > 2 * bytes_read_) {
        make_room_ahead();
    }
}

void GraphTextReader::make_room_ahead() {
    room_made_ = true;
    if (failed_ || !have_count_) {
        return;
    }
    EDGE_LIST& edges = *contents_.edges;
    // The rest of the text as rich in new edges as its start, and a tenth more; but never more
    // than the text can hold (a pair takes four bytes at least: two digits and two blanks) nor more
    // than there are ordered pairs of vertices.
    const double expected = static_cast<double>(edges.get_edge_count()) *
                                static_cast<double>(text_bytes_) /
                                static_cast<double>(bytes_read_) * 1.1 +
                            1024;
    const auto n = static_cast<std::uint64_t>(contents_.vertex_count);
    const std::uint64_t most =
        std::min({text_bytes_ / 4 + 1, n * n, static_cast<std::uint64_t>(INT_MAX)});
    const std::uint64_t room =
        expected < static_cast<double>(most) ? static_cast<std::uint64_t>(expected) : most;
    try {
        edges.reserve_edges(static_cast<int>(room));
    } catch (const std::bad_alloc&) {
        // No room for all of them at once: the list grows as the edges come, as without a length.
    }
}

// Nearly all of a graph file is short unsigned numbers between blanks and line feeds. Those are
// read here straight from the piece, a whole number at a time, with the same effect on the place
// and the result as reading them byte by byte. Everything else (a sign, a long number, a number
// that the piece cuts off, CR, other bytes) stops the plain reading at its first byte, which is
// then read byte by byte.
const char* GraphTextReader::read_plain(const char* at, const char* end) {
    // Nine digits stay below 10^9 and so inside an int whatever they are.
    constexpr std::ptrdiff_t PlainDigits = 9;
    while (at != end) {
        const auto c = static_cast<unsigned char>(*at);
        if (c == ' ' || c == '\t') {
            ++column_;
            after_cr_ = false;
            ++at;
            continue;
        }
        if (c == '\n') {
            if (!after_cr_) {
                ++line_;
            }
            column_ = 0;
            after_cr_ = false;
            ++at;
            continue;
        }
        if (c < '0' || c > '9') {
            return at;
        }
        const char* digit = at;
        int value = 0;
        while (digit != end && digit - at < PlainDigits && *digit >= '0' && *digit <= '9') {
            value = value * 10 + (*digit - '0');
            ++digit;
        }
        // A tenth digit, a letter after the digits, or the end of the piece: not plain.
        if (digit == end || !is_space(static_cast<unsigned char>(*digit))) {
            return at;
        }
        word_line_ = line_;
        word_column_ = column_ + 1;
        column_ += digit - at;
        after_cr_ = false;
        take(value);
        at = digit;
    }
    return at;
}

void GraphTextReader::read_byte(unsigned char c) {
    if (bom_matched_ >= 0) {
        if (c == ByteOrderMark[bom_matched_]) {
            ++bom_matched_;
            if (bom_matched_ == static_cast<int>(std::size(ByteOrderMark))) {
                bom_matched_ = -1;
            }
            return;
        }
        // Not a byte order mark after all: its bytes so far are text.
        const int matched = bom_matched_;
        bom_matched_ = -1;
        for (int k = 0; k < matched; ++k) {
            read_byte(ByteOrderMark[k]);
        }
    }

    if (is_space(c)) {
        if (in_word_) {
            end_word();
        }
        if (c == '\n') {
            if (!after_cr_) {
                ++line_;
            }
            column_ = 0;
            after_cr_ = false;
        } else if (c == '\r') {
            ++line_;
            column_ = 0;
            after_cr_ = true;
        } else {
            ++column_;
            after_cr_ = false;
        }
        return;
    }

    after_cr_ = false;
    if (!in_word_) {
        in_word_ = true;
        word_line_ = line_;
        word_column_ = column_ + 1;
        word_length_ = 0;
        negative_ = false;
        has_digits_ = false;
        malformed_ = false;
        magnitude_ = 0;
    }
    if ((c & 0xC0) != 0x80) { // not a continuation byte of a UTF-8 character
        ++column_;
    }
    if (word_length_ < shown_bytes) {
        word_start_[word_length_] = static_cast<char>(c);
    }
    ++word_length_;

    if (c >= '0' && c <= '9') {
        has_digits_ = true;
        if (magnitude_ <= IntMagnitudeLimit) {
            magnitude_ = magnitude_ * 10 + static_cast<std::uint64_t>(c - '0');
        }
    } else if ((c == '+' || c == '-') && word_length_ == 1) {
        negative_ = c == '-';
    } else {
        malformed_ = true;
    }
    // A bad word is settled; the rest of it is needed only to show it, and only so much of it.
    if (malformed_ && word_length_ > shown_bytes) {
        end_word();
    }
}

void GraphTextReader::end_word() {
    in_word_ = false;
    if (malformed_ || !has_digits_) {
        fail(have_count_ ? GraphFileError::NotAnInteger : GraphFileError::VertexCountNotInteger);
        return;
    }
    if (magnitude_ > (negative_ ? IntMagnitudeLimit : IntMagnitudeLimit - 1)) {
        if (!have_count_) {
            fail(GraphFileError::OutOfRange);
            return;
        }
        // Inside a pair such a number names no vertex, as 0 names none: the pair is skipped.
        take(0);
        return;
    }
    const auto magnitude = static_cast<std::int64_t>(magnitude_);
    take(static_cast<int>(negative_ ? -magnitude : magnitude));
}

void GraphTextReader::take(int value) {
    if (!have_count_) {
        if (value < 0) {
            fail(GraphFileError::NegativeVertexCount);
            return;
        }
        contents_.vertex_count = value;
        contents_.edges = std::make_unique<EDGE_LIST>(value);
        have_count_ = true;
    } else if (!have_first_) {
        first_ = value;
        first_line_ = word_line_;
        first_column_ = word_column_;
        have_first_ = true;
    } else {
        have_first_ = false;
        const int n = contents_.vertex_count;
        if (first_ >= 1 && first_ <= n && value >= 1 && value <= n) {
            contents_.edges->add_edge(EDGE(first_ - 1, value - 1));
        } else {
            SkippedPairs& skipped = contents_.skipped;
            if (skipped.count++ == 0) {
                skipped.first_line = first_line_;
                skipped.first_column = first_column_;
            }
        }
    }
}

void GraphTextReader::fail(GraphFileError kind) {
    failed_ = true;
    contents_.vertex_count = 0;
    contents_.edges = std::make_unique<EDGE_LIST>(0);
    contents_.skipped = {};
    contents_.problem.kind = kind;
    contents_.problem.line = word_line_;
    contents_.problem.column = word_column_;
    const bool cut = word_length_ > shown_bytes;
    contents_.problem.text =
        shown_text(std::string_view(word_start_, cut ? shown_bytes : word_length_), cut);
}

GraphFileContents GraphTextReader::finish() {
    if (!failed_ && bom_matched_ > 0) {
        // The text ended inside what looked like a byte order mark: those bytes are a word.
        const int matched = bom_matched_;
        bom_matched_ = -1;
        for (int k = 0; k < matched; ++k) {
            read_byte(ByteOrderMark[k]);
        }
    }
    if (!failed_ && in_word_) {
        end_word();
    }
    if (!failed_ && !have_count_) {
        failed_ = true;
        contents_.problem.kind = GraphFileError::NoVertexCount;
    }
    return std::move(contents_);
}

GraphFileContents read_graph_text(std::string_view text) {
    GraphTextReader reader;
    reader.read(text);
    return reader.finish();
}

FileReadEnd read_file_in_pieces(const std::string& path,
                                const std::function<void(std::uint64_t)>& start,
                                const std::function<bool(std::string_view)>& piece,
                                const std::function<void(std::uint64_t)>& progress) {
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(open_file(path, "rb"));
    if (!file) {
        return {GraphFileError::CannotOpen, errno};
    }
    // The length, where the file has one, lets a reader make room ahead.
    std::uint64_t length = 0;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        const long end = std::ftell(file.get());
        length = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    }
    if (std::fseek(file.get(), 0, SEEK_SET) != 0) {
        length = 0;
    }
    if (start)
        start(length);
    std::vector<char> buffer(64 * 1024);
    std::uint64_t read = 0;
    while (true) {
        errno = 0;
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
        const bool more = piece(std::string_view(buffer.data(), got));
        read += got;
        if (progress)
            progress(read);
        if (got < buffer.size()) {
            if (std::ferror(file.get())) {
                return {GraphFileError::CannotRead, errno};
            }
            break;
        }
        if (!more)
            break;
    }
    return {};
}

GraphFileContents read_graph_file(const std::string& path,
                                  const std::function<void(std::uint64_t)>& progress) {
    std::unique_ptr<GraphTextReader> reader;
    const FileReadEnd end = read_file_in_pieces(
        path,
        [&reader](std::uint64_t length) { reader = std::make_unique<GraphTextReader>(length); },
        [&reader](std::string_view piece) {
            reader->read(piece);
            return !reader->failed();
        },
        progress);
    if (end.kind != GraphFileError::None) {
        return system_failure(end.kind, end.code);
    }
    return reader->finish();
}

std::string skipped_pairs_message(const std::string& file_name, int vertex_count,
                                  const SkippedPairs& skipped) {
    if (skipped.count == 0)
        return {};
    const std::int64_t count = skipped.count;
    const std::int64_t last = count % 10;
    const bool teen = count % 100 >= 11 && count % 100 <= 14;
    const std::string pairs = std::to_string(count) + (teen || last == 0 || last >= 5 ? " пар"
                                                       : last == 1                    ? " пара"
                                                                   : " пары");
    const std::string skipped_word = !teen && last == 1                ? "пропущена "
                                     : !teen && last >= 2 && last <= 4 ? "пропущены "
                                                                       : "пропущено ";
    const std::string range =
        vertex_count == 0 ? "в графе нет вершин"
                          : "номера вершин должны быть от 1 до " + std::to_string(vertex_count);
    return "В файле " + quoted(shown_text(file_name)) + " " + skipped_word + pairs +
           " вершин: " + range + ". Первая из них — строка " + std::to_string(skipped.first_line) +
           ", позиция " + std::to_string(skipped.first_column) + ". Граф загружен без этих пар.";
}

std::string graph_file_message(const std::string& file_name, const GraphFileProblem& problem) {
    const std::string name = quoted(shown_text(file_name));
    const std::string where = "Файл " + name + ", строка " + std::to_string(problem.line) +
                              ", позиция " + std::to_string(problem.column) + ": ";
    const std::string reason = problem.reason.empty() ? "" : ": " + problem.reason;
    switch (problem.kind) {
    case GraphFileError::None:
        return {};
    case GraphFileError::CannotOpen:
        return "Не удалось открыть файл " + name + reason + ".";
    case GraphFileError::CannotRead:
        return "Не удалось прочитать файл " + name + reason + ".";
    case GraphFileError::NoVertexCount:
        return "Файл " + name + " пуст: в нём нет числа вершин.";
    case GraphFileError::VertexCountNotInteger:
        return where + quoted(problem.text) +
               " — не целое число, а файл должен начинаться с числа вершин.";
    case GraphFileError::NegativeVertexCount:
        return where + "число вершин " + quoted(problem.text) + " меньше нуля.";
    case GraphFileError::NotAnInteger:
        return where + quoted(problem.text) + " — не целое число.";
    case GraphFileError::OutOfRange:
        return where + quoted(problem.text) +
               " — число вне допустимых пределов от -2147483648 до 2147483647.";
    }
    return {};
}
