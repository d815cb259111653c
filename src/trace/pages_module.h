#pragma once

// The trace command draws a worksheet's PDF pages in a module of its own, loaded only for --pdf:
// the drawing needs Qt, which the command loads for nothing else, so that it starts quickly and
// in a small address space.

#include <string>

struct WorksheetPages;

// The module's one function: draws `pages` as a PDF on A4 into `pdf`; false when they could not
// be drawn.
using PagesModuleFunction = bool (*)(const WorksheetPages& pages, std::string& pdf);
constexpr const char* PagesModuleFunctionName = "graph_components_worksheet_pdf";
