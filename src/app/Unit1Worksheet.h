#pragma once

// Worksheets of the graph the window shows, printed or written as PDF: what the commands «Печать
// рабочего листа...» and «Рабочий лист в PDF...» do.

#include "worksheet_pages.h"

struct PrintedDocument;

#include <string>

// Where the current graph came from, as its worksheet names it.
std::string CurrentGraphSource();
// Asks how the worksheet of the current graph is made, in the worksheet dialog, which starts from
// the last choices of this run and offers to start the exercise after the step the window shows; a
// graph too large for paper is asked about first. False when the user gave up.
bool AskWorksheetChoices(WorksheetChoices& choices);
// The worksheet of the current graph with `choices`; it reads the current graph while it lives.
WorksheetPages CurrentWorksheet(const WorksheetChoices& choices);
// «Печать рабочего листа...»: the choices, then the print dialog with its preview.
void PrintCurrentWorksheet();
// «Рабочий лист в PDF...»: the choices, then the save dialog, then the file, written whole or not
// at all; a failure is told in a message box.
void SaveCurrentWorksheetPdf();

// Asks in the save dialog where a PDF goes, the dialog titled `title` and opening in `folder`
// (empty: where the last file was saved); true with the file chosen in `path`.
bool AskPdfFile(const std::string& title, const std::string& folder, std::string& path);
// Asks so where the PDF of `document` goes and writes it, whole or not at all; a failure is told
// in a message box captioned `not_saved`.
void SaveDocumentPdfAsked(const PrintedDocument& document, const std::string& title,
                          const std::string& folder, const std::string& not_saved);
