#pragma once

// A PDF file as its reader sees it, read with poppler's tools (pdfinfo, pdftotext, pdftoppm).

#include "snapshot.h"

#include <string>
#include <vector>

// A word of a page where pdftotext finds it: its box in points from the page's top-left corner.
struct PdfWord {
    int page = 0; // counted from 1
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    std::string text;
};

struct PdfInfo {
    int pages = 0;
    // The first page's size in points.
    double width = 0;
    double height = 0;
};

// What pdfinfo says of the file; no pages when it cannot read it.
PdfInfo ReadPdfInfo(const std::string& pdf);
// The text of page `page` (every page for 0) in the order it was drawn, every run of white space
// made one space, so that a sentence broken over lines reads whole.
std::string PdfText(const std::string& pdf, int page = 0);
// `text` with every run of white space made one space, as PdfText gives a page's text.
std::string OneSpaced(const std::string& text);
// Every word of every page.
std::vector<PdfWord> PdfWords(const std::string& pdf);
// Page `page` rendered at `dpi` dots per inch: the whole page, or the part of width x height
// pixels at (x, y) of that rendering.
TSnapshot RenderPdfPage(const std::string& pdf, int page, double dpi, int x = 0, int y = 0,
                        int width = 0, int height = 0);
