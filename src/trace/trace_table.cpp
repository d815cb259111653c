/*
 * Writes the search as a table while walk_steps runs it, so no list of rows is kept. write_trace
 * puts the header into the output's buffer, then WriteRow adds each step to it; the buffer is
 * written out when it reaches its capacity and once more at the end. A write error stays recorded
 * in TraceOutput, stops the walk and makes later flushes discard their text. Header and rows must
 * agree on the columns: options.stack drops the line's column from both, and CSV has no
 * explanation.
 */
#include "trace_table.h"

#include "step_effect.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <string_view>
#include <unistd.h>

namespace {

// A spreadsheet's words for a method: the line's column and the steps' actions, in the order of
// the step branches.
struct CsvWords {
    std::string_view method;
    std::string_view line;
    std::array<std::string_view, 5> actions;
};

constexpr CsvWords Csv[] = {
    {"dfs", "stack", {"root", "advance", "retreat", "empty", "final"}},
    {"bfs", "queue", {"root", "discover", "finish", "empty", "final"}},
};

// A method without an entry gets the depth-first words.
const CsvWords& CsvWordsOf(const SearchMethod& method) {
    for (const CsvWords& words : Csv)
        if (words.method == method.id())
            return words;
    return Csv[0];
}

void AppendNumber(std::string& text, long long value) {
    // The longest value, -9223372036854775808, takes 20 characters, so there is room for any
    // number; to_chars writes no terminating zero, and the end comes from ptr.
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void WriteHeader(const TraceOptions& options, std::string& text) {
    if (options.format == TraceFormat::Csv) {
        text += "step,action,vertex,";
        if (options.stack)
            (text += CsvWordsOf(*options.method).line) += ',';
        text += "components,colour\n";
        return;
    }
    text += "| Шаг | Действие | Вершина | ";
    if (options.stack)
        (text += options.method->line_name()) += " | ";
    // Seven columns with the line's column, six without: the second row needs one group of dashes
    // for each, or Markdown does not take it for a table.
    text += options.stack ? "Компонент | Цвет | Пояснение |\n|---:|---|---:|---|---:|---|---|\n"
                          : "Компонент | Цвет | Пояснение |\n|---:|---|---:|---:|---|---|\n";
}

// A name as a cell of a CSV row: quoted where it holds a comma, a quote or a line break.
void AppendCsvCell(std::string& text, const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        text += cell;
        return;
    }
    text += '"';
    for (const char c : cell)
        (c == '"' ? text += "\"\"" : text += c);
    text += '"';
}

// A cell of a Markdown table: a bar or a line break would end it.
void AppendMarkdownCell(std::string& text, const std::string& cell) {
    for (const char c : cell) {
        if (c == '|')
            text += "\\|";
        else if (c == '\n' || c == '\r')
            text += ' ';
        else
            text += c;
    }
}

void WriteRow(const TraceOptions& options, const StepRow& row, CONNECTIVITY_MATRIX& matrix,
              const VertexNames& names, std::string& text) {
    const bool csv = options.format == TraceFormat::Csv;
    const std::string_view between = csv ? "," : " | ";
    if (!csv)
        text += "| ";
    AppendNumber(text, row.step);
    text += between;
    // The branch's number is the index, unchecked, so CsvWords::actions must keep an entry for
    // each branch in the same order.
    if (csv)
        text += CsvWordsOf(*options.method).actions[static_cast<std::size_t>(row.outcome.branch)];
    else
        text += row.action();
    text += between;
    const auto cell = [&](const std::string& value) {
        if (csv)
            AppendCsvCell(text, value);
        else
            AppendMarkdownCell(text, value);
    };
    // Names may hold separators and pass through the escaping; vertex numbers cannot, so they go
    // straight into the row.
    if (names.named()) {
        std::string vertex;
        row.append_vertex(vertex, names);
        cell(vertex);
    } else {
        row.append_vertex(text, names);
    }
    text += between;
    if (options.stack) {
        // The line as the window shows it; a spreadsheet gets it without the last space.
        std::string line;
        row.append_stack(line, names);
        // The stack can be empty after a step, and pop_back on an empty string is undefined.
        if (csv && !line.empty())
            line.pop_back();
        if (names.named())
            cell(line);
        else
            text += line;
        text += between;
    }
    AppendNumber(text, row.components);
    text += between;
    // Without a colour the cell stays empty, but the separators round it are still written, so the
    // columns stay in line.
    if (const ComponentColour* colour = row.colour()) {
        if (csv)
            AppendNumber(text, row.outcome.colour);
        else
            text += colour->name;
    }
    if (csv) {
        text += '\n';
        return;
    }
    text += between;
    if (names.named())
        cell(row.explanation(matrix, names));
    else
        text += row.explanation(matrix, names);
    text += " |\n";
}

} // namespace

void TraceOutput::flush() {
    std::size_t written = 0;
    while (error_ == 0 && written < buffer_.size()) {
        // A write may take less than asked: of 65536 bytes with 4096 taken, the next call starts
        // at 4096 and asks for 61440. An interrupted call (EINTR) leaves `written` as it was and
        // is repeated.
        const ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        else if (n == 0)
            error_ = EIO; // nothing taken and no reason given: trying again would not end
        else if (errno != EINTR)
            error_ = errno;
    }
    // Cleared after a failure too, so that the buffer does not grow with text that will not be
    // written.
    buffer_.clear();
}

int write_trace(CONNECTIVITY_MATRIX& matrix, const TraceOptions& options, TraceOutput& out,
                const VertexNames& names) {
    WriteHeader(options, out.text());
    const SearchWalk walk = walk_steps(matrix, *options.method, [&](const StepRow& row) {
        WriteRow(options, row, matrix, names, out.text());
        out.flush_if_full();
        return out.ok();
    });
    if (options.format == TraceFormat::Markdown) {
        out.text() += "\nВыявлено компонент связности: ";
        AppendNumber(out.text(), walk.components);
        out.text() += '\n';
    }
    out.flush();
    return walk.components;
}
