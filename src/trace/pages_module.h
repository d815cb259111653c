#pragma once

// The trace command draws a worksheet's PDF pages in a module of its own, loaded only for --pdf:
// the drawing needs Qt, which the command loads for nothing else, so that it starts quickly and
// in a small address space.

#include <string>

struct WorksheetPages;

// Draws `pages` as a PDF on A4 into `pdf` with the module, found beside the running program or,
// installed, in the program's folder of libraries. False, with `problem` saying why, when the
// module is missing or could not draw them.
bool draw_pdf_pages(const WorksheetPages& pages, std::string& pdf, std::string& problem);

// The module's one function: draws `pages` as a PDF on A4 into `pdf`; false when they could not
// be drawn.
using PagesModuleFunction = bool (*)(const WorksheetPages& pages, std::string& pdf);
constexpr const char* PagesModuleFunctionName = "graph_components_worksheet_pdf";
