// The trace command's pictures and worksheets, run as a teacher runs it: the picture after a step
// is what the window shows after that many steps, the worksheet is one self-contained page, and a
// refused command writes nothing.
#include "app_fixture.h"
#include "breadth_first_model.h"
#include "command_run.h"
#include "file_text.h"
#include "pdf_file.h"
#include "png_file.h"

#include "component_colours.h"
#include "step_explanation.h"
#include "temp_folder.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class TracePicture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fs::create_directory(folder_ / "out");
    }

    std::string Graph(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return folder_.file(name);
    }
    std::string Out(const std::string& name) const { return folder_.file("out/" + name); }
    std::vector<std::string> OutFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_ / "out"))
            names.push_back(utf8_from_path(entry.path().filename()));
        return names;
    }

    // Runs the command with its output and errors caught in files.
    CommandRun Trace(const std::vector<std::string>& args) {
        return RunCommand(TRACE_COMMAND, args, folder_.path());
    }

    TempFolder folder_{"trace-picture"};
};

// The fills of the squares of an SVG picture, in the order of the vertices: each element
// <rect x="X" y="Y" width="30" height="30" fill="#RRGGBB"...>.
std::vector<std::uint32_t> SquareFills(const std::string& svg) {
    std::vector<std::uint32_t> fills;
    for (std::size_t at = svg.find("<rect x=\""); at != std::string::npos;
         at = svg.find("<rect x=\"", at + 1)) {
        int x = 0;
        int y = 0;
        unsigned fill = 0;
        int end = 0;
        if (std::sscanf(svg.c_str() + at,
                        "<rect x=\"%d\" y=\"%d\" width=\"30\" height=\"30\" fill=\"#%6x\"%n", &x,
                        &y, &fill, &end) == 3 &&
            end > 0)
            fills.push_back(fill);
    }
    return fills;
}

int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

const char* const EightVertices = "8\n1 5\n2 7\n3 6\n6 8\n1 2\n4 4\n"; // 20 steps

} // namespace

// GIVEN a graph loaded into the window and given to the command,
// WHEN the command draws it at step S,
// THEN every square has the colour the window gives it after S presses of «Следующий шаг», and
// librsvg reads the file.
TEST_F(TracePicture, TheSvgAtAStepIsTheWindowAfterThatStep) {
    const std::string graph = Graph("граф.txt", EightVertices);
    Modal().open_answers.push_back(graph);
    Form1->Button2->Click();
    ASSERT_EQ(VertexPanels.size(), 8u);
    int made = 0;
    for (const std::string at : {"0", "1", "7", "13", "19", "20", "end"}) {
        SCOPED_TRACE(at);
        const int steps = at == "end" ? 20 : std::stoi(at);
        while (made < steps) {
            SearchStep();
            ++made;
        }
        const CommandRun run = Trace({graph, "--svg", Out("шаг.svg"), "--at-step", at});
        ASSERT_EQ(run.code(), 0) << run.err;
        EXPECT_EQ(run.out, "");
        std::vector<std::uint32_t> window;
        for (const auto& panel : VertexPanels)
            window.push_back(ColorToRGB(panel->Color()));
        EXPECT_EQ(SquareFills(ReadAll(Out("шаг.svg"))), window);
        EXPECT_TRUE(RenderSvg(Out("шаг.svg"), folder_.file("шаг.png")));
    }
    // Without --at-step the picture is the graph before the search.
    ASSERT_EQ(Trace({graph, "--svg", Out("до.svg")}).code(), 0);
    EXPECT_EQ(SquareFills(ReadAll(Out("до.svg"))), std::vector<std::uint32_t>(8, 0x00FF00));
}

// The lesson graph with loops: the command's picture is the window's own SVG of it, rings
// included, and both pictures of its worksheet show the three rings.
TEST_F(TracePicture, LoopsAreTheWindowsRingsOnPicturesAndSheets) {
    const std::string graph =
        utf8_from_path(fs::path(SOURCE_DIR) / "graphs" / path_from_utf8("петли.txt"));
    LoadGraphFile(graph);
    ASSERT_EQ(VertexPanels.size(), 5u);
    ASSERT_EQ(SavePictureFile(Out("окно.svg")), "");
    const std::string window = ReadAll(Out("окно.svg"));
    EXPECT_EQ(Count(window, "<polygon fill=\"none\""), 3);
    ASSERT_EQ(Trace({graph, "--svg", Out("петли.svg")}).code(), 0);
    EXPECT_EQ(ReadAll(Out("петли.svg")), window);
    ASSERT_EQ(Trace({graph, "--worksheet", Out("лист.html")}).code(), 0);
    EXPECT_EQ(Count(ReadAll(Out("лист.html")), "<polygon fill=\"none\""), 6);
}

