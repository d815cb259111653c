/*
 * Decides which graph format a text is in and hands the text to that format's reader. Whole texts
 * go through detect_format, which tries its tests in a fixed order, and then read_graph_as.
 * GraphReader takes the text in pieces: it buffers up to the decision window, then either switches
 * to a streaming GraphTextReader for the count-and-pairs format or keeps the whole text for
 * finish. read_graph_file_any drives a GraphReader from a file. Whichever way is taken, the result
 * is one GraphRead holding either the graph or a problem.
 */
#include "graph_formats.h"

#include "format_support.h"
#include "system_error_text.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <stdexcept>

using namespace formats;

namespace {

// Leaves out line ends on purpose, since for_each_line treats them apart from the space between
// words.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool is_line_end(char c) {
    return c == '\n' || c == '\r';
}

// Ours' integer: an optional sign and decimal digits.
bool is_integer(std::string_view word) {
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
        word.remove_prefix(1);
    }
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Meant for words that already passed is_integer: "+", "-" or an empty word would count as zero
// too. "-0" and "000" are zeros here.
bool is_zero(std::string_view word) {
    return word.find_first_not_of("+-0") == std::string_view::npos;
}

// The words of each line that is not blank, a line at a time.
template <class Visit> void for_each_line(std::string_view text, Visit visit) {
    std::size_t i = 0;
    std::vector<std::string_view> words;
    while (i < text.size()) {
        words.clear();
        while (i < text.size() && !is_line_end(text[i])) {
            if (is_blank(text[i])) {
                ++i;
                continue;
            }
            const std::size_t begin = i;
            while (i < text.size() && !is_blank(text[i]) && !is_line_end(text[i])) {
                ++i;
            }
            words.push_back(text.substr(begin, i - begin));
        }
        // Steps over one line end character. The LF of a CR LF then makes an empty line, which is
        // skipped because it has no words.
        ++i;
        if (!words.empty() && !visit(words)) {
            return;
        }
    }
}

// Rule 4: the first line that is not blank holds one whole number, and no "#" stands in the
// first MiB.
bool starts_as_ours(std::string_view text) {
    if (text.substr(0, GraphReader::decision_bytes).find('#') != std::string_view::npos) {
        return false;
    }
    // Stays false when the window holds nothing but white space, as the visitor is then never
    // called.
    bool ours = false;
    for_each_line(text.substr(0, GraphReader::decision_bytes), [&ours](const auto& words) {
        ours = words.size() == 1 && is_integer(words[0]);
        // Stops after the first line with words; the later ones do not matter here.
        return false;
    });
    if (!ours) {
        return false;
    }
    // The first line must end inside the part looked at.
    const std::size_t first = text.find_first_not_of(" \t\v\f\r\n");
    // `first` is a real position: `ours` is true only if a word was found, and the characters
    // skipped here are the same ones that separate words.
    const std::size_t end = text.find_first_of("\r\n", first);
    // With the line's end outside the window, the single number seen might be only the start of a
    // longer line, such as "12" out of "12 7".
    return end != std::string_view::npos ? end < GraphReader::decision_bytes
                                         : text.size() <= GraphReader::decision_bytes;
}

// Rule 5's view of a text of whole numbers only: how many lines, how many numbers on the first,
// whether every line has as many or one, and whether a square's diagonal holds none but zeros.
// Empty when something is not a whole number.
struct NumberLines {
    std::size_t lines = 0;
    std::size_t width = 0;
    bool same_width = true;
    bool one_or_width = true;
    bool zero_diagonal = true;
};

// One pass gathers everything format_of_numbers needs. It stops at the first word that is not an
// integer, and the partial counts are then thrown away.
std::optional<NumberLines> number_lines(std::string_view text) {
    NumberLines lines;
    bool numbers = true;
    for_each_line(text, [&](const std::vector<std::string_view>& words) {
        for (const std::string_view word : words) {
            if (!is_integer(word)) {
                numbers = false;
                return false;
            }
        }
        if (lines.lines == 0) {
            lines.width = words.size();
        }
        lines.same_width = lines.same_width && words.size() == lines.width;
        lines.one_or_width =
            lines.one_or_width && (words.size() == 1 || words.size() == lines.width);
        // lines.lines is still the 0-based index of this line, so words[lines.lines] is its
        // diagonal cell. A line too short to reach the diagonal is passed over, which is harmless
        // because zero_diagonal only counts for a square.
        if (lines.lines < words.size() && !is_zero(words[lines.lines])) {
            lines.zero_diagonal = false;
        }
        ++lines.lines;
        return true;
    });
    if (!numbers) {
        return std::nullopt;
    }
    return lines;
}

