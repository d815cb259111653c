// A document of blocks as the program prints it and writes it as PDF: its headings, text and
// tables in their order, a long table running over pages with its header again on each, a picture
// of a graph, and a tracing worksheet inside it with its key from a new page.
#include "worksheet_pdf.h"

#include "edge_lists.h"
#include "pdf_file.h"
#include "temp_folder.h"

#include "printed_document.h"
#include "step_picture.h"
#include "worksheet_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DocumentPdf, BlocksComeInOrderAndALongTableRepeatsItsHeader) {
    PrintedDocument document;
    document.title = "Итоги урока";
    document.blocks.emplace_back(DocumentHeading{"Итоги урока «Компоненты»"});
    document.blocks.emplace_back(DocumentParagraph{{{"Учеников: "}, {"60", true}, {"."}}});
    DocumentTable table;
    table.header = {"Ученик", "Итого"};
    table.numbers = {false, true};
    for (int k = 1; k <= 60; ++k)
        table.rows.push_back({"Ученик номер " + std::to_string(k), std::to_string(100 + k)});
    document.blocks.emplace_back(table);
    document.blocks.emplace_back(DocumentPageBreak{});
    document.blocks.emplace_back(DocumentHeading{"Задания"});
    document.graphs.push_back(MatrixOfEdges(4, {{0, 1}, {1, 2}}));
    CONNECTIVITY_MATRIX& matrix = *document.graphs.back();
    document.blocks.emplace_back(WorksheetPicture{picture_after(matrix, 0), matrix_edges(matrix)});
    WorksheetChoices choices;
    choices.source = "задание 2-1873 (среднее)";
    DocumentWorksheet worksheet{worksheet_pages(matrix, choices, VertexNames())};
    worksheet.pages.heading.clear();
    document.blocks.emplace_back(std::move(worksheet));

    const TempFolder folder{"document-pdf"};
    const std::string pdf = folder.file("итоги.pdf");
    ASSERT_EQ(SaveDocumentPdf(pdf, document), "");
    const PdfInfo info = ReadPdfInfo(pdf);
    ASSERT_GE(info.pages, 4);
    const std::string first = PdfText(pdf, 1);
    EXPECT_EQ(first.find("Итоги урока «Компоненты» Учеников: 60. Ученик Итого Ученик номер 1 101"),
              0u)
        << first;
    // The table goes on over the next page, under its header again.
    const std::string second = PdfText(pdf, 2);
    EXPECT_EQ(second.find("Ученик Итого Ученик номер"), 0u) << second;
    EXPECT_NE(second.find("Ученик номер 60 160"), std::string::npos) << second;
    // After the break: the heading, the picture's numbers, the worksheet without its own heading,
    // and its key on a page of its own.
    const std::string third = PdfText(pdf, 3);
    EXPECT_EQ(third.find("Задания"), 0u) << third;
    EXPECT_NE(third.find("Граф: задание 2-1873 (среднее)"), std::string::npos) << third;
    EXPECT_EQ(third.find("Компоненты связности: поиск"), std::string::npos) << third;
    bool key = false;
    for (int page = 4; page <= info.pages; ++page)
        key = key || PdfText(pdf, page).starts_with("Ответы");
    EXPECT_TRUE(key);
}

} // namespace
