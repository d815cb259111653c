// The adjacency table: rows of cells, an optional first row and first column of names.

#include "format_support.h"

#include <algorithm>
#include <cstdint>

namespace formats {

namespace {

constexpr GraphFormat Format = GraphFormat::Table;

// Spaces behaves unlike the others: a run of blanks is one separator, so an empty cell cannot be
// expressed, and the checks on row length differ for it.
enum class Separator { Tab, Semicolon, Comma, Spaces };

// A cell with its quotes and the blanks around it taken off. Whether it was quoted is kept apart,
// because kind_of decides by it.
struct Cell {
    std::string text;
    bool quoted = false;
    std::size_t offset = 0; // where the cell begins in the text
};

// Blank and NoEdge both mean no edge, but they are not interchangeable: a Blank may be dropped
// from the end of a row or stand in the corner of a header, a NoEdge may not.
enum class CellKind { Blank, NoEdge, Edge, Name };

// Line ends are left out on purpose of the scans below: skipping blanks must not run on into the
// next row.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool is_line_end(char c) {
    return c == '\n' || c == '\r';
}

// A number as a table's cell holds one: a sign, digits, a decimal point or comma and digits.
bool is_number(std::string_view text, bool& zero) {
    // For "-0,5" the sign goes, the comma is the one point allowed and the 5 clears `zero`, so a
    // weight like this is an edge; "0,0" leaves it set. "1.2.3" fails at its second point and "."
    // for want of digits. `zero` has a meaning only when the result is true.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        text.remove_prefix(1);
    }
    bool digits = false;
    bool point = false;
    zero = true;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
            zero = zero && c == '0';
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

CellKind kind_of(const Cell& cell) {
    // Quotes settle the kind before the text is looked at: a quoted 1 is a name, and so is a
    // quoted empty cell. This is how a header of numbers in quotes is told from a row of edges.
    if (cell.quoted) {
        return CellKind::Name;
    }
    const std::string_view text = cell.text;
    if (text.empty()) {
        return CellKind::Blank;
    }
    // A hyphen, an en dash, an em dash and a minus sign: what tables put for "no road".
    if (text == "-" || text == "\u2013" || text == "\u2014" || text == "\u2212") {
        return CellKind::NoEdge;
    }
    if (text == "*") {
        return CellKind::Edge;
    }
    bool zero = false;
    if (is_number(text, zero)) {
        return zero ? CellKind::NoEdge : CellKind::Edge;
    }
    return CellKind::Name;
}

// Splits the text into rows of cells. Blank lines are passed over.
class Rows {
public:
    // The separator is chosen once, from the first row, and holds for the whole text. The text is
    // borrowed and must outlive the object.
    explicit Rows(std::string_view text) : text_(text) { separator_ = choose_separator(); }

    Separator separator() const { return separator_; }

    // The next row into `cells`, and where it begins; false at the end of the text or at a fault,
    // which fault() then tells.
    bool next(std::vector<Cell>& cells, std::size_t& row_offset) {
        cells.clear();
        while (at_ < text_.size()) {
            // A line of nothing but blanks is no row.
            std::size_t i = at_;
            // In a table split by tabs a tab is not skipped, so a line of tabs alone is a row of
            // blank cells, a vertex without edges, and not a blank line.
            while (i < text_.size() && is_space(text_[i]) &&
                   !(separator_ == Separator::Tab && text_[i] == '\t')) {
                ++i;
            }
            if (i < text_.size() && is_line_end(text_[i])) {
                at_ = skip_line_end(i);
                continue;
            }
            if (i == text_.size()) {
                at_ = i;
                return false;
            }
            row_offset = at_;
            // A false from here is a fault, unlike the false at the end of the text. Both end a
            // caller's loop, so the caller must ask faulty() afterwards.
            return read_row(cells);
        }
        return false;
    }

    bool faulty() const { return !fault_.empty(); }
    const std::string& fault() const { return fault_; }
    std::size_t fault_offset() const { return fault_offset_; }

private:
    std::size_t skip_line_end(std::size_t i) const {
        if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') {
            return i + 2;
        }
        return i + 1;
    }