GraphFormat format_of_numbers(const NumberLines& lines, std::optional<GraphFormat> by_name) {
    if (by_name == GraphFormat::Table) {
        return GraphFormat::Table;
    }
    const bool square = lines.same_width && lines.width == lines.lines;
    // Small squares are ambiguous, and the diagonal settles them. "0 1 / 1 0" has zeros there and
    // is a table; "1 2 / 2 3" has 1 and 3, so it falls through and becomes an edge list. From four
    // columns on the diagonal is not asked.
    if (square && (lines.width > 3 || lines.zero_diagonal)) {
        return GraphFormat::Table;
    }
    // The width is that of the first line. "1 2 / 3 / 2 3" passes, with 3 alone on its line, while
    // "1 2 / 3 4 5" does not and goes to ours.
    if ((lines.width == 2 || lines.width == 3) && lines.one_or_width) {
        return GraphFormat::EdgeList;
    }
    return GraphFormat::Ours;
}

// Takes the contents by value so that the edge list can be moved out. On a refusal the read keeps
// its defaults: no vertices and an empty, non-null edge list.
GraphRead from_ours(GraphFileContents contents, const std::string& file_name) {
    GraphRead read;
    read.format = GraphFormat::Ours;
    if (!contents.ok()) {
        read.problem.message = graph_file_message(file_name, contents.problem);
        read.problem.line = contents.problem.line;
        read.problem.column = contents.problem.column;
        return read;
    }
    read.vertex_count = contents.vertex_count;
    read.edges = std::move(contents.edges);
    read.skipped = contents.skipped;
    const std::string skipped =
        skipped_pairs_message(file_name, contents.vertex_count, contents.skipped);
    if (!skipped.empty()) {
        read.notes.push_back(skipped);
    }
    return read;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // The cast to unsigned char is needed: std::tolower is undefined for negative values,
        // which bytes of UTF-8 names can be where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

std::string format_name(GraphFormat format) {
    switch (format) {
    case GraphFormat::Ours:
        return "число вершин и пары номеров";
    case GraphFormat::Table:
        return "таблица смежности";
    case GraphFormat::EdgeList:
        return "список рёбер";
    case GraphFormat::Tgf:
        return "TGF";
    case GraphFormat::GraphMl:
        return "GraphML";
    case GraphFormat::Dot:
        return "DOT";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::optional<GraphFormat> format_of_extension(std::string_view file_name) {
    // The directories are cut off first, so that a dot in one of them is not taken for an
    // extension: "a.csv/graph" has none. Both kinds of slash count on every platform.
    const std::size_t slash = file_name.find_last_of("/\\");
    const std::string_view base =
        slash == std::string_view::npos ? file_name : file_name.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string extension = lower(base.substr(dot + 1));
    if (extension == "csv" || extension == "tsv") {
        return GraphFormat::Table;
    }
    if (extension == "graphml" || extension == "xml") {
        return GraphFormat::GraphMl;
    }
    if (extension == "dot" || extension == "gv") {
        return GraphFormat::Dot;
    }
    if (extension == "tgf") {
        return GraphFormat::Tgf;
    }
    if (extension == "edgelist" || extension == "edges") {
        return GraphFormat::EdgeList;
    }
    return std::nullopt;
}

// The order of the tests matters, because a text may pass several of them; each later test relies
// on the earlier ones having declined.
GraphFormat detect_format(std::string_view text, std::string_view file_name) {
    // Only the local view loses its byte order mark; callers still pass the text on as it came.
    text = without_bom(text);
    const std::optional<GraphFormat> by_name = format_of_extension(file_name);
    const std::size_t first = text.find_first_not_of(" \t\v\f\r\n");
    if (first == std::string_view::npos) {
        return by_name.value_or(GraphFormat::Ours);
    }
    if (text[first] == '<') {
        return GraphFormat::GraphMl;
    }
    if (starts_as_dot(text)) {
        return GraphFormat::Dot;
    }
    // The extension works both ways here: .tgf settles the matter without a look at the lines,
    // while an edge list extension skips the test, since a lone "#" may be an empty comment there.
    if (by_name == GraphFormat::Tgf || (by_name != GraphFormat::EdgeList && reads_as_tgf(text))) {
        return GraphFormat::Tgf;
    }
    if (starts_as_ours(text)) {
        return GraphFormat::Ours;
    }
    // Must come before the table tests, or an all-number edge list such as "1 2 / 2 3" could be
    // claimed by them as a small table.
    if (const std::optional<NumberLines> numbers = number_lines(text)) {
        return format_of_numbers(*numbers, by_name);
    }
    if (by_name == GraphFormat::Table || reads_as_table(text) || shaped_as_table(text)) {
        return GraphFormat::Table;
    }
    return by_name.value_or(GraphFormat::EdgeList);
}

GraphRead read_graph_as(GraphFormat format, std::string_view text, const std::string& file_name) {
    switch (format) {
    case GraphFormat::Ours:
        return from_ours(read_graph_text(text), file_name);
    case GraphFormat::Table:
        return read_table(text, file_name);
    case GraphFormat::EdgeList:
        return read_edge_list(text, file_name);
    case GraphFormat::Tgf:
        return read_tgf(text, file_name);
    case GraphFormat::GraphMl:
        return read_graphml(text, file_name);
    case GraphFormat::Dot:
        return read_dot(text, file_name);
    }
    return {};
}

GraphRead read_graph_any(std::string_view text, const std::string& file_name) {
    return read_graph_as(detect_format(text, file_name), text, file_name);
}

GraphRead read_pasted_table(std::string_view text) {
    // The empty file name makes the messages speak of pasted text instead of a file.
    return read_table(text, "");
}

GraphReader::GraphReader(std::string file_name, std::uint64_t text_bytes)
    : file_name_(std::move(file_name)), text_bytes_(text_bytes) {
    // Reserves no more than the decision window, as a text in ours never needs its whole length
    // buffered.
    text_.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(text_bytes, decision_bytes)));
}

GraphReader::~GraphReader() = default;

void GraphReader::read(std::string_view piece) {
    if (ours_) {
        ours_->read(piece);
        return;
    }
    text_.append(piece);
    // Measured without the byte order mark, so that the window starts_as_ours looks at is full.
    // `decided_` keeps later pieces of a buffered text from asking again.
    if (!decided_ && without_bom(text_).size() >= decision_bytes) {
        decide_ours();
    }
}

void GraphReader::decide_ours() {
    decided_ = true;
    if (!starts_as_ours(without_bom(text_))) {
        // The whole text is kept: room for the length it says it has, or growth as it comes.
        if (text_bytes_ > text_.size()) {
            try {
                // The announced length only saves regrowth, so failing to reserve it is no error:
                // the appends that follow grow the buffer as needed.
                text_.reserve(static_cast<std::size_t>(text_bytes_));
            } catch (const std::bad_alloc&) {
            } catch (const std::length_error&) {
            }
        }
        return;
    }
    ours_ = std::make_unique<GraphTextReader>(text_bytes_);
    // The buffered start has to be replayed before any further piece, since read passes later
    // pieces straight on.
    ours_->read(text_);
    // Swapping with an empty string gives the memory back; clear would normally keep the capacity.
    std::string().swap(text_);
}

// Formats other than ours are parsed only in finish, so they never report a failure early.
bool GraphReader::failed() const {
    return ours_ && ours_->failed();
}

GraphRead GraphReader::finish() {
    if (ours_) {
        return from_ours(ours_->finish(), file_name_);
    }
    // Also the way for a text shorter than the decision window, whatever its format, since nothing
    // was decided for it.
    return read_graph_any(text_, file_name_);
}

GraphRead read_graph_file_any(const std::string& path,
                              const std::function<void(std::uint64_t)>& progress) {
    std::unique_ptr<GraphReader> reader;
    const FileReadEnd end = read_file_in_pieces(
        path,
        [&reader, &path](std::uint64_t length) {
            // The reader is made once the length is known; the next callback dereferences it, so
            // this one has to run before any piece arrives.
            reader = std::make_unique<GraphReader>(path, length);
        },
        [&reader](std::string_view piece) {
            reader->read(piece);
            // Returning false asks for no more pieces once the text is refused; the reason is then
            // told by finish.
            return !reader->failed();
        },
        progress);
    if (end.kind != GraphFileError::None) {
        GraphFileProblem problem;
        problem.kind = end.kind;
        problem.reason = system_error_text(end.code, FileAccess::Read);
        GraphRead read;
        // The content was not judged, so the extension is all there is to name a format by.
        read.format = format_of_extension(path).value_or(GraphFormat::Ours);
        read.problem.message = graph_file_message(path, problem);
        return read;
    }
    return reader->finish();
}
