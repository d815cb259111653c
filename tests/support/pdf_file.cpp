/*
 * Runs poppler's command-line tools on a PDF and turns their output into page counts, text, word
 * boxes and pixels. Each reading makes a temporary folder of its own, runs one tool through the
 * shell and parses what it printed, or the PNG it wrote. Nothing is cached, so a PDF rewritten
 * between two calls is read afresh.
 */
#include "pdf_file.h"

#include "command_run.h"
#include "file_text.h"
#include "png_file.h"
#include "temp_folder.h"

#include <cstdio>
#include <sstream>

namespace {

// Runs one of poppler's tools, found on the PATH, with its output in `folder`.
CommandRun Poppler(const std::string& tool, std::vector<std::string> args,
                   const TempFolder& folder) {
    // The shell takes the argument after the script as $0 and the rest as $@, so the tool's name
    // becomes the command. The quotes keep a path with spaces in one piece.
    args.insert(args.begin(), {"-c", "exec \"$0\" \"$@\"", tool});
    return RunCommand("/bin/sh", args, folder.path());
}

// The value of attribute `name` of the element starting at `at`.
double Attribute(const std::string& html, std::size_t at, const std::string& name) {
    const std::size_t found = html.find(name + "=\"", at);
    // The 2 skips the equals sign and the opening quote; stod stops at the closing one, so
    // xMin="56.8" gives 56.8.
    return found == std::string::npos ? 0 : std::stod(html.substr(found + name.size() + 2));
}

} // namespace

std::string OneSpaced(const std::string& text) {
    std::string spaced;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        spaced += (spaced.empty() ? "" : " ") + word;
    return spaced;
}

PdfInfo ReadPdfInfo(const std::string& pdf) {
    const TempFolder folder{"pdf-info"};
    const CommandRun run = Poppler("pdfinfo", {pdf}, folder);
    PdfInfo info;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        // A line that does not match leaves the fields as they were, so both patterns can be tried
        // on each line. A space in the pattern matches any run of spaces, which covers pdfinfo's
        // aligned columns.
        std::sscanf(line.c_str(), "Pages: %d", &info.pages);
        std::sscanf(line.c_str(), "Page size: %lf x %lf", &info.width, &info.height);
    }
    return info;
}

std::string PdfText(const std::string& pdf, int page) {
    const TempFolder folder{"pdf-text"};
    std::vector<std::string> args = {"-raw", "-enc", "UTF-8"};
    if (page > 0)
        args.insert(args.end(), {"-f", std::to_string(page), "-l", std::to_string(page)});
    args.insert(args.end(), {pdf, "-"});
    return OneSpaced(Poppler("pdftotext", args, folder).out);
}

std::vector<PdfWord> PdfWords(const std::string& pdf) {
    const TempFolder folder{"pdf-words"};
    const std::string html = Poppler("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"}, folder).out;
    std::vector<PdfWord> words;
    int page = 0;
    // Goes from tag to tag. Words carry the number of the last page tag passed, so those after the
    // first one get page 1.
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        if (html.compare(at, 6, "<page ") == 0) {
            ++page;
        } else if (html.compare(at, 6, "<word ") == 0) {
            const std::size_t text = html.find('>', at) + 1;
            words.push_back({page, Attribute(html, at, "xMin"), Attribute(html, at, "yMin"),
                             Attribute(html, at, "xMax"), Attribute(html, at, "yMax"),
                             html.substr(text, html.find('<', text) - text)});
        }
    }
    return words;
}

TSnapshot RenderPdfPage(const std::string& pdf, int page, double dpi, int x, int y, int width,
                        int height) {
    const TempFolder folder{"pdf-page"};
    std::vector<std::string> args = {"-png", "-singlefile",        "-r", std::to_string(dpi),
                                     "-f",   std::to_string(page), "-l", std::to_string(page)};
    // The part is cut out only when both sizes are positive; otherwise x and y are ignored.
    if (width > 0 && height > 0)
        args.insert(args.end(), {"-x", std::to_string(x), "-y", std::to_string(y), "-W",
                                 std::to_string(width), "-H", std::to_string(height)});
    // With -singlefile pdftoppm adds only the extension to this name, hence page.png below.
    args.insert(args.end(), {pdf, folder.file("page")});
    if (Poppler("pdftoppm", args, folder).code() != 0)
        return {};
    return ReadPngFile(folder.file("page.png"));
}
