// Worksheets from the window: the graph the window shows, from its start or from the step it shows,
// printed through the print dialog's preview or written as PDF; the pages show the window's own
// picture.
#include "Unit1Edit.h"
#include "Unit1File.h"
#include "Unit1Worksheet.h"
#include "app_fixture.h"
#include "method_choice.h"
#include "pdf_file.h"
#include "print_view.h"
#include "snapshot.h"
#include "temp_folder.h"

#include "worksheet_pdf.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int LessonSteps = 23; // компоненты.txt

class Worksheet : public AppFixture {
protected:
    void LoadLesson() {
        LoadGraphFile(
            utf8_from_path(fs::path(GC_LESSON_GRAPHS) / path_from_utf8("компоненты.txt")));
        ASSERT_EQ(VertexPanels.size(), 9u);
    }
    void Steps(int steps) {
        for (int i = 0; i < steps; ++i)
            SearchStep();
    }
    std::string Pdf(const WorksheetChoices& choices, TPaper paper = TPaper::A4) {
        const std::string pdf = folder_.file("лист.pdf");
        EXPECT_EQ(SaveWorksheetPdf(pdf, CurrentWorksheet(choices), paper), "");
        return pdf;
    }

    const TempFolder folder_{"worksheet"};
};

int Luma(std::uint32_t rgb) {
    return (299 * static_cast<int>(rgb >> 16 & 0xFF) + 587 * static_cast<int>(rgb >> 8 & 0xFF) +
            114 * static_cast<int>(rgb & 0xFF)) /
           1000;
}

bool Dark(std::uint32_t rgb) {
    return Luma(rgb) < 128;
}

// Not white: a hairline drawn across two pixels, such as the frame on a rough rendering.
bool Inked(std::uint32_t rgb) {
    return Luma(rgb) < 220;
}

// The picture on a page, rendered so that the inside of its frame is as many pixels wide as the
// drawing area.
struct PagePicture {
    TSnapshot page;
    // Where the frame's inside starts, in the page's pixels.
    double left = 0;
    double top = 0;

    bool Found() const { return page.Width > 0; }
    // The page's pixel over the centre of pixel (x, y) of the drawing area.
    std::uint32_t At(int x, int y) const {
        return page.At(static_cast<int>(left + x + 0.5), static_cast<int>(top + y + 0.5));
    }
};

// The first (or, from the end, the last) row or column of `shot` that is dark over more than half
// of it; -1 for none.
int DarkLine(const TSnapshot& shot, bool row, bool from_end) {
    const int lines = row ? shot.Height : shot.Width;
    const int length = row ? shot.Width : shot.Height;
    for (int k = 0; k < lines; ++k) {
        const int at = from_end ? lines - 1 - k : k;
        int dark = 0;
        for (int i = 0; i < length; ++i)
            dark += Dark(row ? shot.At(i, at) : shot.At(at, i)) ? 1 : 0;
        if (dark > length / 2)
            return at;
    }
    return -1;
}

// The picture of page `page`: its frame (0.3 mm wide, as the HTML worksheet's) found first on a
// rough rendering, then its corners at 600 dpi, and the page rendered again at the resolution that
// makes the frame's inside 545 pixels wide.
PagePicture FindPicture(const std::string& pdf, int page) {
    constexpr double FrameInches = 0.3 / 25.4;
    constexpr double Rough = 72;
    constexpr double Fine = 600;
    const TSnapshot rough = RenderPdfPage(pdf, page, Rough);
    // The frame's top left corner: a long dark run down from the left end of a long dark run
    // across, which no rule of a table has.
    const auto dark_down = [&rough](int x, int y) {
        int run = 0;
        while (y + run < rough.Height && Inked(rough.At(x, y + run)))
            ++run;
        return run;
    };
    int top = -1;
    int left = 0;
    int right = 0;
    for (int y = 0; y < rough.Height && top < 0; ++y) {
        for (int x = 0, run = 0; x < rough.Width; ++x) {
            run = Inked(rough.At(x, y)) ? run + 1 : 0;
            if (run >= 300 && (x + 1 == rough.Width || !Inked(rough.At(x + 1, y))) &&
                dark_down(x - run + 1, y) >= 300) {
                top = y;
                left = x - run + 1;
                right = x;
                break;
            }
        }
    }
    if (top < 0)
        return {};
    // A corner at 600 dpi: a square of 8 rough pixels that the frame's lines cross for more than
    // half of it, and where it lies on the page.
    const double ratio = Fine / Rough;
    const int side = static_cast<int>(8 * ratio);
    struct Corner {
        TSnapshot shot;
        int x;
        int y;
    };
    const auto corner = [&](int x) {
        const int x0 = static_cast<int>((x - 2) * ratio);
        const int y0 = static_cast<int>((top - 2) * ratio);
        return Corner{RenderPdfPage(pdf, page, Fine, x0, y0, side, side), x0, y0};
    };
    const Corner top_left = corner(left);
    const Corner top_right = corner(right - 4);
    const double outer_left = (top_left.x + DarkLine(top_left.shot, false, false)) / Fine;
    const double outer_right = (top_right.x + DarkLine(top_right.shot, false, true) + 1) / Fine;
    const double outer_top = (top_left.y + DarkLine(top_left.shot, true, false)) / Fine;
    const double dpi = PictureDefaultWidth / (outer_right - outer_left - 2 * FrameInches);
    return {RenderPdfPage(pdf, page, dpi), (outer_left + FrameInches) * dpi,
            (outer_top + FrameInches) * dpi};
}

