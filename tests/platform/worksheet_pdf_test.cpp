// The worksheet's pages as the program draws them, on the two papers a printer has: framed by the
// worksheet's margins, its tables running over as many pages as they need with their headers on
// each, and no row cut by a page break unless it is taller than a page.
#include "worksheet_pdf.h"

#include "edge_lists.h"
#include "pdf_file.h"
#include "temp_folder.h"

#include "worksheet_pages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A path 1–2–...–n: its key's rows grow with the stack.
std::unique_ptr<CONNECTIVITY_MATRIX> Path(int n) {
    EdgeList edges;
    for (int i = 0; i + 1 < n; ++i)
        edges.emplace_back(i, i + 1);
    return MatrixOfEdges(n, edges);
}

// A row of the key as a reader finds it on its page: the cells that are not empty, in order.
std::string RowText(const WorksheetAnswer& row) {
    std::string text;
    for (const std::string* cell :
         {&row.step, &row.action, &row.vertex, &row.stack, &row.components, &row.explanation}) {
        if (cell == &row.explanation && row.colour != nullptr)
            text += " " + std::string(row.colour->name);
        text += " " + *cell;
    }
    return OneSpaced(text);
}

struct Paper {
    TPaper paper;
    const char* name;
    double width; // points
    double height;
    // The key's pages: Letter is the shorter.
    int key_pages;
};

// The pixels that are not white in the margins of the worksheet's page, 15 mm on the sides and 14
// mm at the top and the bottom, rendered at 72 dpi: a pixel straddling a margin's edge counts as
// inside.
int InkInTheMargins(const std::string& pdf, int page) {
    const TSnapshot shot = RenderPdfPage(pdf, page, 72);
    const int side = static_cast<int>(15 * 72 / 25.4);
    const int top = static_cast<int>(14 * 72 / 25.4);
    int ink = 0;
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x)
            if ((x < side || x >= shot.Width - side || y < top || y >= shot.Height - top) &&
                shot.At(x, y) != 0xFFFFFF)
                ++ink;
    return ink;
}

const char* const AnswerHeader = "Шаг Действие Вершина Стек Компонент Цвет Пояснение";
const char* const ExerciseHeader = "Шаг Действие Стек Компонент";

int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// GIVEN a path of 16 vertices, whose key needs three pages of A4, WHEN its worksheet is drawn on A4
// and on Letter, THEN nothing is drawn in the margins, each page of a table starts with the
// table's header, and every row of the key stands whole on one page.
TEST(WorksheetPdf, TablesRunOverPagesWithTheirHeadersAndRowsWhole) {
    const auto matrix = Path(16);
    const WorksheetPages pages = worksheet_pages(*matrix, {"путь из 16 вершин", true, 0}, {});
    std::vector<std::string> rows;
    pages.answers([&rows](const WorksheetAnswer& row) { rows.push_back(RowText(row)); });
    const TempFolder folder{"worksheet-pdf"};
    for (const Paper& paper :
         {Paper{TPaper::A4, "A4", 595, 842, 3}, Paper{TPaper::Letter, "Letter", 612, 792, 4}}) {
        SCOPED_TRACE(paper.name);
        const std::string pdf = folder.file(std::string(paper.name) + ".pdf");
        ASSERT_EQ(SaveWorksheetPdf(pdf, pages, paper.paper), "");
        const PdfInfo info = ReadPdfInfo(pdf);
        EXPECT_EQ(info.width, paper.width);
        EXPECT_EQ(info.height, paper.height);
        for (int page = 1; page <= info.pages; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(InkInTheMargins(pdf, page), 0);
        }
        int key_pages = 0;
        std::vector<int> found(rows.size(), 0);
        bool in_key = false;
        for (int page = 1; page <= info.pages; ++page) {
            const std::string text = PdfText(pdf, page);
            in_key = in_key || text.starts_with("Ответы");
            if (!in_key) {
                EXPECT_EQ(Count(text, ExerciseHeader), 1) << "page " << page << ": " << text;
                continue;
            }
            // The final colouring may stand on a page of its own.
            if (text.starts_with("Раскраска после последнего шага"))
                continue;
            ++key_pages;
            EXPECT_EQ(Count(text, AnswerHeader), 1) << "page " << page << ": " << text;
            for (std::size_t r = 0; r < rows.size(); ++r)
                found[r] += Count(text, rows[r]);
        }
        EXPECT_EQ(key_pages, paper.key_pages);
        for (std::size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(found[r], 1) << rows[r];
    }
}

// GIVEN a row taller than a page (a stack of 700 vertices in its narrow column), WHEN the key is
// drawn, THEN the row goes on over the following pages, each under the header again and within the
// margins, and every number of its stack stands once, in order.
TEST(WorksheetPdf, ARowTallerThanAPageGoesOnOverThePagesAfterIt) {
    const auto matrix = Path(3);
    WorksheetPages pages = worksheet_pages(*matrix, {"путь", true, 0}, {});
    std::string stack;
    for (int v = 1; v <= 700; ++v)
        stack += std::to_string(v) + " ";
    pages.answers = [&stack](const WorksheetAnswerVisitor& visit) {
        visit({"1", "новый корень", "1", "1 ", "0", nullptr, "Первая строка."});
        visit({"2", "продвижение", "700", stack, "0", nullptr, "Длинная строка."});
        visit({"3", "возврат", "700", "1 ", "0", nullptr, "Последняя строка."});
    };
    pages.stack_column = 40;
    const TempFolder folder{"worksheet-pdf"};
    const std::string pdf = folder.file("лист.pdf");
    ASSERT_EQ(SaveWorksheetPdf(pdf, pages), "");
    // The key's text, page after page, without its headers.
    std::string key;
    int key_pages = 0;
    for (int page = 1; page <= ReadPdfInfo(pdf).pages; ++page) {
        EXPECT_EQ(InkInTheMargins(pdf, page), 0) << page;
        const std::string text = PdfText(pdf, page);
        const std::size_t header = text.find(AnswerHeader);
        if (header == std::string::npos)
            continue;
        ++key_pages;
        key += text.substr(header + std::string(AnswerHeader).size()) + " ";
    }
    EXPECT_GE(key_pages, 2);
    key = OneSpaced(key);
    const std::string first = "1 новый корень 1 1 0 Первая строка. 2 продвижение 700 ";
    const std::size_t start = key.find(first);
    const std::size_t end = key.find(" 3 возврат 700 1 0 Последняя строка.");
    ASSERT_NE(start, std::string::npos) << key;
    ASSERT_NE(end, std::string::npos) << key;
    // The rest of the row, drawn on the first of its pages, comes between the parts of its stack.
    std::string numbers;
    std::istringstream words(key.substr(start + first.size(), end - start - first.size()));
    for (std::string word; words >> word;)
        if (word != "0" && word != "Длинная" && word != "строка.")
            numbers += word + " ";
    EXPECT_EQ(numbers, stack);
}

} // namespace
