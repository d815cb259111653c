// DOT, read by hand: the graph's structure and its node labels, every other attribute passed over.

#include "format_support.h"

#include <algorithm>
#include <deque>

namespace formats {

namespace {

constexpr GraphFormat Format = GraphFormat::Dot;

// Subgraphs nested deeper than this are refused rather than followed down the call stack.
constexpr int MaxDepth = 200;
// Groups joined by an edge ({a b} -- {c d}) make edges by the product of their sizes: a short text
// could ask for billions. Past this many the text is refused.
constexpr std::size_t MaxEdges = 20'000'000;

// Names, numerals, quoted strings and HTML-like strings all come as Id. Keywords do too, and are
// told apart by keyword() where the grammar allows one.
enum class Kind {
    Id,
    LeftBrace,
    RightBrace,
    LeftBracket,
    RightBracket,
    Semicolon,
    Comma,
    Equals,
    Colon,
    EdgeOp,
    End
};

// The text is a view into the source or into the lexer's strings_, so a token is cheap to copy but
// must not outlive the lexer and the source.
struct Token {
    Kind kind = Kind::End;
    std::string_view text; // an id as written, or its text once quotes and joins are undone
    bool plain = false;    // an unquoted id: may be a keyword
    bool html = false;     // an HTML-like <...> string
    std::size_t offset = 0;
};

// Bytes from 0x80 up count as letters, so names in UTF-8 pass whole without being decoded. The
// parameter is unsigned because such a byte in a signed char would be negative and fail the last
// test.
bool is_id_start(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// `word` must be given in lower case; the token may be in any case, so "DiGraph" is digraph. A
// quoted "graph" is not plain and stays an ordinary name.
bool keyword(const Token& token, std::string_view word) {
    if (token.kind != Kind::Id || !token.plain || token.text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = token.text[i];
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

// Splits the text on demand, one token a call, with at_ as the only position. At the end of the
// text next() gives End, and gives it again if called again.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    // The next token; false with the fault set when the text cannot be split into tokens there.
    bool next(Token& token) {
        if (!skip_space_and_comments()) {
            return false;
        }
        // Clears what the caller's token held before, or its `plain` and `html` marks would pass
        // to the new one.
        token = Token{};
        token.offset = at_;
        if (at_ == text_.size()) {
            token.kind = Kind::End;
            return true;
        }
        const char c = text_[at_];
        const auto single = [&](Kind kind) {
            token.kind = kind;
            ++at_;
            return true;
        };
        switch (c) {
        case '{':
            return single(Kind::LeftBrace);
        case '}':
            return single(Kind::RightBrace);
        case '[':
            return single(Kind::LeftBracket);
        case ']':
            return single(Kind::RightBracket);
        case ';':
            return single(Kind::Semicolon);
        case ',':
            return single(Kind::Comma);
        case '=':
            return single(Kind::Equals);
        case ':':
            return single(Kind::Colon);
        case '"':
            return quoted(token);
        case '<':
            return html(token);
        default:
            break;
        }
        // Both "--" and "->" become EdgeOp, since the edges are kept without direction. The test
        // comes before the numerals because a minus may also start a number: in "a -- -1" the
        // first two dashes are the operator and the last belongs to -1.
        if (c == '-' && at_ + 1 < text_.size() &&
            (text_[at_ + 1] == '-' || text_[at_ + 1] == '>')) {
            token.kind = Kind::EdgeOp;
            at_ += 2;
            return true;
        }
        // A digit cannot start a name, so "1a" is split into the numeral 1 and the name a.
        if (c == '-' || c == '.' || is_digit(c)) {
            return numeral(token);
        }
        if (is_id_start(static_cast<unsigned char>(c))) {
            const std::size_t begin = at_;
            while (at_ < text_.size() &&
                   (is_id_start(static_cast<unsigned char>(text_[at_])) || is_digit(text_[at_]))) {
                ++at_;
            }
            token.kind = Kind::Id;
            token.plain = true;
            token.text = text_.substr(begin, at_ - begin);
            return true;
        }
        return fail(at_, "неожиданный символ " + formats::quoted(text_.substr(at_, 1)));
    }

    const std::string& fault() const { return fault_; }
    std::size_t fault_offset() const { return fault_offset_; }

private:
    // Returns false so that a caller can record the fault and leave in one statement.
    bool fail(std::size_t offset, std::string what) {
        fault_ = std::move(what);
        fault_offset_ = offset;
        return false;
    }

    // Leaves at_ on the first character of a token or at the end of the text. substr(at_, 2) is
    // one character long at the last position, so it matches no comment sign there and stays in
    // range.
    bool skip_space_and_comments() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
                ++at_;
            } else if (c == '#' || text_.substr(at_, 2) == "//") {
                while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r') {
                    ++at_;
                }
            } else if (text_.substr(at_, 2) == "/*") {
                const std::size_t end = text_.find("*/", at_ + 2);
                if (end == std::string_view::npos) {
                    return fail(at_, "комментарий /* не закрыт до конца текста");
                }
                at_ = end + 2;
            } else {
                break;
            }
        }
        return true;
    }