// Whether one of the 3 x 3 pixels round (x, y) is dark.
template <class Pixels> bool DarkNear(const Pixels& pixels, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Dark(pixels.At(x + dx, y + dy)))
                return true;
    return false;
}

// The squares on paper are about 44 pixels of the drawing area, round the centres of the window's
// squares of 30: the lines are compared outside them, and outside the border of the area.
bool UnderASquareOrTheBorder(int x, int y) {
    if (x < 3 || y < 3 || x >= PictureDefaultWidth - 3 || y >= PictureDefaultHeight - 3)
        return true;
    for (const auto& square : VertexPanels) {
        const int cx = square->Left() + square->Width() / 2;
        const int cy = square->Top() + square->Height() / 2;
        if (std::abs(x - cx) <= 25 && std::abs(y - cy) <= 25)
            return true;
    }
    return false;
}

// GIVEN the window at a step, WHEN the worksheet is drawn, THEN the picture on its page is the
// drawing area's: within the tolerance every square has the window's fill (each channel within
// 8), and the lines lie where the window's lie (no more than 2 % of the dark pixels of either
// picture outside a pixel's reach of the other's).
TEST_F(Worksheet, ThePagesShowTheWindowsPicture) {
    struct Case {
        const char* name;
        int window_step;
        long long from_step;
        bool last_page; // the final colouring of the key, else the exercise's picture
    };
    LoadLesson();
    int made = 0;
    for (const Case& c :
         {Case{"before the search", 0, 0, false}, Case{"the step the window shows", 9, 9, false},
          Case{"the final colouring", LessonSteps, 0, true}}) {
        SCOPED_TRACE(c.name);
        Steps(c.window_step - made);
        made = c.window_step;
        const TSnapshot window = Snapshot(*Form1->Panel1);
        ASSERT_EQ(window.Width, PictureDefaultWidth);
        const std::string pdf = Pdf({"компоненты", true, c.from_step});
        const PagePicture page = FindPicture(pdf, c.last_page ? ReadPdfInfo(pdf).pages : 1);
        ASSERT_TRUE(page.Found());
        for (const auto& square : VertexPanels) {
            const std::uint32_t shown = window.At(square->Left() + 5, square->Top() + 5);
            const std::uint32_t printed = page.At(square->Left() + 5, square->Top() + 5);
            EXPECT_EQ(shown, ColorToRGB(square->Color()));
            for (const int shift : {16, 8, 0})
                EXPECT_NEAR(static_cast<int>(printed >> shift & 0xFF),
                            static_cast<int>(shown >> shift & 0xFF), 8)
                    << square->Caption() << ": printed " << std::hex << printed;
        }
        int dark = 0;
        int window_alone = 0;
        int page_alone = 0;
        for (int y = 0; y < window.Height; ++y) {
            for (int x = 0; x < window.Width; ++x) {
                if (UnderASquareOrTheBorder(x, y))
                    continue;
                dark += Dark(window.At(x, y)) ? 1 : 0;
                window_alone += Dark(window.At(x, y)) && !DarkNear(page, x, y) ? 1 : 0;
                page_alone += Dark(page.At(x, y)) && !DarkNear(window, x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 1000);
        EXPECT_LE(window_alone, dark / 50);
        EXPECT_LE(page_alone, dark / 50);
    }
}

// GIVEN the worksheet with its key, WHEN it is printed, THEN the print dialog's preview opens on
// its pages, without a printer, as many as the same pages make as PDF on the preview's paper, and
// closes again with nothing printed and nothing to tell.
TEST_F(Worksheet, APrintPreviewOpensOnThePagesAndClosesWithoutAPrinter) {
    LoadLesson();
    Modal().worksheet_answers.push_back(ScriptedModalHost::WorksheetChoice{false, true});
    Modal().print_dialog = RunRealPrintDialog;
    int pages = 0;
    std::string paper;
    WhenPrintPreviewOpens([&] {
        pages = PrintPreviewPages();
        paper = PrintPreviewPaper();
        ClosePrintPreview();
    });
    PrintCurrentWorksheet();
    EXPECT_EQ(Modal().print_dialogs, 1);
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
    ASSERT_TRUE(paper == "A4" || paper == "Letter") << paper;
    const std::string pdf =
        Pdf({"компоненты", true, 0}, paper == "A4" ? TPaper::A4 : TPaper::Letter);
    EXPECT_EQ(pages, ReadPdfInfo(pdf).pages);
    EXPECT_GE(pages, 3);
}

// The commands ask the worksheet dialog first, which offers the step the window shows, none
// before the first step nor after the last; given up, nothing follows it.
TEST_F(Worksheet, TheCommandsOfferTheStepTheWindowShows) {
    LoadLesson();
    int made = 0;
    for (const auto& [steps, offered] : {std::pair{0, 0}, {5, 5}, {LessonSteps, 0}}) {
        SCOPED_TRACE(steps);
        Steps(steps - made);
        made = steps;
        Modal().Clear();
        Modal().worksheet_answers.push_back(std::nullopt);
        Modal().worksheet_answers.push_back(std::nullopt);
        PrintCurrentWorksheet();
        SaveCurrentWorksheetPdf();
        EXPECT_EQ(Modal().worksheet_steps_shown, (std::vector<long long>{offered, offered}));
        EXPECT_EQ(Modal().print_dialogs, 0);
        EXPECT_TRUE(Modal().save_dialog_folders.empty());
    }
}

// GIVEN the window after step 5, WHEN the pupils' copy is written as PDF from there, THEN its
// exercise starts at step 6 with the line of step 5 told in the words of the window's method,
// under the window's graph, and it has no key; the save dialog gave the file its extension.
TEST_F(Worksheet, APdfFromTheStepShownLeavesThePupilsTheRest) {
    const struct {
        const SearchMethod* method;
        const char* told;
        const char* table;
    } cases[] = {
        {&DepthFirstSearch(),
         "Шаги 1–5 уже сделаны, и рисунок показывает граф после шага 5: в стеке снизу вверх 1, "
         "найдено компонент: 0. Продолжите таблицу с шага 6.",
         "Шаг Действие Стек Компонент 6 "},
        {&BreadthFirstSearch(),
         "Шаги 1–5 уже сделаны, и рисунок показывает граф после шага 5: в очереди от начала к "
         "концу 3, найдено компонент: 0. Продолжите таблицу с шага 6.",
         "Шаг Действие Очередь Компонент 6 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(MethodTestName(c.method));
        LoadLesson();
        ChooseMethod(*c.method);
        Steps(5);
        Modal().Clear();
        Modal().worksheet_answers.push_back(ScriptedModalHost::WorksheetChoice{true, false});
        Modal().save_answers.push_back(folder_.file("ученики"));
        SaveCurrentWorksheetPdf();
        EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
        const std::string text = PdfText(folder_.file("ученики.pdf"));
        for (const char* says : {"Граф: файл «компоненты.txt»", c.told, c.table})
            EXPECT_NE(text.find(says), std::string::npos) << says << "\n" << text;
        EXPECT_EQ(text.find("Ответы"), std::string::npos);
    }
}

// A worksheet names the file its graph came from while the graph is as the file holds it: an edit
// makes it the window's graph, and saving it names the file saved.
TEST_F(Worksheet, TheSourceNamesTheFileWhileTheGraphIsAsTheFileHoldsIt) {
    LoadLesson();
    EXPECT_EQ(CurrentGraphSource(), "файл «компоненты.txt»");
    AddEdgeByHand(0, 8);
    EXPECT_EQ(CurrentGraphSource(), "из окна программы (вершин: 9, рёбер: 7)");
    Modal().save_answers.push_back(folder_.file("мой граф.txt"));
    ASSERT_TRUE(SaveCurrentGraph());
    EXPECT_EQ(CurrentGraphSource(), "файл «мой граф.txt»");
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    EXPECT_EQ(CurrentGraphSource(), "из окна программы (вершин: 3, рёбер: 1)");
}

// A graph too large for paper is asked about first; «Отмена» leaves it at that.
TEST_F(Worksheet, AGraphTooLargeForPaperIsAskedAboutFirst) {
    AdoptMatrix(MakeMatrix(31, {{0, 1}}));
    for (const auto& [answer, dialogs] : {std::pair{1, 0u}, {0, 1u}}) {
        SCOPED_TRACE(answer);
        Modal().Clear();
        Modal().ask_answers.push_back(answer);
        PrintCurrentWorksheet();
        ASSERT_EQ(Modal().shown.size(), 1u);
        EXPECT_NE(Modal().shown[0].text.find("Граф в 31 вершин слишком велик для бумаги"),
                  std::string::npos)
            << Modal().shown[0].text;
        EXPECT_EQ(Modal().worksheet_steps_shown.size(), dialogs);
    }
}

} // namespace
