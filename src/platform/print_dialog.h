#pragma once

#include "component.h"

#include <string>

struct PrintedDocument;
struct WorksheetPages;

// The system's print dialog with a preview of the pages, which the program draws itself: the
// preview shows them on the printer's paper, and printing from it first asks for the printer.
class TPrintDialog : public TComponent {
public:
    explicit TPrintDialog(TComponent* AOwner) : TComponent(AOwner) {}

    std::string Title = "Печать рабочего листа";
    // The pages to print, a worksheet's or a document's (the one that is set); they must outlive
    // Execute.
    const WorksheetPages* Pages = nullptr;
    const PrintedDocument* Document = nullptr;
    // Why the pages were not printed when the printer could not take them, after Execute; empty
    // otherwise.
    std::string Failure;

    // Shows the preview modally; true when the pages were printed.
    bool Execute();
};

// Prints `pages` through the print dialog and its preview; true when they were printed. A printer
// that would not take them is told in a message box.
bool PrintWorksheet(const WorksheetPages& pages);
// The same for a document, titled `title` in the dialog; a printer's refusal is captioned
// `not_printed`.
bool PrintDocument(const PrintedDocument& document, const std::string& title,
                   const std::string& not_printed);