    // An optional minus, digits, and at most one dot: "1.2.3" gives 1.2 and then .3. The text is
    // kept as written and not turned into a number, so 1 and 1.0 are different ids.
    bool numeral(Token& token) {
        const std::size_t begin = at_;
        if (text_[at_] == '-') {
            ++at_;
        }
        bool digits = false;
        while (at_ < text_.size() && is_digit(text_[at_])) {
            ++at_;
            digits = true;
        }
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            while (at_ < text_.size() && is_digit(text_[at_])) {
                ++at_;
                digits = true;
            }
        }
        // A lone "-", "." or "-." is refused; the fault points at its start, not at where reading
        // stopped.
        if (!digits) {
            return fail(begin, "ожидалось число, имя или «--»");
        }
        token.kind = Kind::Id;
        token.text = text_.substr(begin, at_ - begin);
        return true;
    }

    // A quoted string, and those joined to it by "+": \" is a quote, a backslash before a line end
    // joins the lines, any other backslash stays with the character after it.
    bool quoted(Token& token) {
        // The text is built here because undoing quotes and joins makes it differ from the source.
        // The token's view refers to this string, which stays in the deque as long as the lexer
        // does.
        std::string& out = strings_.emplace_back();
        while (true) {
            const std::size_t begin = at_;
            ++at_;
            while (true) {
                if (at_ >= text_.size()) {
                    return fail(begin, "кавычка не закрыта до конца текста");
                }
                const char c = text_[at_];
                if (c == '"') {
                    ++at_;
                    break;
                }
                if (c == '\\' && at_ + 1 < text_.size()) {
                    const char after = text_[at_ + 1];
                    if (after == '"') {
                        out += '"';
                        at_ += 2;
                    } else if (after == '\n') {
                        at_ += 2;
                    } else if (after == '\r') {
                        // A line end of \r\n is skipped as one, three characters with the
                        // backslash; a lone \r takes two.
                        at_ += at_ + 2 < text_.size() && text_[at_ + 2] == '\n' ? 3 : 2;
                    } else {
                        out += c;
                        out += after;
                        at_ += 2;
                    }
                    continue;
                }
                out += c;
                ++at_;
            }
            // "a" + "b" is "ab".
            const std::size_t after = at_;
            // Spaces and comments may stand around the "+", so the lexer has to look past them
            // before it knows whether the string goes on.
            if (!skip_space_and_comments()) {
                return false;
            }
            if (at_ < text_.size() && text_[at_] == '+') {
                ++at_;
                if (!skip_space_and_comments()) {
                    return false;
                }
                if (at_ < text_.size() && text_[at_] == '"') {
                    continue;
                }
                return fail(at_, "после «+» ожидалась строка в кавычках");
            }
            // No "+" followed, so the position returns to just behind the closing quote and the
            // next call skips the same space again.
            at_ = after;
            break;
        }
        token.kind = Kind::Id;
        token.text = out;
        return true;
    }

    // An HTML-like string <...>, its angle brackets balanced.
    bool html(Token& token) {
        const std::size_t begin = at_;
        int depth = 0;
        // The caller has seen '<' here, so the first round raises depth to 1 and the loop ends
        // behind the bracket that matches it.
        do {
            if (at_ >= text_.size()) {
                return fail(begin, "строка в угловых скобках <...> не закрыта до конца текста");
            }
            if (text_[at_] == '<') {
                ++depth;
            } else if (text_[at_] == '>') {
                --depth;
            }
            ++at_;
        } while (depth > 0);
        token.kind = Kind::Id;
        token.html = true;
        // Drops the outer brackets: <a<b>c> is 7 characters long, and the 5 from the second on are
        // a<b>c.
        token.text = text_.substr(begin + 1, at_ - begin - 2);
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string fault_;
    std::size_t fault_offset_ = 0;
    // The texts of quoted strings; a deque keeps each where it is while more are added.
    std::deque<std::string> strings_;
};

