#include "trace_table.h"

#include "step_effect.h"
#include "step_explanation.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <string_view>
#include <unistd.h>

namespace {

std::string_view ActionName(StepBranch branch, TraceFormat format) {
    if (format == TraceFormat::Markdown)
        return step_action_name(branch);
    switch (branch) {
    case StepBranch::NewRoot:
        return "root";
    case StepBranch::Advance:
        return "advance";
    case StepBranch::Retreat:
        return "retreat";
    case StepBranch::EmptyStack:
        return "empty";
    case StepBranch::Final:
        return "final";
    }
    return {};
}

void AppendNumber(std::string& text, long long value) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void WriteHeader(const TraceOptions& options, std::string& text) {
    if (options.format == TraceFormat::Csv) {
        text += options.stack ? "step,action,vertex,stack,components,colour\n"
                              : "step,action,vertex,components,colour\n";
        return;
    }
    text += options.stack ? "| Шаг | Действие | Вершина | Стек | Компонент | Цвет | Пояснение |\n"
                            "|---:|---|---:|---|---:|---|---|\n"
                          : "| Шаг | Действие | Вершина | Компонент | Цвет | Пояснение |\n"
                            "|---:|---|---:|---:|---|---|\n";
}

void WriteRow(const TraceOptions& options, const StepRow& row, CONNECTIVITY_MATRIX& matrix,
              std::string& text) {
    const bool csv = options.format == TraceFormat::Csv;
    const std::string_view between = csv ? "," : " | ";
    if (!csv)
        text += "| ";
    AppendNumber(text, row.step);
    text += between;
    text += ActionName(row.outcome.branch, options.format);
    text += between;
    row.append_vertex(text);
    text += between;
    if (options.stack) {
        // The line as the window shows it; a spreadsheet gets it without the last space.
        const std::size_t start = text.size();
        row.append_stack(text);
        if (csv && text.size() > start)
            text.pop_back();
        text += between;
    }
    AppendNumber(text, row.components);
    text += between;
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
    text += row.explanation(matrix);
    text += " |\n";
}

} // namespace

void TraceOutput::flush() {
    std::size_t written = 0;
    while (error_ == 0 && written < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        else if (n == 0)
            error_ = EIO; // nothing taken and no reason given: trying again would not end
        else if (errno != EINTR)
            error_ = errno;
    }
    buffer_.clear();
}

int write_trace(CONNECTIVITY_MATRIX& matrix, const TraceOptions& options, TraceOutput& out) {
    WriteHeader(options, out.text());
    const SearchWalk walk = walk_steps(matrix, [&](const StepRow& row) {
        WriteRow(options, row, matrix, out.text());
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