// A refused command says what is wrong, ends with a non-zero code and writes no file at all: not
// the picture, not the worksheet, not the graph of --save.
TEST_F(TracePicture, RefusalsWriteNothing) {
    const std::string graph = Graph("граф.txt", EightVertices);
    fs::create_directory(path_from_utf8(Out("папка.html")));
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    const std::vector<Case> cases = {
        {{graph, "--svg", Out("a.svg"), "--at-step", "21"}, 2, "Шага 21 нет"},
        {{graph, "--svg", Out("a.svg"), "--at-step", "пять"}, 2, "«пять»"},
        {{graph, "--svg", Out("a.svg"), "--at-step", "-1"}, 2, "--at-step"},
        {{graph, "--svg", Out("a.svg"), "--at-step", "3x"}, 2, "«3x»"},
        {{graph, "--worksheet", Out("a.html"), "--at-step", "3"}, 2, "--at-step"},
        {{graph, "--svg", Out("a.svg"), "--no-key"}, 2, "--no-key"},
        {{graph, "--csv", "--svg", Out("a.svg")}, 2, "--csv"},
        {{graph, "--svg", Out("a.svg"), "--worksheet", Out("a.svg")}, 2, "одним файлом"},
        // One file under two spellings: the second output would take the first one's place.
        {{graph, "--svg", Out("a.svg"), "--worksheet", Out("нет/../a.svg")}, 2, "одним файлом"},
        {{"--random", "8", "20", "--seed", "1", "--save", Out("g.txt"), "--svg", Out("./g.txt")},
         2,
         "Граф и рисунок не могут быть одним файлом"},
        {{"--random", "8", "20", "--seed", "1", "--save", Out("g.txt"), "--worksheet",
          Out("нет/../g.txt")},
         2,
         "Граф и рабочий лист не могут быть одним файлом"},
        {{"--random", "8", "20", "--seed", "1", "--save", Out("g.txt"), "--svg", Out("a.svg"),
          "--at-step", "1000"},
         2,
         "Шага 1000 нет"},
        {{graph, "--svg", Out("a.svg"), "--worksheet", Out("нет/лист.html")}, 1, "нет такой папки"},
        {{graph, "--worksheet", Out("лист.html"), "--svg", Out("нет/a.svg")}, 1, "нет/a.svg"},
        {{graph, "--svg", Out("a.svg"), "--worksheet", Out("папка.html")}, 1, "это папка"},
        {{graph, "--pdf", Out("a.pdf"), "--at-step", "3"}, 2, "--at-step"},
        {{graph, "--csv", "--pdf", Out("a.pdf")}, 2, "--csv"},
        {{graph, "--pdf", Out("a.pdf"), "--pdf", Out("b.pdf")}, 2, "--pdf указан дважды"},
        {{graph, "--pdf"}, 2, "После параметра --pdf не хватает значения"},
        {{graph, "--worksheet", Out("a.pdf"), "--pdf", Out("a.pdf")},
         2,
         "Рабочий лист и PDF не могут быть одним файлом"},
        {{graph, "--svg", Out("a.svg"), "--pdf", Out("./a.svg")},
         2,
         "Рисунок и PDF не могут быть одним файлом"},
        {{"--random", "8", "20", "--seed", "1", "--save", Out("g.txt"), "--pdf",
          Out("нет/../g.txt")},
         2,
         "Граф и PDF не могут быть одним файлом"},
        {{graph, "--worksheet", Out("лист.html"), "--pdf", Out("нет/лист.pdf")},
         1,
         "нет такой папки"},
        {{graph, "--svg", Out("a.svg"), "--pdf", Out("папка.html")}, 1, "это папка"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& arg : c.args)
            shown += arg + " ";
        SCOPED_TRACE(shown);
        const CommandRun run = Trace(c.args);
        EXPECT_EQ(run.code(), c.code);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(OutFiles(), std::vector<std::string>{"папка.html"});
        EXPECT_TRUE(fs::is_empty(path_from_utf8(Out("папка.html"))));
    }
}