// A label as it is shown: \n, \l and \r end a line, \\ is a backslash, \N the node's id, any
// other backslash goes.
std::string shown_label(std::string_view label, std::string_view id) {
    // With the id x, the label "\N: 1\l" becomes "x: 1" and a line end.
    std::string out;
    for (std::size_t i = 0; i < label.size(); ++i) {
        // A backslash at the very end has nothing to pair with and is kept.
        if (label[i] != '\\' || i + 1 == label.size()) {
            out += label[i];
            continue;
        }
        const char after = label[++i];
        if (after == 'n' || after == 'l' || after == 'r') {
            out += '\n';
        } else if (after == 'N') {
            // The id goes in as it is and is not scanned again, so an id that itself contains \N
            // is put in just once.
            out += id;
        } else {
            out += after;
        }
    }
    return out;
}

// A recursive-descent parser with one token of lookahead. A method starts with token_ on the first
// token of its construct and, on success, leaves it on the first one after; statements() differs
// and stops on the closing brace. False means that problem_ is set and reading must stop.
class DotReading {
public:
    DotReading(std::string_view text, const std::string& file_name)
        : text_(text), file_name_(file_name), lexer_(text) {}

    GraphRead run();

private:
    // Moves to the next token and turns a fault of the lexer into the reader's problem. The old
    // token_ is overwritten, so callers that still need it copy it first.
    bool advance() {
        if (!lexer_.next(token_)) {
            return fail(lexer_.fault_offset(), lexer_.fault());
        }
        return true;
    }
    bool fail(std::size_t offset, const std::string& what) {
        // The first problem is kept, so a later call on the way out cannot replace it.
        if (problem_.message.empty()) {
            problem_ = problem_at(file_name_, Format, text_, offset, what);
        }
        return false;
    }
    bool expected(const std::string& what) {
        // At the end of the text there is no wrong token to point at, so the message says that the
        // text ran out.
        if (token_.kind == Kind::End) {
            return fail(token_.offset, "текст кончился, а ожидалось " + what);
        }
        return fail(token_.offset, "ожидалось " + what);
    }

    // `members`, when given, collects every vertex named inside: a subgraph's vertices.
    bool statements(std::vector<int>* members, int depth);
    // `depth` is 0 in the graph's own body and one more inside each subgraph; it also selects the
    // statement's pair of lists in sides_.
    bool statement(std::vector<int>* members, int depth);
    // A node id with its port, or a subgraph: the vertices it stands for.
    bool operand(std::vector<int>& vertices, std::vector<int>* members, int depth);
    // The node of `id`, just read, with its port.
    bool node(const Token& id, std::vector<int>& vertices, std::vector<int>* members);
    bool subgraph(std::vector<int>& vertices, int depth);
    // An attribute list; the value of `label`, when wanted, goes to `label`.
    bool attributes(std::string* label, bool* labelled);
    // The number of the vertex with this id, added if new, or -1 with the problem set.
    int vertex(const Token& id);
    bool join(const std::vector<int>& from, const std::vector<int>& to);

    std::string_view text_;
    // A reference, so the string must outlive the reader.
    const std::string& file_name_;
    Lexer lexer_;
    Token token_;
    ReadProblem problem_;
    VertexIds vertices_;
    // labels_ and labelled_ are indexed by vertex number and grow together in vertex(), so their
    // size is the number of vertices met so far.
    std::vector<std::string> labels_;
    std::vector<bool> labelled_;
    EdgeCollector edges_;
    // Counts the pairs asked for, repeats included, so the limit bounds the work done and not just
    // the number of different edges.
    std::size_t edge_count_ = 0;
    // A deque, so that a deeper statement's sides leave the outer ones where they are.
    std::deque<std::vector<int>> sides_;
};

