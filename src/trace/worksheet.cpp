/*
 * Builds the HTML page as text, from top to bottom, in the sink's string. write_worksheet writes
 * the head, the exercise and, with a key, the answers and the final picture; the helpers append to
 * the same string, and some open tags that another closes, so the order of calls is part of the
 * markup. After a picture or a table row the sink may spill what has gathered. Texts from
 * WorksheetPages go through append_escaped, while tags and style are appended as they are.
 */
#include "worksheet.h"

#include "svg_picture.h"

#include <charconv>
#include <cstdio>

namespace {

// Without print-color-adjust: exact browsers may drop backgrounds in print, and the key's swatches
// with them. Columns of class fit ask for 1% and are widened by their unbreakable text, which
// leaves the rest to the last column. border-box counts the picture's border into the size that
// PictureSize sets.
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

void Number(std::string& text, long long value) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The two calls give different ids, and a further picture needs one of its own: ids must be unique
// within one HTML document.
void Picture(const WorksheetPicture& picture, const char* id, TextSink& out) {
    out.text() += "<div class=\"picture\">";
    // Framed on all sides by the page, not by the screen's bevel along two of them.
    write_svg(picture.picture, picture.edges, out, id,
              {.area_bevel = false, .square_scale = WorksheetSquareScale});
    out.text() += "</div>\n";
    out.spill_if_full();
}

// The pictures' size on paper: the drawing area's proportions at WorksheetPictureWidthMm.
std::string PictureSize() {
    char size[128];
    // The height follows from the width by the ratio of the drawing area's default sides, so the
    // picture is not stretched.
    std::snprintf(size, sizeof size, ".picture svg { width: %.1fmm; height: %.1fmm; }\n",
                  WorksheetPictureWidthMm,
                  WorksheetPictureWidthMm * PictureDefaultHeight / PictureDefaultWidth);
    return size;
}

// Leaves tbody open: the caller adds the rows, then closes tbody and table.
void Header(std::string& text, const std::vector<std::string>& columns) {
    text += "<thead><tr>";
    for (const std::string& column : columns) {
        text += "<th>";
        append_escaped(text, column);
        text += "</th>";
    }
    text += "</tr></thead>\n<tbody>\n";
}

void ExerciseTable(const WorksheetPages& pages, TextSink& out) {
    // Held across the spills below, so text() must go on returning the same string.
    std::string& text = out.text();
    text += "<table class=\"exercise\">\n<colgroup><col class=\"step\"><col class=\"action\">"
            "<col class=\"stack\"><col class=\"count\"></colgroup>\n";
    Header(text, pages.exercise_columns);
    // Both ends are included: steps 4 to 9 give six rows. Only the number is filled in; the three
    // empty cells stand under the other three columns.
    for (long long step = pages.first_step; step <= pages.last_step; ++step) {
        text += "<tr><td class=\"number\">";
        Number(text, step);
        text += "</td><td></td><td></td><td></td></tr>\n";
        out.spill_if_full();
    }
    text += "</tbody>\n</table>\n";
}

// A cell of the answer key: its class, then its text as text.
void Cell(std::string& text, const char* cell_class, const std::string& value) {
    // cell_class is the whole opening tag and goes out unescaped, so it must be markup written in
    // this code, never a text of the pages.
    text += cell_class;
    append_escaped(text, value);
    text += "</td>";
}

void KeyTable(const WorksheetPages& pages, TextSink& out) {
    std::string& text = out.text();
    // The columns as wide as what they hold: the numbers, the actions and the colours on one
    // line, the stack as wide as its deepest line (up to a limit), the sentences in the rest.
    text += "<table class=\"answers\">\n<colgroup><col class=\"fit\"><col class=\"fit\">"
            "<col class=\"fit\"><col class=\"stack\" style=\"width: ";
    // ch is the width of the digit 0 in the font used, so a count of characters serves as a width;
    // worksheet_pages keeps it between 4 and 40.
    Number(text, static_cast<long long>(pages.stack_column));
    text += "ch\"><col class=\"fit\"><col class=\"fit\"><col></colgroup>\n";
    Header(text, pages.answer_columns);
    // The function that worksheet_pages sets runs the search again and calls this for each row, so
    // rows are written as they come. The seven cells follow the order of the colgroup and of
    // answer_columns.
    pages.answers([&](const WorksheetAnswer& row) {
        text += "<tr>";
        Cell(text, "<td class=\"number\">", row.step);
        Cell(text, "<td class=\"action\">", row.action);
        Cell(text, "<td class=\"number\">", row.vertex);
        Cell(text, "<td class=\"stack\">", row.stack);
        Cell(text, "<td class=\"number\">", row.components);
        text += "<td class=\"colour\">";
        // A row without a colour keeps its empty cell, or the explanation would move one column to
        // the left.
        if (row.colour != nullptr) {
            text += "<span class=\"swatch\" style=\"background: " + colour_text(row.colour->rgb()) +
                    "\"></span>";
            append_escaped(text, row.colour->name);
        }
        text += "</td>";
        Cell(text, "<td>", row.explanation);
        text += "</tr>\n";
        out.spill_if_full();
    });
    text += "</tbody>\n</table>\n<p class=\"result\">";
    append_escaped(text, pages.result);
    text += "</p>\n";
}

// `before` opens the element, `after` closes it.
void Element(std::string& text, const char* before, const std::string& value, const char* after) {
    text += before;
    append_escaped(text, value);
    text += after;
}

} // namespace

void write_worksheet(const WorksheetPages& pages, TextSink& out) {
    std::string& text = out.text();
    Element(text, "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>",
            pages.title, "</title>\n<style>\n");
    text += Style;
    // Comes after Style and adds the size to its .picture svg rule; the style element is still
    // open and is closed by the next Element.
    text += PictureSize();
    Element(text, "</style>\n</head>\n<body>\n<section class=\"sheet\">\n<h1>", pages.heading,
            "</h1>\n");
    Element(text, "<p class=\"pupil\">", pages.pupil_line, "</p>\n");
    Element(text, "<p class=\"source\">", pages.source_line, "</p>\n");
    Picture(pages.exercise_picture, "graph", out);
    text += "<p class=\"instruction\">";
    for (const WorksheetRun& run : pages.instruction) {
        text += run.bold ? "<b>" : "";
        append_escaped(text, run.text);
        text += run.bold ? "</b>" : "";
    }
    text += "</p>\n";
    ExerciseTable(pages, out);
    text += "</section>\n";
    if (pages.key) {
        Element(text, "<section class=\"key\">\n<h1>", pages.key_heading, "</h1>\n");
        Element(text, "<p class=\"source\">", pages.source_line, "</p>\n");
        KeyTable(pages, out);
        // The picture stays with its caption on one page.
        Element(text, "<figure class=\"final\">\n<figcaption>", pages.final_caption,
                "</figcaption>\n");
        Picture(pages.final_picture, "final", out);
        text += "</figure>\n";
        text += "</section>\n";
    }
    text += "</body>\n</html>\n";
    // May leave the tail of the page in the sink's string, for the owner of the sink to write out.
    out.spill_if_full();
}