TEST_F(TracePicture, TheWorksheetIsOneSelfContainedPage) {
    // The file's name goes onto the page as text, never as markup.
    const std::string graph = Graph("<b>граф & \"пример\".txt", "3\n1 2\n");
    ASSERT_EQ(Trace({graph, "--worksheet", Out("лист.html")}).code(), 0);
    const std::string page = ReadAll(Out("лист.html"));
    EXPECT_EQ(page.find("<b>граф"), std::string::npos);
    EXPECT_NE(page.find("&lt;b&gt;граф &amp; &quot;пример&quot;.txt"), std::string::npos);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "<link", "<img"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    // The graph before the search and its final colouring.
    EXPECT_EQ(Count(page, "<svg "), 2);
    // The exercise has an empty row for each of the 9 steps, the key a full one.
    EXPECT_EQ(Count(page, "</td><td></td><td></td><td></td></tr>"), 9);
    EXPECT_NE(page.find("<td class=\"number\">9</td><td class=\"action\">конец</td>"),
              std::string::npos);
    EXPECT_NE(page.find("Выявлено компонент связности: 2"), std::string::npos);
    EXPECT_NE(page.find("<th>Пояснение</th>"), std::string::npos);
    // Each answer row explains its step as the step log does, naming the neighbours that decide it.
    CONNECTIVITY_MATRIX matrix(3);
    matrix.cell(0, 1) = 1;
    const std::vector<int> stack = {0};
    const std::string retreat = explain_step({StepBranch::Retreat, 1, 0}, stack, 0, matrix, {});
    ASSERT_NE(retreat.find("1 (в стеке)"), std::string::npos) << retreat;
    EXPECT_NE(page.find("<td>" + retreat + "</td></tr>"), std::string::npos);
    // The rows are never cut by a page break, and the header repeats on every page.
    EXPECT_NE(page.find("break-inside: avoid"), std::string::npos);
    EXPECT_NE(page.find("thead { display: table-header-group; }"), std::string::npos);

    // The pupils' copy: the same exercise, no key.
    ASSERT_EQ(Trace({graph, "--worksheet", Out("ученики.html"), "--no-key"}).code(), 0);
    const std::string pupils = ReadAll(Out("ученики.html"));
    EXPECT_EQ(Count(pupils, "<svg "), 1);
    EXPECT_EQ(pupils.find("конец</td>"), std::string::npos);
    EXPECT_EQ(pupils.find("Выявлено компонент"), std::string::npos);
    EXPECT_EQ(Count(pupils, "</td><td></td><td></td><td></td></tr>"), 9);
}