int DotReading::vertex(const Token& id) {
    const int v = vertices_.vertex(id.text);
    if (v < 0) {
        fail(id.offset, "в графе больше " + std::to_string(MaxVertices) + " вершин");
        return -1;
    }
    // A number equal to the size belongs to a vertex met for the first time. Its id is checked
    // here once, in the form it would be shown in, because it becomes the label if no other is
    // given.
    if (static_cast<std::size_t>(v) == labels_.size()) {
        if (const std::string fault = name_fault(normal_name(shown_label(id.text, id.text)));
            !fault.empty()) {
            fail(id.offset, fault);
            return -1;
        }
        labels_.emplace_back();
        labelled_.push_back(false);
    }
    return v;
}

bool DotReading::join(const std::vector<int>& from, const std::vector<int>& to) {
    // Dividing instead of multiplying keeps the test from overflowing. With 19'999'990 edges
    // counted and 5 vertices in `from`, 10 / 5 leaves room for 2 in `to`. The count stays at or
    // below MaxEdges, so the subtraction cannot wrap, and an empty `from` is tested first to avoid
    // dividing by zero.
    if (!from.empty() && to.size() > (MaxEdges - edge_count_) / from.size()) {
        return fail(token_.offset,
                    "рёбер между группами вершин получается больше " + std::to_string(MaxEdges));
    }
    edge_count_ += from.size() * to.size();
    for (const int a : from) {
        for (const int b : to) {
            edges_.add(a, b);
        }
    }
    return true;
}

// Reads any number of lists in a row, none included, so it can be called wherever attributes are
// optional. With null pointers the lists are checked for form and dropped.
bool DotReading::attributes(std::string* label, bool* labelled) {
    while (token_.kind == Kind::LeftBracket) {
        if (!advance()) {
            return false;
        }
        while (token_.kind != Kind::RightBracket) {
            if (token_.kind != Kind::Id) {
                return expected("имя атрибута или «]»");
            }
            // A copy, because token_ moves on to "=" and the value before the name is looked at.
            const Token name = token_;
            if (!advance()) {
                return false;
            }
            if (token_.kind != Kind::Equals) {
                return expected("«=» после имени атрибута");
            }
            if (!advance()) {
                return false;
            }
            if (token_.kind != Kind::Id) {
                return expected("значение атрибута");
            }
            // When label is given several times the last one counts. An HTML-like value is passed
            // over, so the vertex keeps its earlier label or its id.
            if (label != nullptr && name.text == "label" && !token_.html) {
                *label = std::string(token_.text);
                *labelled = true;
            }
            if (!advance()) {
                return false;
            }
            // The separator is optional: [a=1 b=2], [a=1, b=2] and [a=1; b=2] read the same.
            if (token_.kind == Kind::Semicolon || token_.kind == Kind::Comma) {
                if (!advance()) {
                    return false;
                }
            }
        }
        if (!advance()) {
            return false;
        }
    }
    return true;
}

bool DotReading::subgraph(std::vector<int>& vertices, int depth) {
    // Tested before going deeper. The outermost subgraph comes with depth 0, so 200 levels pass
    // and the next one is refused.
    if (depth >= MaxDepth) {
        return fail(token_.offset,
                    "подграфы вложены глубже " + std::to_string(MaxDepth) + " уровней");
    }
    if (keyword(token_, "subgraph")) {
        if (!advance()) {
            return false;
        }
        // A name is allowed and skipped. The body must follow it, so a name alone does not refer
        // back to an earlier subgraph.
        if (token_.kind == Kind::Id) {
            if (!advance()) {
                return false;
            }
        }
    }
    if (token_.kind != Kind::LeftBrace) {
        return expected("«{» в начале подграфа");
    }
    if (!advance()) {
        return false;
    }
    // The vertices named in the body are collected straight into the caller's list, repeats
    // included.
    if (!statements(&vertices, depth + 1)) {
        return false;
    }
    return advance(); // the closing brace
}

