#pragma once

// A document the program prints or writes as PDF beside the tracing worksheet: a lesson's sheet of
// tasks, the class's table. Its blocks are laid out in order on the pages by the worksheet's own
// rules: the same fonts and margins, rules round every cell, a table's header again on every page
// it runs over, a picture never cut.

#include "worksheet_pages.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

struct DocumentHeading {
    std::string text;
};

// Running text, bold where it names a term.
struct DocumentParagraph {
    std::vector<WorksheetRun> runs;
};

// A table of text cells. Each column is as wide as its widest text, the last one takes what is
// left; where they do not fit the page, every column gives up a share of its width and its texts
// go onto more lines.
struct DocumentTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    // The columns of numbers, aligned right; none where empty.
    std::vector<bool> numbers;
    // The least height of a row in millimetres: room for a pupil to write in; 0 for the text's
    // own height.
    double writing_mm = 0;
};

// The blocks that follow go onto a new page, unless the page is empty.
struct DocumentPageBreak {};

// A tracing worksheet inside the document: its exercise where the document has got to, and its
// key, when it has one, from a new page. An empty heading or pupil's line is left out.
struct DocumentWorksheet {
    WorksheetPages pages;
};

using DocumentBlock = std::variant<DocumentHeading, DocumentParagraph, DocumentTable,
                                   WorksheetPicture, DocumentWorksheet, DocumentPageBreak>;

struct PrintedDocument {
    // The document's own title, as a print queue names it.
    std::string title;
    std::vector<DocumentBlock> blocks;
    // The graphs that the pictures and the worksheets draw from, kept as long as the document.
    std::vector<std::shared_ptr<CONNECTIVITY_MATRIX>> graphs;
};