// A random graph's sheet names the command that makes the same graph again; a sheet too large to
// be useful on paper is still written, with a warning.
TEST_F(TracePicture, RandomGraphsAndLargeSheets) {
    struct Case {
        std::vector<std::string> args;
        bool warned;
    };
    const std::vector<Case> cases = {
        {{"--random", "30", "10", "--seed", "4"}, false},
        {{"--random", "31", "10", "--seed", "4"}, true},
        {{"--random", "1", "0", "--seed", "4"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--worksheet", Out("лист.html")});
        const CommandRun run = Trace(args);
        ASSERT_EQ(run.code(), 0) << run.err;
        EXPECT_EQ(run.err.find("Предупреждение") != std::string::npos, c.warned) << run.err;
        const std::string page = ReadAll(Out("лист.html"));
        EXPECT_NE(page.find("--random " + c.args[1] + " " + c.args[2] + " --seed 4"),
                  std::string::npos);
        EXPECT_NE(page.find("</html>"), std::string::npos);
    }
}

// GIVEN a graph whose queue and stack part ways at once, WHEN the command draws it breadth-first
// after S steps, THEN each square has the model's state after S steps: lime unvisited, red in the
// queue, the colour of its component once finished; and a depth-first picture differs there.
TEST_F(TracePicture, TheBreadthFirstPictureAtAStepIsTheModelsState) {
    // 1–2, 1–3, 2–4, 3–5: breadth-first, 3 joins the queue before 4; depth-first, 4 goes first.
    const std::string graph = Graph("граф.txt", "6\n1 2\n1 3\n2 4\n3 5\n");
    CONNECTIVITY_MATRIX matrix(6);
    for (const auto& [u, v] : {std::pair{0, 1}, {0, 2}, {1, 3}, {2, 4}})
        matrix.cell(u, v) = 1;
    const std::vector<ModelStep> model = BreadthFirstModel(matrix);
    std::vector<int> colour(6, -1);
    for (std::size_t steps = 0; steps <= model.size(); ++steps) {
        SCOPED_TRACE("step " + std::to_string(steps));
        if (steps > 0 && model[steps - 1].branch == StepBranch::Retreat)
            colour[static_cast<std::size_t>(model[steps - 1].vertex)] = model[steps - 1].colour;
        std::vector<std::uint32_t> expected;
        for (int v = 0; v < 6; ++v) {
            const int mark = steps == 0 ? 0 : model[steps - 1].marks[static_cast<std::size_t>(v)];
            expected.push_back(mark == 0 ? 0x00FF00u
                               : mark == 1
                                   ? 0xFF0000u
                                   : component_colour(colour[static_cast<std::size_t>(v)]).rgb());
        }
        const std::string at = steps == model.size() ? "end" : std::to_string(steps);
        const CommandRun run =
            Trace({"--method", "bfs", graph, "--svg", Out("шаг.svg"), "--at-step", at});
        ASSERT_EQ(run.code(), 0) << run.err;
        EXPECT_EQ(SquareFills(ReadAll(Out("шаг.svg"))), expected);
    }
    ASSERT_EQ(Trace({graph, "--svg", Out("глубина.svg"), "--at-step", "3"}).code(), 0);
    ASSERT_EQ(
        Trace({graph, "--method", "bfs", "--svg", Out("ширина.svg"), "--at-step", "3"}).code(), 0);
    EXPECT_NE(SquareFills(ReadAll(Out("глубина.svg"))), SquareFills(ReadAll(Out("ширина.svg"))));
}

// A breadth-first worksheet of vertices 1 and 2 joined and 3 alone asks for the search with a
// queue: its heading, its task and both of
// its tables name the queue, its key is the breadth-first trace, and no word of it speaks of a
// stack; the pupils' copy is the same exercise.
TEST_F(TracePicture, TheBreadthFirstWorksheetSpeaksOfTheQueue) {
    const std::string graph = Graph("example.txt", "3\n1 2\n");
    ASSERT_EQ(Trace({graph, "--method", "bfs", "--worksheet", Out("лист.html")}).code(), 0);
    const std::string page = ReadAll(Out("лист.html"));
    EXPECT_NE(page.find("<h1>Компоненты связности: поиск в ширину с очередью</h1>"),
              std::string::npos);
    EXPECT_NE(page.find("поиском в ширину с очередью"), std::string::npos);
    EXPECT_EQ(Count(page, "<th>Очередь</th>"), 2);
    EXPECT_EQ(page.find("тек"), std::string::npos) << "a stack on the queue's sheet";
    EXPECT_EQ(Count(page, "</td><td></td><td></td><td></td></tr>"), 9);
    EXPECT_NE(page.find("<td class=\"number\">2</td><td class=\"action\">сосед в очередь</td>"
                        "<td class=\"number\">2</td><td class=\"stack\">1 2 </td>"),
              std::string::npos);
    EXPECT_NE(page.find("Выявлено компонент связности: 2"), std::string::npos);

    ASSERT_EQ(
        Trace({graph, "--method", "bfs", "--worksheet", Out("ученики.html"), "--no-key"}).code(),
        0);
    const std::string pupils = ReadAll(Out("ученики.html"));
    EXPECT_EQ(Count(pupils, "<th>Очередь</th>"), 1);
    EXPECT_EQ(pupils.find("сосед в очередь</td>"), std::string::npos);
}

namespace {

// The rows of the trace's Markdown table as a reader finds them on a page: the cells that are not
// empty, one after another.
std::vector<std::string> TableRows(const std::string& table) {
    std::vector<std::string> rows;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("| ") || line.starts_with("| Шаг"))
            continue;
        std::istringstream cells(line);
        std::string row;
        for (std::string word; cells >> word;)
            if (word != "|")
                row += (row.empty() ? "" : " ") + word;
        rows.push_back(row);
    }
    return rows;
}

// The height in millimetres of the dark strokes within the box of `word`, its page rendered at
// 600 dpi: what a pupil sees of a number, not the box its font reserves for it.
double InkHeightMm(const std::string& pdf, const PdfWord& word) {
    constexpr double Dpi = 600;
    const auto pixels = [](double points) { return static_cast<int>(points * Dpi / 72); };
    const TSnapshot box =
        RenderPdfPage(pdf, word.page, Dpi, pixels(word.left), pixels(word.top),
                      pixels(word.right - word.left) + 1, pixels(word.bottom - word.top) + 1);
    int first = -1;
    int last = -1;
    for (int y = 0; y < box.Height; ++y) {
        for (int x = 0; x < box.Width; ++x) {
            const std::uint32_t p = box.At(x, y);
            if ((p >> 16 & 0xFF) < 110 && (p >> 8 & 0xFF) < 110 && (p & 0xFF) < 110) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : (last - first + 1) * 25.4 / Dpi;
}

} // namespace

// GIVEN a lesson graph, WHEN the command writes its worksheet as PDF with no display at all (and
// a platform asked for that would need one), THEN the pages hold the title, the graph's every
// vertex number at least 3.5 mm high and every row of the key as the trace's table has it, and
// nothing is said on the way.
TEST_F(TracePicture, ThePdfHoldsTheSheetWithItsKeyAndNeedsNoDisplay) {
    const std::string graph =
        utf8_from_path(fs::path(SOURCE_DIR) / "graphs" / path_from_utf8("компоненты.txt"));
    const std::string pdf = Out("лист.pdf");
    const CommandRun run =
        RunCommand("/bin/sh",
                   {"-c", "unset DISPLAY WAYLAND_DISPLAY; QT_QPA_PLATFORM=xcb exec \"$0\" \"$@\"",
                    TRACE_COMMAND, graph, "--pdf", pdf},
                   folder_.path());
    ASSERT_EQ(run.code(), 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadPdfInfo(pdf).width, 595); // A4
    const std::string text = PdfText(pdf);
    for (const char* says : {"Компоненты связности: поиск в глубину со стеком", "Граф: файл «",
                             "Ответы", "Выявлено компонент связности: 4"})
        EXPECT_NE(text.find(says), std::string::npos) << says;
    const std::vector<std::string> rows = TableRows(Trace({graph}).out);
    ASSERT_EQ(rows.size(), 23u);
    // A line of a cell may end after a dash («вершины 1–» over «3»), as newer Qt versions break it.
    std::string joined = text;
    const std::string dash = "–";
    for (std::size_t at = joined.find(dash + " "); at != std::string::npos;
         at = joined.find(dash + " ", at))
        joined.erase(at + dash.size(), 1);
    for (const std::string& row : rows)
        EXPECT_NE(joined.find(row), std::string::npos) << row;

    // The numbers of the squares are set larger than the page's text.
    std::set<std::string> numbers;
    for (const PdfWord& word : PdfWords(pdf)) {
        if (word.page != 1 || word.bottom - word.top < 14 ||
            word.text.find_first_not_of("0123456789") != std::string::npos)
            continue;
        numbers.insert(word.text);
        EXPECT_GE(InkHeightMm(pdf, word), 3.5) << word.text;
    }
    EXPECT_EQ(numbers, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));

    // The pupils' copy: the exercise's rows to fill in, no key.
    ASSERT_EQ(Trace({graph, "--pdf", Out("ученики.pdf"), "--no-key"}).code(), 0);
    const std::string pupils = PdfText(Out("ученики.pdf"));
    // The rows' numbers after the table's header: every step, 1 to 23, in order.
    std::string steps;
    std::istringstream words(pupils.substr(pupils.find("Шаг Действие Стек Компонент")));
    for (std::string word; words >> word;)
        if (word.find_first_not_of("0123456789") == std::string::npos)
            steps += word + " ";
    EXPECT_EQ(steps, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 ") << pupils;
    for (const char* key : {"Ответы", "Пояснение", "новый корень 1", "Выявлено"})
        EXPECT_EQ(pupils.find(key), std::string::npos) << key;
}

// The PDF is one whole file, a page more for the key, written in place of an older one; read
// without any of poppler's tools, so that it is checked where they cannot run.
TEST_F(TracePicture, ThePdfIsWholeAndTakesTheOldFilesPlace) {
    const std::string graph = Graph("граф.txt", EightVertices);
    const auto pages = [](const std::string& pdf) { return Count(pdf, "/Type /Page\n"); };
    std::ofstream(path_from_utf8(Out("лист.pdf")), std::ios::binary) << "old sheet";
    ASSERT_EQ(Trace({graph, "--pdf", Out("лист.pdf")}).code(), 0);
    const std::string sheet = ReadAll(Out("лист.pdf"));
    EXPECT_TRUE(sheet.starts_with("%PDF-"));
    EXPECT_TRUE(sheet.ends_with("%%EOF\n"));
    ASSERT_EQ(Trace({graph, "--pdf", Out("ученики.pdf"), "--no-key"}).code(), 0);
    const std::string pupils = ReadAll(Out("ученики.pdf"));
    EXPECT_GE(pages(pupils), 1);
    EXPECT_GT(pages(sheet), pages(pupils));
    EXPECT_EQ(OutFiles().size(), 2u);
}