bool DotReading::operand(std::vector<int>& vertices, std::vector<int>* members, int depth) {
    vertices.clear();
    if (keyword(token_, "subgraph") || token_.kind == Kind::LeftBrace) {
        if (!subgraph(vertices, depth)) {
            return false;
        }
        // The enclosing subgraph contains these vertices too, so they are passed up one level at a
        // time.
        if (members != nullptr) {
            members->insert(members->end(), vertices.begin(), vertices.end());
        }
        // {a; a -- b} collects a, a, b. Without removing the repeat, joining the group to c would
        // ask for the edge a -- c twice and count it twice towards the limit.
        std::sort(vertices.begin(), vertices.end());
        vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
        return true;
    }
    // An unquoted keyword cannot name a vertex, but the same word in quotes can.
    if (token_.kind != Kind::Id || keyword(token_, "node") || keyword(token_, "edge") ||
        keyword(token_, "graph") || keyword(token_, "digraph") || keyword(token_, "strict")) {
        return expected("имя вершины");
    }
    // Copied before advance() replaces token_; the copy's text stays valid because it lies in the
    // source or in the lexer's strings.
    const Token id = token_;
    return advance() && node(id, vertices, members);
}

bool DotReading::node(const Token& id, std::vector<int>& vertices, std::vector<int>* members) {
    const int v = vertex(id);
    if (v < 0) {
        return false;
    }
    vertices.push_back(v);
    if (members != nullptr) {
        members->push_back(v);
    }
    // A port, and its compass point: a:p:n is the node a.
    for (int k = 0; k < 2 && token_.kind == Kind::Colon; ++k) {
        if (!advance()) {
            return false;
        }
        if (token_.kind != Kind::Id) {
            return expected("имя порта после «:»");
        }
        if (!advance()) {
            return false;
        }
    }
    return true;
}

// Reads one of four forms: default attributes, name = value, a vertex with attributes, or a chain
// of edges. An id alone does not tell which of the last three it begins, so it is read here first
// and the token after it decides.
bool DotReading::statement(std::vector<int>* members, int depth) {
    if (keyword(token_, "graph") || keyword(token_, "node") || keyword(token_, "edge")) {
        if (!advance()) {
            return false;
        }
        if (token_.kind != Kind::LeftBracket) {
            return expected("«[» после graph, node или edge");
        }
        // Defaults are read for their form only: a label in node [label=x] is not given to any
        // vertex.
        return attributes(nullptr, nullptr);
    }
    // The two sides of an edge, kept from statement to statement at each depth.
    while (sides_.size() < 2 * static_cast<std::size_t>(depth) + 2) {
        sides_.emplace_back();
    }
    // Depth 0 uses lists 0 and 1, depth 3 uses 6 and 7. A subgraph read as one side works in its
    // own pair, so it does not overwrite these.
    std::vector<int>& left = sides_[2 * static_cast<std::size_t>(depth)];
    std::vector<int>& right = sides_[2 * static_cast<std::size_t>(depth) + 1];
    left.clear();
    const bool single = token_.kind == Kind::Id && !keyword(token_, "subgraph");
    const Token first = token_;
    if (single) {
        // graph, node and edge were dealt with above, which leaves these two keywords to refuse.
        if (keyword(token_, "digraph") || keyword(token_, "strict")) {
            return expected("имя вершины");
        }
        if (!advance()) {
            return false;
        }
        if (token_.kind == Kind::Equals) {
            // A graph attribute: name = value.
            if (!advance()) {
                return false;
            }
            if (token_.kind != Kind::Id) {
                return expected("значение после «=»");
            }
            return advance();
        }
        if (!node(first, left, members)) {
            return false;
        }
    } else if (!operand(left, members, depth)) {
        return false;
    }
    if (token_.kind != Kind::EdgeOp) {
        // A subgraph standing alone takes no attribute list; its vertices and edges were added
        // while its body was read.
        if (!single) {
            return true;
        }
        // `single` means that node() put exactly one vertex into the list just cleared.
        const auto v = static_cast<std::size_t>(left.front());
        std::string label;
        bool labelled = false;
        if (!attributes(&label, &labelled)) {
            return false;
        }
        // Only a list that contains a label changes it: after a [label=x], a later a [color=red]
        // leaves x in place. The separate mark tells a label that was written from one that was
        // not, whatever its text.
        if (labelled) {
            label = normal_name(shown_label(label, first.text));
            if (const std::string fault = name_fault(label, true); !fault.empty()) {
                return fail(first.offset, fault);
            }
            labels_[v] = std::move(label);
            labelled_[v] = true;
        }
        return true;
    }
    // In a -- b -- c the first round joins a with b, the swap makes b the left side, and the
    // second round joins b with c. operand() clears the old list before filling it again.
    while (token_.kind == Kind::EdgeOp) {
        if (!advance()) {
            return false;
        }
        if (!operand(right, members, depth) || !join(left, right)) {
            return false;
        }
        left.swap(right);
    }
    // An edge's attributes, its label among them, are read past and not kept.
    return attributes(nullptr, nullptr);
}