    bool separates(char c) const {
        switch (separator_) {
        case Separator::Tab:
            return c == '\t';
        case Separator::Semicolon:
            return c == ';';
        case Separator::Comma:
            return c == ',';
        case Separator::Spaces:
            return is_space(c);
        }
        return false;
    }

    // Blanks around a cell that are not its separator.
    std::size_t skip_padding(std::size_t i) const {
        while (i < text_.size() && is_space(text_[i]) && !separates(text_[i])) {
            ++i;
        }
        return i;
    }

    // The first separator that the first row holds outside quotes: a tab, a semicolon, a comma,
    // or else spaces.
    Separator choose_separator() const {
        bool quoted = false;
        bool tab = false;
        bool semicolon = false;
        bool comma = false;
        bool started = false;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const char c = text_[i];
            if (c == '"') {
                // A doubled quote inside a quoted cell flips this twice and changes nothing, so
                // separators and line ends within quotes stay hidden from the choice.
                quoted = !quoted;
            } else if (quoted) {
                continue;
            } else if (is_line_end(c)) {
                // Blank lines ahead of the table do not count as the first row: the scan ends at a
                // line end only after something other than blanks has been seen.
                if (started) {
                    break;
                }
            } else if (c == '\t') {
                tab = true;
            } else if (c == ';') {
                semicolon = true;
            } else if (c == ',') {
                comma = true;
            }
            started = started || !(is_space(c) || is_line_end(c));
        }
        // Rank decides, not position. A first row of 1,5;0 holds both a comma and a semicolon and
        // is split at the semicolon, which leaves 1,5 whole as a decimal number.
        return tab         ? Separator::Tab
               : semicolon ? Separator::Semicolon
               : comma     ? Separator::Comma
                           : Separator::Spaces;
    }

    // Gives back false so that read_row can return it directly. at_ stays where it was, so reading
    // must not go on after a fault.
    bool fail(std::size_t offset, std::string what) {
        fault_ = std::move(what);
        fault_offset_ = offset;
        return false;
    }

    bool read_row(std::vector<Cell>& cells) {
        std::size_t i = at_;
        while (true) {
            if (separator_ == Separator::Spaces) {
                while (i < text_.size() && is_space(text_[i])) {
                    ++i;
                }
                // Trailing blanks end the row here without adding a cell. next() has made sure
                // that the line holds something else, so a row split by spaces has at least one
                // cell.
                if (i == text_.size() || is_line_end(text_[i])) {
                    break;
                }
            } else {
                i = skip_padding(i);
            }
            Cell cell;
            cell.offset = i;
            if (i < text_.size() && text_[i] == '"') {
                cell.quoted = true;
                ++i;
                while (true) {
                    if (i == text_.size()) {
                        return fail(cell.offset, "кавычка не закрыта до конца текста");
                    }
                    // Two quotes in a row stand for one in the text: "a""b" is the cell a"b. Until
                    // the closing quote, separators and line ends are ordinary text.
                    if (text_[i] == '"') {
                        if (i + 1 < text_.size() && text_[i + 1] == '"') {
                            cell.text += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    cell.text += text_[i++];
                }
                i = skip_padding(i);
                if (i < text_.size() && !separates(text_[i]) && !is_line_end(text_[i])) {
                    return fail(i, "после закрывающей кавычки ожидался разделитель клеток или "
                                   "конец строки");
                }
            } else {
                const std::size_t begin = i;
                while (i < text_.size() && !separates(text_[i]) && !is_line_end(text_[i])) {
                    ++i;
                }
                std::size_t end = i;
                // Blanks at the end are cut, those inside stay: "New York ;" gives the cell New
                // York.
                while (end > begin && is_space(text_[end - 1])) {
                    --end;
                }
                cell.text.assign(text_.substr(begin, end - begin));
            }
            // Checked before the push, so a row can reach MaxVertices + 1 cells: one for the name
            // at its start and one for each vertex.
            if (cells.size() > static_cast<std::size_t>(MaxVertices)) {
                return fail(cell.offset, "в строке больше " + std::to_string(MaxVertices + 1) +
                                             " клеток, а вершин может быть не больше " +
                                             std::to_string(MaxVertices));
            }
            cells.push_back(std::move(cell));
            // A separator just before the line end sends the loop round once more for an empty
            // cell: with semicolons, "1;" is two cells, the second one blank.
            if (i == text_.size() || is_line_end(text_[i])) {
                break;
            }
            ++i; // the separator
        }
        at_ = i == text_.size() ? i : skip_line_end(i);
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    Separator separator_;
    std::string fault_;
    std::size_t fault_offset_ = 0;
};

// Blank cells at the end of a row: a spreadsheet leaves them out or puts them in.
void drop_trailing_blanks(std::vector<Cell>& cells, std::size_t keep) {
    // The first `keep` cells stay even if blank. Callers rely on it: the first row must keep its
    // cell 0, and the width counted after a row's name must not fall below zero.
    while (cells.size() > keep && kind_of(cells.back()) == CellKind::Blank) {
        cells.pop_back();
    }
}

// The row takes the high half, so that sorting the keys gives reading order, by row and then by
// column. key(1, 2) is 4294967298, that is 1 shifted by 32 bits plus 2.
std::uint64_t key(int row, int column) {
    return (static_cast<std::uint64_t>(row) << 32) | static_cast<std::uint32_t>(column);
}

std::string cell_name(const std::vector<std::string>& names, int v) {
    return names.empty() ? std::to_string(v + 1) : quoted(names[static_cast<std::size_t>(v)]);
}

} // namespace

GraphRead read_table(std::string_view whole, const std::string& file_name) {
    const std::string_view text = without_bom(whole);
    const auto fail = [&](std::size_t offset, const std::string& what) {
        return refused(Format, problem_at(file_name, Format, text, offset, what));
    };
    Rows rows(text);
    const bool spaces = rows.separator() == Separator::Spaces;

    std::vector<Cell> first;
    std::size_t first_offset = 0;
    if (!rows.next(first, first_offset)) {
        if (rows.faulty()) {
            return fail(rows.fault_offset(), rows.fault());
        }
        return refused(Format, problem_of_text(file_name, Format, "в тексте нет таблицы"));
    }
    // Comes before the header test, where a blank cell after the last name would make the row look
    // like data.
    if (!spaces) {
        drop_trailing_blanks(first, 1);
    }
    // A first row of names: every cell but the corner a name, the corner a name or blank.
    const bool header =
        std::all_of(first.begin() + 1, first.end(),
                    [](const Cell& c) { return kind_of(c) == CellKind::Name; }) &&
        (kind_of(first[0]) == CellKind::Name || kind_of(first[0]) == CellKind::Blank) &&
        (first.size() > 1 || kind_of(first[0]) == CellKind::Name);

    std::vector<Cell> cells;
    std::size_t row_offset = 0;
    bool have_row = false;
    // Without a header the first row is data already read, so it is handed to the loop as its
    // first pass; the loop calls next() only after a pass.
    if (header) {
        have_row = rows.next(cells, row_offset);
    } else {
        cells = first;
        row_offset = first_offset;
        have_row = true;
    }
    // The first data row decides for the whole table: the rows after it must then begin with a
    // name as well, and the loop refuses one that does not.
    const bool name_column = have_row && !cells.empty() && kind_of(cells[0]) == CellKind::Name;

    std::vector<Cell> row_names;
    std::vector<std::uint64_t> upper; // edges in cells above the diagonal, in reading order
    std::vector<std::uint64_t> lower; // edges below it, as the cells above that mirror them
    EdgeCollector edges;
    int row = 0;
    std::size_t widest = 0;
    std::size_t widest_offset = 0;
    std::size_t narrowest = SIZE_MAX;
    std::size_t narrowest_offset = 0;
    for (; have_row; have_row = rows.next(cells, row_offset), ++row) {
        if (row >= MaxVertices) {
            return fail(row_offset, "в таблице больше " + std::to_string(MaxVertices) +
                                        " строк, а вершин может быть не больше " +
                                        std::to_string(MaxVertices));
        }
        std::size_t from = 0;
        if (name_column) {
            if (kind_of(cells[0]) != CellKind::Name) {
                return fail(cells[0].offset, "ожидалось имя вершины в начале строки, как в "
                                             "первой строке таблицы, а стоит " +
                                                 quoted(cells[0].text));
            }
            // The name is moved out, so cell 0 is not to be read again; `from` keeps the steps
            // below clear of it.
            row_names.push_back(std::move(cells[0]));
            from = 1;
        }
        if (!spaces) {
            drop_trailing_blanks(cells, from);
        }
        const std::size_t width = cells.size() - from;
        // How many rows there are is known only at the end, so the widths are judged after the
        // loop. The strict comparisons keep the place of the first row that is widest or
        // narrowest, which is the one a message points at.
        if (width > widest) {
            widest = width;
            widest_offset = row_offset;
        }
        if (width < narrowest) {
            narrowest = width;
            narrowest_offset = row_offset;
        }
        for (std::size_t k = from; k < cells.size(); ++k) {
            const Cell& cell = cells[k];
            const int column = static_cast<int>(k - from);
            switch (kind_of(cell)) {
            case CellKind::Name:
                return fail(cell.offset, "ожидалось число, пустая клетка, 0 или «-», а стоит " +
                                             quoted(cell.text));
            case CellKind::Edge:
                edges.add(row, column);
                // Both halves are keyed by the smaller index and then the larger, so a cell and
                // its mirror share one key: an edge at row 2, column 0 goes into `lower` as key(0,
                // 2). A cell on the diagonal is its own mirror and goes into neither.
                if (column > row) {
                    upper.push_back(key(row, column));
                } else if (column < row) {
                    lower.push_back(key(column, row));
                }
                break;
            case CellKind::Blank:
            case CellKind::NoEdge:
                break;
            }
        }
    }
    if (rows.faulty()) {
        return fail(rows.fault_offset(), rows.fault());
    }
    const int n = row;
    // Reached only with a header: without one, the first row has been counted as data.
    if (n == 0) {
        return fail(first_offset, "после строки имён нет ни одной строки таблицы");
    }

    std::vector<Cell> header_names;
    if (header) {
        // The corner cell stands before the names where the rows begin with names, unless
        // spaces separate the cells and a blank corner left no cell at all.
        const bool corner =
            name_column && (!spaces || first.size() == static_cast<std::size_t>(n) + 1);
        // For two rows that begin with names, split by spaces, a first row "a b" has 2 cells and
        // is all names, while "x a b" has 3, one more than the rows, and loses its corner x.
        header_names.assign(first.begin() + (corner ? 1 : 0), first.end());
        if (header_names.size() != static_cast<std::size_t>(n)) {
            return fail(first_offset, "в первой строке " + std::to_string(header_names.size()) +
                                          " имён, а строк в таблице " + std::to_string(n) +
                                          ": таблица должна быть квадратной");
        }
    }
    // Has to come before edges.build(n): an edge marked in column n or beyond would refer to a
    // vertex that does not exist.
    if (widest > static_cast<std::size_t>(n)) {
        return fail(widest_offset, "в строке " + std::to_string(widest) +
                                       " клеток, а строк в "
                                       "таблице " +
                                       std::to_string(n) + ": таблица должна быть квадратной");
    }
    // With the other separators a short row is accepted and its absent cells mean no edge, as
    // blank ones at the end do. With spaces, a cell left empty anywhere in the row closes up the
    // gap, so there is no telling which column the later cells belong to.
    if (spaces && narrowest < static_cast<std::size_t>(n)) {
        return fail(narrowest_offset, "в строке " + std::to_string(narrowest) +
                                          " клеток, а строк в таблице " + std::to_string(n) +
                                          ": таблица должна быть квадратной (пустую клетку "
                                          "можно записать как 0 или «-»)");
    }

    std::vector<std::string> names;
    // With neither a header nor a name column both lists are empty, `names` stays empty and
    // messages call the vertices by number.
    const std::vector<Cell>& named = header ? header_names : row_names;
    for (const Cell& cell : named) {
        std::string name = normal_name(cell.text);
        if (const std::string fault = name_fault(name); !fault.empty()) {
            return fail(cell.offset, fault);
        }
        names.push_back(std::move(name));
    }
    // The cells are matched to vertices by position, so row v and column v must be the same
    // vertex. The two spellings are compared in their normal form.
    if (header && name_column) {
        for (int v = 0; v < n; ++v) {
            const std::string row_name = normal_name(row_names[static_cast<std::size_t>(v)].text);
            if (row_name != names[static_cast<std::size_t>(v)]) {
                return fail(row_names[static_cast<std::size_t>(v)].offset,
                            "строка " + std::to_string(v + 1) + " названа " + quoted(row_name) +
                                ", а столбец " + std::to_string(v + 1) + " — " +
                                quoted(names[static_cast<std::size_t>(v)]) +
                                ": имена строк и столбцов должны идти в одном порядке");
            }
        }
    }

    GraphRead read;
    read.format = Format;
    read.vertex_count = n;
    read.edges = edges.build(n);

    // The first cell, in reading order, whose mirror says otherwise: the smallest key that only
    // one of the two halves holds.
    std::sort(lower.begin(), lower.end());
    std::vector<std::uint64_t> differ;
    std::set_symmetric_difference(upper.begin(), upper.end(), lower.begin(), lower.end(),
                                  std::back_inserter(differ));
    if (!differ.empty()) {
        const std::uint64_t first_key = differ.front();
        const int a = static_cast<int>(first_key >> 32);
        const int b = static_cast<int>(first_key & 0xFFFFFFFFu);
        // Tells which of the two cells is marked. If the edge stands only at row 2, column 0, the
        // key gives a = 0 and b = 2 and is not in `upper`, so `from` is 2 and `to` is 0. One such
        // pair is reported, however many there are.
        const bool above = std::binary_search(upper.begin(), upper.end(), first_key);
        const int from = above ? a : b;
        const int to = above ? b : a;
        read.notes.push_back("Таблица не симметрична: в строке " + cell_name(names, from) +
                             ", столбце " + cell_name(names, to) + " ребро есть, а в строке " +
                             cell_name(names, to) + ", столбце " + cell_name(names, from) +
                             " — нет. Граф прочитан как неориентированный: вершины соединены, "
                             "если ребро отмечено хотя бы в одной из двух клеток.");
    }
    if (!names.empty()) {
        finish_names(read, std::move(names), {}, true);
    }
    return read;
}

// Does the whole reading and throws the graph away, so it costs as much as read_table itself. The
// empty file name goes only into a message that is dropped.
bool reads_as_table(std::string_view text) {
    return read_table(text, "").ok();
}

// A looser test than reads_as_table: it looks at the separator and the row widths, not at what the
// cells hold, so a table with a wrong cell still passes.
bool shaped_as_table(std::string_view text) {
    text = without_bom(text);
    Rows rows(text);
    if (rows.separator() != Separator::Tab && rows.separator() != Separator::Semicolon) {
        return false;
    }
    std::vector<Cell> cells;
    std::size_t offset = 0;
    std::vector<std::size_t> widths;
    while (rows.next(cells, offset)) {
        drop_trailing_blanks(cells, 1);
        widths.push_back(cells.size());
    }
    // Text with a tab or semicolon separator whose cells cannot be split still counts as a table
    // here, although read_table refuses it.
    if (rows.faulty()) {
        return true;
    }
    const std::size_t n = widths.size();
    // The count of rows may include a header and the widths a name column, so a width may differ
    // from it by one. For 4 rows, 3 cells fit a header over 3 unnamed rows, 4 a plain square or
    // one with both, and 5 fit 4 named rows without a header.
    return n >= 2 && std::all_of(widths.begin(), widths.end(),
                                 [n](std::size_t w) { return w + 1 >= n && w <= n + 1; });
}

} // namespace formats
