// Edge lists with names, one edge a line, and TGF, whose lines are much the same.

#include "format_support.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_set>

namespace formats {

namespace {

// The same four characters are spelled out in the search strings of is_separator_line, trimmed and
// walk_tgf_lines. first_word mixes trimmed with this test, so the two sets have to stay equal.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool is_line_end(char c) {
    return c == '\n' || c == '\r';
}

struct Word {
    std::string text;
    std::size_t offset = 0;
};

// One line of the text at a time: its start and its end (before the line end).
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    // Gives the line as the half-open range [begin, end) and moves on past its line end, taking
    // "\r\n" as one. "a\r\n\nb" gives [0,1), [3,3) and [4,5): an empty line is still a line, but a
    // line end that closes the text adds no further one.
    bool next(std::size_t& begin, std::size_t& end) {
        if (at_ >= text_.size()) {
            return false;
        }
        begin = at_;
        end = begin;
        while (end < text_.size() && !is_line_end(text_[end])) {
            ++end;
        }
        at_ = end;
        if (at_ < text_.size()) {
            at_ += text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n' ? 2 : 1;
        }
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The words of an edge list's line, up to `most` of them: blanks separate them, "#" outside
// quotes ends the line, a word that begins with a double quote runs to the closing one ("" in it
// being a quote). False with `fault` set when a quote is not closed or something sticks to it.
bool read_words(std::string_view text, std::size_t begin, std::size_t end, std::size_t most,
                bool comments, std::vector<Word>& words, std::string& fault,
                std::size_t& fault_offset) {
    words.clear();
    std::size_t i = begin;
    // Once `most` words are read the rest of the line is not looked at, so with a limit of 2
    // whatever follows the second word, even an unclosed quote, goes unnoticed.
    while (words.size() < most) {
        while (i < end && is_blank(text[i])) {
            ++i;
        }
        // The test against `end` comes first because `end` may be the size of the text, where
        // there is no character to read.
        if (i == end || (comments && text[i] == '#')) {
            break;
        }
        Word word;
        // For a quoted word this is the place of the opening quote, which is also where an
        // unclosed quote is reported.
        word.offset = i;
        if (text[i] == '"') {
            ++i;
            while (true) {
                if (i == end) {
                    fault = "кавычка не закрыта до конца строки";
                    fault_offset = word.offset;
                    return false;
                }
                // A doubled quote is looked for before a closing one. "a""b" in quotes gives a"b,
                // while a bare "" gives a word of no characters that still counts as a word;
                // name_fault later turns it down as an empty name.
                if (text[i] == '"') {
                    if (i + 1 < end && text[i + 1] == '"') {
                        word.text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                word.text += text[i++];
            }
            if (i < end && !is_blank(text[i]) && !(comments && text[i] == '#')) {
                fault = "после закрывающей кавычки ожидался пробел";
                fault_offset = i;
                return false;
            }
        } else {
            const std::size_t from = i;
            // A quote inside a word that did not begin with one is an ordinary character. With
            // comments on, "#" needs no blank before it: a#b gives the word a.
            while (i < end && !is_blank(text[i]) && !(comments && text[i] == '#')) {
                ++i;
            }
            word.text.assign(text.substr(from, i - from));
        }
        words.push_back(std::move(word));
    }
    return true;
}

const std::string TooManyVertices = "в графе больше " + std::to_string(MaxVertices) + " вершин";

// An edge list of numbers headed by its vertex and edge counts "n m": m lines follow, each of the
// same two or three whole numbers, the first two within 1..n. Read as n vertices numbered 1..n;
// none when the text is no such list.
std::optional<GraphRead> read_counted_list(std::string_view text) {
    // The text "3 2", "1 2", "2 3" gives three vertices and the edges 0-1 and 1-2. One line out of
    // pattern rejects the whole reading, and read_edge_list then starts afresh with the words as
    // names.
    Lines lines(text);
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<Word> words;
    // The fault is only there because read_words asks for it. It is dropped here, since the second
    // reading, by names, makes its own report.
    std::string fault;
    std::size_t fault_offset = 0;
    // A negative value means that the line with the counts is still to come.
    long long vertices = -1;
    long long edge_lines = -1;
    long long rows = 0;
    std::size_t width = 0;
    std::string counts;
    EdgeCollector edges;
    const auto number = [](const std::string& word, long long& value) {
        // Comparing `ptr` with the end turns down words such as 12a, of which from_chars would
        // read just the 12. An empty word or a number too big for long long comes back as an
        // error.
        const auto [ptr, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        return error == std::errc() && ptr == word.data() + word.size();
    };
    while (lines.next(begin, end)) {
        // Four words are asked for although three are the limit, so that a fourth is seen and
        // refused, not silently dropped. Comments are off: a "#" stays in its word, which then is
        // no number, so a list with comments is read by names.
        if (!read_words(text, begin, end, 4, false, words, fault, fault_offset)) {
            return std::nullopt;
        }
        if (words.empty()) {
            continue;
        }
        long long values[3] = {};
        for (std::size_t k = 0; k < words.size(); ++k) {
            // The test for the fourth word must stay first, as `values` has room for three.
            if (k == 3 || !number(words[k].text, values[k])) {
                return std::nullopt;
            }
        }
        if (vertices < 0) {
            // The vertex count is held to MaxVertices here, before anything is narrowed to int or
            // built from it.
            if (words.size() != 2 || values[0] < 1 || values[0] > MaxVertices || values[1] < 0) {
                return std::nullopt;
            }
            vertices = values[0];
            edge_lines = values[1];
            counts = words[0].text + " " + words[1].text;
            continue;
        }
        // `width` is 0 until the first edge line sets it, after which two and three columns may
        // not be mixed. A third number has to be a whole number, but its value is neither limited
        // nor kept.
        if (words.size() < 2 || (width != 0 && words.size() != width) || values[0] < 1 ||
            values[0] > vertices || values[1] < 1 || values[1] > vertices) {
            return std::nullopt;
        }
        width = words.size();
        // The file counts vertices from 1, the graph from 0.
        edges.add(static_cast<int>(values[0] - 1), static_cast<int>(values[1] - 1));
        ++rows;
    }
    // A text with no words leaves `vertices` at -1 and ends here. "5 0" alone passes: five
    // vertices and no edges.
    if (vertices < 1 || rows != edge_lines) {
        return std::nullopt;
    }
    const int n = static_cast<int>(vertices);
    // `names` is not filled in, just as finish_names leaves it when the names are the numbers from
    // 1 to n.
    GraphRead read;
    read.format = GraphFormat::EdgeList;
    read.vertex_count = n;
    read.edges = edges.build(n);
    read.notes.push_back("Первая строка " + quoted(counts) +
                         " прочитана как число вершин и число рёбер; вершины названы номерами "
                         "от 1 до " +
                         std::to_string(n) + ".");
    return read;
}

} // namespace

// Vertices are numbered in the order their names first appear. A line of two words is an edge, and
// a line of one word only brings in its vertex, which is how a vertex without edges is written.
GraphRead read_edge_list(std::string_view whole, const std::string& file_name) {
    constexpr GraphFormat Format = GraphFormat::EdgeList;
    const std::string_view text = without_bom(whole);
    // The counted reading has to be tried first, because such a text is also a valid list of
    // names: "3 2", "1 2", "2 3" would otherwise give three edges, the counts being taken for the
    // edge 3-2.
    if (std::optional<GraphRead> counted = read_counted_list(text)) {
        return std::move(*counted);
    }
    const auto fail = [&](std::size_t offset, const std::string& what) {
        // Offsets are counted in `text`, after the byte order mark, so the place must be looked up
        // in `text` and not in `whole`.
        return refused(Format, problem_at(file_name, Format, text, offset, what));
    };
    Lines lines(text);
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<Word> words;
    std::string fault;
    std::size_t fault_offset = 0;
    VertexIds vertices;
    EdgeCollector edges;
    while (lines.next(begin, end)) {
        if (!read_words(text, begin, end, 2, true, words, fault, fault_offset)) {
            return fail(fault_offset, fault);
        }
        int ends[2] = {};
        // Words are handled from left to right, so when both are at fault the first one is
        // reported. On a blank or comment line there are none and the loop does nothing.
        for (std::size_t k = 0; k < words.size(); ++k) {
            const std::string name = normal_name(words[k].text);
            if (const std::string problem = name_fault(name); !problem.empty()) {
                return fail(words[k].offset, problem);
            }
            ends[k] = vertices.vertex(name);
            if (ends[k] < 0) {
                return fail(words[k].offset, TooManyVertices);
            }
        }
        if (words.size() == 2) {
            edges.add(ends[0], ends[1]);
        }
    }
    // Reached with no vertices when the text holds nothing but blank lines and comments.
    if (vertices.count() == 0) {
        return refused(Format, problem_of_text(file_name, Format, "в нём нет ни одной вершины"));
    }
    return named_graph(Format, vertices, edges, {});
}

namespace {

// True for a "#" with nothing but blanks around it; "# 1" and "##" are not separators. On a blank
// line both searches give npos and are equal, hence the test of `first` before the character is
// read.
bool is_separator_line(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\v\f");
    const std::size_t last = line.find_last_not_of(" \t\v\f");
    return first != std::string_view::npos && first == last && line[first] == '#';
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\v\f");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\v\f");
    return text.substr(first, last - first + 1);
}

// A TGF line's first word, and what follows it.
std::string_view first_word(std::string_view line, std::string_view& rest) {
    // Both results are views into the caller's text, not copies, and read_tgf relies on that to
    // work out where a word stands. " 1 foo bar " gives "1" with "foo bar" as the rest; a blank
    // line gives two empty views.
    line = trimmed(line);
    std::size_t end = 0;
    while (end < line.size() && !is_blank(line[end])) {
        ++end;
    }
    rest = trimmed(line.substr(end));
    return line.substr(0, end);
}

// One line of a TGF text that is not blank and not the "#" between the vertices and the edges.
struct TgfLine {
    // The views point into the text being walked and outlive the visit, which lets reads_as_tgf
    // keep the ids in a set.
    std::string_view line;  // the whole line
    std::size_t begin = 0;  // where the line starts in the text
    std::size_t offset = 0; // where its first word starts in the text
    std::string_view id;    // the first word
    std::string_view rest;  // what follows it
    bool in_edges = false;  // below the "#"
};

// Walks the text's lines for the reader and for the sniffer alike; `visit` returns false to
// stop. Returns whether the "#" was met.
template <class Visit> bool walk_tgf_lines(std::string_view text, Visit&& visit) {
    Lines lines(text);
    std::size_t begin = 0;
    std::size_t end = 0;
    bool in_edges = false;
    while (lines.next(begin, end)) {
        TgfLine each;
        each.line = text.substr(begin, end - begin);
        if (trimmed(each.line).empty()) {
            continue;
        }
        // Only the first "#" separates. A later one goes to `visit` as an edge line whose first
        // word is "#".
        if (!in_edges && is_separator_line(each.line)) {
            in_edges = true;
            continue;
        }
        each.begin = begin;
        each.offset = begin + each.line.find_first_not_of(" \t\v\f");
        each.id = first_word(each.line, each.rest);
        each.in_edges = in_edges;
        // The result tells only whether "#" came before the stop, not whether the walk reached the
        // end, so a caller has to keep its own record of why it stopped.
        if (!visit(each)) {
            break;
        }
    }
    return in_edges;
}

} // namespace

// Above the "#" each line is a vertex, its id and then its label; below it each line is two ids,
// and anything after them is not kept. Edges may name only vertices described above.
GraphRead read_tgf(std::string_view whole, const std::string& file_name) {
    constexpr GraphFormat Format = GraphFormat::Tgf;
    const std::string_view text = without_bom(whole);
    const auto fail = [&](std::size_t offset, const std::string& what) {
        return refused(Format, problem_at(file_name, Format, text, offset, what));
    };
    VertexIds vertices;
    std::vector<std::string> labels;
    EdgeCollector edges;
    std::optional<GraphRead> refusal;
    const bool separated = walk_tgf_lines(text, [&](const TgfLine& each) {
        if (!each.in_edges) {
            if (const std::string problem = name_fault(each.id); !problem.empty()) {
                refusal = fail(each.offset, problem);
            } else if (vertices.find(each.id) >= 0) {
                refusal = fail(each.offset, "вершина " + quoted(each.id) + " уже описана выше");
            } else if (vertices.vertex(each.id) < 0) {
                refusal = fail(each.offset, TooManyVertices);
            } else {
                std::string label = normal_name(each.rest);
                if (const std::string problem = name_fault(label, true); !problem.empty()) {
                    refusal = fail(each.offset, problem);
                } else {
                    // One label is stored for each vertex accepted, even an empty one, so that a
                    // label's index is its vertex's number. finish_names puts the id in place of
                    // an empty label.
                    labels.push_back(std::move(label));
                }
            }
            return !refusal;
        }
        std::string_view label;
        const std::string_view to = first_word(each.rest, label);
        if (to.empty()) {
            refusal =
                fail(each.offset + each.id.size(), "ожидались две вершины ребра, а стоит одна");
            return false;
        }
        const int a = vertices.find(each.id);
        const int b = vertices.find(to);
        if (a < 0 || b < 0) {
            // When both ends are unknown the first is reported. The second is placed by the
            // distance between the views: in the line "1 9" starting at byte 10, the 9 is 2 bytes
            // in, at byte 12.
            const std::string_view missing = a < 0 ? each.id : to;
            refusal =
                fail(a < 0 ? each.offset
                           : each.begin + static_cast<std::size_t>(to.data() - each.line.data()),
                     "вершина " + quoted(missing) + " не описана до строки «#»");
            return false;
        }
        edges.add(a, b);
        return true;
    });
    // This comes before the count of vertices, since a refusal on the first line may also leave
    // none and has the more exact message.
    if (refusal) {
        return std::move(*refusal);
    }
    // A graph of no vertices is a line "#" alone.
    if (vertices.count() == 0 && !separated) {
        return refused(Format, problem_of_text(file_name, Format, "в нём нет ни одной вершины"));
    }
    return named_graph(Format, vertices, edges, std::move(labels));
}

// Stricter than read_tgf about the shape: the "#" must be there with at least one vertex above it,
// whereas the reader also takes vertices alone or a "#" alone. Names and labels are not checked,
// so a text accepted here can still be refused. An edge line of one word fails because the empty
// second word is in no set of ids.
bool reads_as_tgf(std::string_view text) {
    std::unordered_set<std::string_view> ids;
    bool alike = true;
    const bool separated = walk_tgf_lines(without_bom(text), [&](const TgfLine& each) {
        if (!each.in_edges) {
            alike = ids.insert(each.id).second;
            return alike;
        }
        std::string_view label;
        const std::string_view to = first_word(each.rest, label);
        alike = ids.contains(each.id) && ids.contains(to);
        return alike;
    });
    return alike && separated && !ids.empty();
}

} // namespace formats