// Stops on the closing brace without stepping over it, which leaves that to subgraph(); after the
// graph's own brace nothing more is read.
bool DotReading::statements(std::vector<int>* members, int depth) {
    while (token_.kind != Kind::RightBrace) {
        if (token_.kind == Kind::End) {
            return expected("«}» в конце графа");
        }
        if (!statement(members, depth)) {
            return false;
        }
        // The semicolon is optional, so statements may be separated by space alone.
        if (token_.kind == Kind::Semicolon && !advance()) {
            return false;
        }
    }
    return true;
}

// Reads the header, then the body at depth 0 without a member list, and names the vertices last.
// It moves the labels out, so it can run once for each object.
GraphRead DotReading::run() {
    if (!advance()) {
        return refused(Format, problem_);
    }
    if (keyword(token_, "strict") && !advance()) {
        return refused(Format, problem_);
    }
    const bool directed = keyword(token_, "digraph");
    if (!directed && !keyword(token_, "graph")) {
        expected("слово graph или digraph в начале графа");
        return refused(Format, problem_);
    }
    if (!advance()) {
        return refused(Format, problem_);
    }
    // The graph's own name may be absent and is not used.
    if (token_.kind == Kind::Id && !advance()) {
        return refused(Format, problem_);
    }
    if (token_.kind != Kind::LeftBrace) {
        expected("«{» после имени графа");
        return refused(Format, problem_);
    }
    if (!advance() || !statements(nullptr, 0)) {
        return refused(Format, problem_);
    }
    // What follows the graph's closing brace is not read.

    for (std::size_t v = 0; v < labels_.size(); ++v) {
        // Ids become labels only after the whole body, since a label may stand in any later
        // statement. They need no new check: vertex() tested this same form.
        if (!labelled_[v]) {
            const std::string_view id = vertices_.id(static_cast<int>(v));
            labels_[v] = normal_name(shown_label(id, id));
        }
    }
    return named_graph(Format, vertices_, edges_, std::move(labels_),
                       directed ? "Граф в файле ориентированный (digraph): стрелки прочитаны как "
                                  "рёбра без направления."
                                : "");
}

} // namespace

GraphRead read_dot(std::string_view text, const std::string& file_name) {
    // The temporary reader lives until run() returns, and with it the strings that the tokens
    // refer to.
    return DotReading(without_bom(text), file_name).run();
}

// Looks only at the header: an optional strict, graph or digraph, an optional name, and an opening
// brace. The body is not read, so true does not mean that read_dot will accept the text. A fault
// of the lexer is simply a no.
bool starts_as_dot(std::string_view text) {
    Lexer lexer(without_bom(text));
    Token token;
    if (!lexer.next(token)) {
        return false;
    }
    if (keyword(token, "strict") && !lexer.next(token)) {
        return false;
    }
    if (!keyword(token, "graph") && !keyword(token, "digraph")) {
        return false;
    }
    if (!lexer.next(token)) {
        return false;
    }
    if (token.kind == Kind::Id && !lexer.next(token)) {
        return false;
    }
    return token.kind == Kind::LeftBrace;
}

} // namespace formats
