#pragma once

// A worksheet's pages as a PDF, drawn by the program itself, the same pages it prints.

#include <memory>
#include <string>

struct PrintedDocument;
struct WorksheetPages;

// The paper of a PDF: the worksheet's pages are laid out on its printable width and height.
enum class TPaper { A4, Letter };

// The bytes of the PDF file of `pages`; empty when they could not be drawn.
std::string WorksheetPdf(const WorksheetPages& pages, TPaper paper = TPaper::A4);

// Writes the PDF of `pages` to `path`, whole or not at all. Empty on success; otherwise the Russian
// message naming the file and the reason.
std::string SaveWorksheetPdf(const std::string& path, const WorksheetPages& pages,
                             TPaper paper = TPaper::A4);

// The same for a document of blocks.
std::string DocumentPdf(const PrintedDocument& document, TPaper paper = TPaper::A4);
std::string SaveDocumentPdf(const std::string& path, const PrintedDocument& document,
                            TPaper paper = TPaper::A4);

// What drawing pages needs in a program without windows (the trace command): Qt's application
// object on a platform that needs no display, made while this object lives. Qt's own messages are
// kept off the program's error output, which is the user's; should the platform not start, the
// program ends with 1 after one line saying so. Not for a program whose windows are up: it has
// its application object already.
class TPagesApplication {
public:
    TPagesApplication();
    ~TPagesApplication();
    TPagesApplication(const TPagesApplication&) = delete;
    TPagesApplication& operator=(const TPagesApplication&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
