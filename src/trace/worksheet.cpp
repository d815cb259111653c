#include "worksheet.h"

#include "step_effect.h"
#include "svg_picture.h"
#include "trace_picture.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// The pictures' width on paper, the page's width less its margins; their height follows the
// drawing area's proportions.
constexpr double PictureWidthMm = 180;
// The squares on paper, grown so that their captions are 16 pixels of the picture: at 180 mm for
// 545 pixels a digit (0.72 of the font's size) is 3.8 mm high.
constexpr double PaperSquareScale = 16.0 / PictureCaptionPixels;
// The answer key's stack column is as wide as the deepest stack's line, up to this many characters;
// a deeper one goes onto more lines.
constexpr std::size_t WidestStackColumn = 40;

const char* const Style = R"(@page { size: A4; margin: 14mm 15mm; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 11pt;
       color: #000; background: #fff; margin: 0; }
@media screen { body { max-width: 180mm; margin: 10mm auto; } }
h1 { font-size: 15pt; margin: 0 0 2mm; }
p { margin: 0 0 2mm; }
.pupil { margin-bottom: 3mm; }
.picture { text-align: center; margin: 2mm 0 3mm; }
.picture svg { display: inline-block; vertical-align: top; box-sizing: border-box;
               border: 0.3mm solid #000; }
table { border-collapse: collapse; width: 100%; }
thead { display: table-header-group; }
tr { break-inside: avoid; page-break-inside: avoid; }
th, td { border: 0.3mm solid #000; padding: 1mm 1.5mm; text-align: left; vertical-align: top; }
th { background: #e8e8e8; }
td.number { text-align: right; white-space: nowrap; }
.exercise td { height: 6.5mm; }
.exercise col.action { width: 30%; }
.exercise col.stack { width: 45%; }
.key { break-before: page; page-break-before: always; }
.key table { font-size: 9.5pt; }
.key th { white-space: nowrap; }
.key col.fit { width: 1%; }
.key td.stack { overflow-wrap: break-word; }
.swatch { display: inline-block; width: 3mm; height: 3mm; border: 0.2mm solid #000;
          vertical-align: -0.3mm; margin-right: 1mm; }
.result { font-weight: bold; margin-top: 3mm; }
figure.final { margin: 3mm 0 0; break-inside: avoid; page-break-inside: avoid; }
td.action, td.colour { white-space: nowrap; }
)";

// What a pupil is to do, in the words of the search asked for.
const char* const StackInstruction =
    "<p class=\"instruction\">Найдите компоненты связности этого графа поиском в глубину "
    "со стеком, шаг за шагом. На каждом шаге выполняется одно действие: "
    "<b>новый корень</b> — в пустой стек кладётся непосещённая вершина с наименьшим "
    "номером; <b>продвижение</b> — в стек кладётся непосещённый сосед верхней вершины с "
    "наименьшим номером; <b>возврат</b> — у верхней вершины нет непосещённых соседей, "
    "она пройдена и снимается со стека; <b>стек пуст</b> — компонента найдена целиком; "
    "<b>конец</b> — непосещённых вершин не осталось. Запишите в таблицу для каждого шага "
    "действие, стек после шага (номера вершин снизу вверх) и число найденных "
    "компонент.</p>\n";
const char* const QueueInstruction =
    "<p class=\"instruction\">Найдите компоненты связности этого графа поиском в ширину "
    "с очередью, шаг за шагом. На каждом шаге выполняется одно действие: "
    "<b>новый корень</b> — в пустую очередь ставится непосещённая вершина с наименьшим "
    "номером; <b>сосед в очередь</b> — в конец очереди ставится непосещённый сосед первой "
    "вершины очереди с наименьшим номером; <b>из очереди</b> — у первой вершины очереди нет "
    "непосещённых соседей, она пройдена и убирается из очереди; <b>очередь пуста</b> — "
    "компонента найдена целиком; <b>конец</b> — непосещённых вершин не осталось. Запишите в "
    "таблицу для каждого шага действие, очередь после шага (номера вершин от начала к концу) "
    "и число найденных компонент.</p>\n";

void Number(std::string& text, long long value) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void Picture(CONNECTIVITY_MATRIX& matrix, long long steps, const SearchMethod& method,
             const char* id, TextSink& out) {
    out.text() += "<div class=\"picture\">";
    // Framed on all sides by the page, not by the screen's bevel along two of them.
    write_svg(picture_after(matrix, steps, method), matrix_edges(matrix), out, id,
              {.area_bevel = false, .square_scale = PaperSquareScale});
    out.text() += "</div>\n";
    out.spill_if_full();
}

// The pictures' size on paper: the drawing area's proportions at PictureWidthMm.
std::string PictureSize() {
    char size[128];
    std::snprintf(size, sizeof size, ".picture svg { width: %.1fmm; height: %.1fmm; }\n",
                  PictureWidthMm, PictureWidthMm * PictureDefaultHeight / PictureDefaultWidth);
    return size;
}

void ExerciseTable(long long steps, const SearchMethod& method, TextSink& out) {
    std::string& text = out.text();
    text += "<table class=\"exercise\">\n<colgroup><col class=\"step\"><col class=\"action\">"
            "<col class=\"stack\"><col class=\"count\"></colgroup>\n"
            "<thead><tr><th>Шаг</th><th>Действие</th><th>";
    text += method.line_name();
    text += "</th><th>Компонент</th></tr></thead>\n<tbody>\n";
    for (long long step = 1; step <= steps; ++step) {
        text += "<tr><td class=\"number\">";
        Number(text, step);
        text += "</td><td></td><td></td><td></td></tr>\n";
        out.spill_if_full();
    }
    text += "</tbody>\n</table>\n";
}

// The length in characters of the longest line of the search of `method` on `matrix`.
std::size_t DeepestStackLine(CONNECTIVITY_MATRIX& matrix, const SearchMethod& method) {
    std::size_t deepest = 0;
    std::string line;
    walk_steps(matrix, method, [&](const StepRow& row) {
        // Only a vertex taken in makes the line longer.
        if (row.outcome.branch == StepBranch::NewRoot ||
            row.outcome.branch == StepBranch::Advance) {
            line.clear();
            row.append_stack(line);
            deepest = std::max(deepest, line.size());
        }
        return true;
    });
    return deepest;
}

void KeyTable(CONNECTIVITY_MATRIX& matrix, const SearchMethod& method, TextSink& out) {
    std::string& text = out.text();
    // The columns as wide as what they hold: the numbers, the actions and the colours on one
    // line, the stack as wide as its deepest line (up to a limit), the sentences in the rest.
    text += "<table class=\"answers\">\n<colgroup><col class=\"fit\"><col class=\"fit\">"
            "<col class=\"fit\"><col class=\"stack\" style=\"width: ";
    Number(text, static_cast<long long>(std::clamp<std::size_t>(DeepestStackLine(matrix, method), 4,
                                                                WidestStackColumn)));
    text += "ch\"><col class=\"fit\"><col class=\"fit\"><col></colgroup>\n"
            "<thead><tr><th>Шаг</th><th>Действие</th><th>Вершина</th><th>";
    text += method.line_name();
    text += "</th><th>Компонент</th><th>Цвет</th><th>Пояснение</th></tr></thead>\n<tbody>\n";
    const SearchWalk walk = walk_steps(matrix, method, [&](const StepRow& row) {
        text += "<tr><td class=\"number\">";
        Number(text, row.step);
        text += "</td><td class=\"action\">";
        text += row.action();
        text += "</td><td class=\"number\">";
        row.append_vertex(text);
        text += "</td><td class=\"stack\">";
        row.append_stack(text);
        text += "</td><td class=\"number\">";
        Number(text, row.components);
        text += "</td><td class=\"colour\">";
        if (const ComponentColour* colour = row.colour()) {
            text += "<span class=\"swatch\" style=\"background: " + colour_text(colour->rgb()) +
                    "\"></span>";
            text += colour->name;
        }
        text += "</td><td>";
        append_escaped(text, row.explanation(matrix));
        text += "</td></tr>\n";
        out.spill_if_full();
        return true;
    });
    text += "</tbody>\n</table>\n<p class=\"result\">Выявлено компонент связности: ";
    Number(text, walk.components);
    text += "</p>\n";
}

} // namespace

void write_worksheet(CONNECTIVITY_MATRIX& matrix, long long steps, const WorksheetOptions& options,
                     TextSink& out) {
    std::string& text = out.text();
    text += "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>Компоненты связности: упражнение</title>\n<style>\n";
    text += Style;
    text += PictureSize();
    const SearchMethod& method = *options.method;
    text += "</style>\n</head>\n<body>\n<section class=\"sheet\">\n"
            "<h1>Компоненты связности: ";
    text += method.title();
    text += "</h1>\n"
            "<p class=\"pupil\">Фамилия, имя: ______________________________ "
            "Класс: ________</p>\n<p class=\"source\">Граф: ";
    append_escaped(text, options.source);
    text += "</p>\n";
    Picture(matrix, 0, method, "graph", out);
    text += &method == &BreadthFirstSearch() ? QueueInstruction : StackInstruction;
    ExerciseTable(steps, method, out);
    text += "</section>\n";
    if (options.key) {
        text += "<section class=\"key\">\n<h1>Ответы</h1>\n<p class=\"source\">Граф: ";
        append_escaped(text, options.source);
        text += "</p>\n";
        KeyTable(matrix, method, out);
        // The picture stays with its caption on one page.
        text += "<figure class=\"final\">\n<figcaption>Раскраска после последнего шага:"
                "</figcaption>\n";
        Picture(matrix, steps, method, "final", out);
        text += "</figure>\n";
        text += "</section>\n";
    }
    text += "</body>\n</html>\n";
    out.spill_if_full();
}
