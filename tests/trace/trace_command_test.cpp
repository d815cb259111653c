// The trace command, run as a user runs it, against the window: both run one search, so the
// command's rows must be what the window shows after each press of "Следующий шаг".
#include "StepLog.h"
#include "Unit1Moves.h"
#include "app_fixture.h"
#include "breadth_first_model.h"
#include "command_run.h"
#include "file_text.h"
#include "graph_file.h"
#include "random_graph.h"
#include "search_probe.h"
#include "step_log_list.h"
#include "temp_folder.h"
#include "wait.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A line end at the very end adds no empty line: a heading and nine steps give ten lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Keeps empty fields, also the last: "5,empty,,,1," gives six. Quotes are not treated specially,
// as the trace's fields hold numbers, words and spaces but no commas.
std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = row.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(row.substr(start, comma - start));
    fields.push_back(row.substr(start));
    return fields;
}

class TraceCommand : public AppFixture {
protected:
    std::string WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return folder_.file(name);
    }

    CommandRun Trace(const std::vector<std::string>& args) {
        return RunCommand(TRACE_COMMAND, args, folder_.path());
    }

    // Presses "Загрузить граф из файла..." and chooses `path`.
    void Load(const std::string& path) {
        // The answer must be waiting before the click, since a dialog that finds the queue empty
        // is cancelled.
        Modal().open_answers.push_back(path);
        Form1->Button2->Click();
    }

    // Presses "Следующий шаг" once for each CSV row and checks after each that the window shows
    // what the row says: the stack line, every square's colour, the count and, at the last row,
    // the result box.
    void ExpectWindowFollows(const std::vector<std::string>& csv) {
        // A heading and at least one step. A failed ASSERT leaves just this function, and the
        // calling test goes on.
        ASSERT_GE(csv.size(), 2u);
        EXPECT_EQ(csv[0], "step,action,vertex,stack,components,colour");
        // The expected colours are carried from row to row: a row changes one square at most, and
        // the others must keep what earlier rows gave them.
        std::vector<TColor> squares(VertexPanels.size(), clLime);
        // Rows that leave the stack alone leave this text alone too, so it starts from what the
        // window holds now.
        std::string line = Form1->Edit1->Text();
        for (std::size_t r = 1; r < csv.size(); ++r) {
            SCOPED_TRACE("row " + csv[r]);
            const std::vector<std::string> f = Fields(csv[r]);
            ASSERT_EQ(f.size(), 6u);
            // Steps are numbered from 1 without gaps, so a row's number equals its index, the
            // heading being 0.
            ASSERT_EQ(f[0], std::to_string(r));
            // The result box must not come before the final row.
            ASSERT_EQ(ResultBoxes(), 0);
            // Read before the click, because the step may finish later, from the event loop.
            // Waiting for the count to grow keeps the checks below from looking at a window not
            // yet updated.
            const int before = StepsTaken();
            Form1->Button6->Click();
            ASSERT_TRUE(WaitUntil([before] { return StepsTaken() > before; }, 10000));

            const std::string& action = f[1];
            if (action == "root" || action == "advance") {
                // Vertices count from 1 and squares from 0. A number out of range makes at()
                // throw, which fails the test instead of writing outside the vector.
                squares.at(std::stoul(f[2]) - 1) = clRed;
            } else if (action == "retreat") {
                // The last field is an index into ComponentColors: "3,retreat,2,1,0,0" gives the
                // second square the colour at index 0.
                squares.at(std::stoul(f[2]) - 1) = ComponentColors.at(std::stoul(f[5]));
            } else {
                // These two rows name no vertex and change no square.
                ASSERT_TRUE(action == "empty" || action == "final") << action;
                EXPECT_EQ(f[2], "");
            }
            // The window rewrites the stack line only when the stack changes.
            if (action != "empty" && action != "final")
                line = f[3].empty() ? "" : f[3] + " ";
            else
                EXPECT_EQ(f[3], "");
            // The window puts a space after each number of the stack, the CSV just between them:
            // the field "1 2" is shown as "1 2 ".
            EXPECT_EQ(Form1->Edit1->Text(), line);
            std::vector<TColor> shown;
            for (const auto& panel : VertexPanels)
                shown.push_back(panel->Color());
            EXPECT_EQ(shown, squares);
            // The count rises on the "empty" row, not when the component's last vertex is left: in
            // the worked example it is 0 at step 4 and 1 at step 5.
            EXPECT_EQ(std::to_string(SearchState.componentCount), f[4]);
            EXPECT_EQ(ResultBoxes(), action == "final" ? 1 : 0);
            if (action == "final") {
                EXPECT_EQ(Modal().shown.back().text, ResultPrefix + f[4]);
                EXPECT_EQ(r + 1, csv.size()) << "rows after the final step";
            }
        }
    }

    // gtest constructs the fixture anew for each test, so no test finds another's files.
    const TempFolder folder_{"graph-trace"};
};

// The walk-through of the search on vertices 1 and 2 joined and vertex 3 alone.
const char* const ExampleGraph = "3\n1 2\n";

TEST_F(TraceCommand, WorkedExampleAsTable) {
    const CommandRun run = Trace({WriteFile("example.txt", ExampleGraph)});
    EXPECT_EQ(run.code(), 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out,
        "| Шаг | Действие | Вершина | Стек | Компонент | Цвет | Пояснение |\n"
        "|---:|---|---:|---|---:|---|---|\n"
        "| 1 | новый корень | 1 | 1  | 0 |  | Вершина 1 — непосещённая вершина с наименьшим "
        "номером: новый корень, кладём её в стек. |\n"
        "| 2 | продвижение | 2 | 1 2  | 0 |  | У вершины 1 непосещённый сосед с наименьшим "
        "номером — 2: идём в него и кладём 2 в стек. |\n"
        "| 3 | возврат | 2 | 1  | 0 | жёлтый | Сосед вершины 2 уже посещён: 1 (в стеке). "
        "Вершина пройдена: красим её в цвет компоненты (жёлтый) и снимаем со стека. |\n"
        "| 4 | возврат | 1 |  | 0 | жёлтый | Сосед вершины 1 уже посещён: 2 (пройдена). "
        "Вершина пройдена: красим её в цвет компоненты (жёлтый) и снимаем со стека. |\n"
        "| 5 | стек пуст |  |  | 1 |  | Стек пуст: компонента 1 найдена целиком. |\n"
        "| 6 | новый корень | 3 | 3  | 1 |  | Вершина 3 — непосещённая вершина с наименьшим "
        "номером (вершины 1–2 уже пройдены): новый корень, кладём её в стек. |\n"
        "| 7 | возврат | 3 |  | 1 | синий | У вершины 3 нет соседей. Вершина пройдена: красим "
        "её в цвет компоненты (синий) и снимаем со стека. |\n"
        "| 8 | стек пуст |  |  | 2 |  | Стек пуст: компонента 2 найдена целиком. |\n"
        "| 9 | конец |  |  | 2 |  | Непосещённых вершин нет: поиск закончен, компонент "
        "связности — 2. |\n"
        "\n"
        "Выявлено компонент связности: 2\n");
}

// The same nine steps as data: no trailing space in the stack, and the colour as an index, 0 where
// the table says "жёлтый" and 1 where it says "синий".
TEST_F(TraceCommand, WorkedExampleAsCsv) {
    const std::string file = WriteFile("example.txt", ExampleGraph);
    const CommandRun run = Trace({"--csv", file});
    EXPECT_EQ(run.code(), 0) << run.err;
    EXPECT_EQ(run.out, "step,action,vertex,stack,components,colour\n"
                       "1,root,1,1,0,\n"
                       "2,advance,2,1 2,0,\n"
                       "3,retreat,2,1,0,0\n"
                       "4,retreat,1,,0,0\n"
                       "5,empty,,,1,\n"
                       "6,root,3,3,1,\n"
                       "7,retreat,3,,1,1\n"
                       "8,empty,,,2,\n"
                       "9,final,,,2,\n");

    // Without the stack column the other columns stay as they are.
    const CommandRun bare = Trace({file, "--no-stack", "--csv"});
    // This run also has its options after the file name, which must work as well as before it.
    EXPECT_EQ(bare.code(), 0) << bare.err;
    const std::vector<std::string> lines = Lines(bare.out);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "step,action,vertex,components,colour");
    // The full row was "2,advance,2,1 2,0,"; just "1 2" and its comma are gone.
    EXPECT_EQ(lines[2], "2,advance,2,0,");
    EXPECT_EQ(lines[7], "7,retreat,3,1,1");
}

struct WindowCase {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char* name;
    // The graph file's text: the number of vertices, then pairs of joined vertices.
    std::string file;
};

// Names the case in gtest's messages without printing the whole graph.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

// n vertices and no edge.
std::string Isolated(int n) {
    return std::to_string(n) + "\n";
}

// Lists each pair once, the smaller number first: n(n - 1)/2 edges, so 15 for Complete(6).
std::string Complete(int n) {
    std::string text = std::to_string(n) + "\n";
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            text += std::to_string(i) + " " + std::to_string(j) + "\n";
    return text;
}

// An edge between two separate components takes one away: 16 vertices with 2-16 and 15-3 leave 14.
// In Loops, 1-3 alone joins anything, which leaves three. FromFile reads as pairs across line
// ends: 5 1, 1 2, 2 6, then 9 1 beyond the 7 vertices, and so on; "+2 02" is a loop on 2, and the
// final 3 has no partner.
const WindowCase kWindowCases[] = {
    {"NoVertices", "0\n"},
    {"NoEdges", Isolated(5)},
    {"Complete", Complete(6)},
    // Fourteen components, two of them pairs: the thirteenth takes the first colour again.
    {"FourteenComponents", "16\n2 16\n15 3\n"},
    {"Loops", "4\n1 1\n2 2\n1 3\n4 4\n3 3\n"},
    // Pairs either way round, repeated, out of range and over line ends, as files come.
    {"FromFile", "7\r\n 5 1 1 2\n2\t6 9 1\n6\n 3 0 4 7 4 +2 02\n5 1\n3"},
};

// Adds the parameter through WithParamInterface, because TraceCommand already brings in
// testing::Test and TestWithParam would bring it a second time.
class TraceFollowsWindow : public TraceCommand, public testing::WithParamInterface<WindowCase> {};

TEST_P(TraceFollowsWindow, RowByRow) {
    const std::string file = WriteFile("graph.txt", GetParam().file);
    const CommandRun run = Trace({"--csv", file});
    ASSERT_EQ(run.code(), 0) << run.err;
    Load(file);
    // A file with pairs outside its vertices is told about alike, in a box and on stderr.
    if (run.err.empty()) {
        ASSERT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
    } else {
        ASSERT_EQ(Modal().shown.size(), 1u);
        EXPECT_EQ(run.err, Modal().shown[0].text + "\n");
        Modal().Clear();
    }
    ExpectWindowFollows(Lines(run.out));
}

// The step log lists the rows of the trace's table, cell for cell, explanation included.
TEST_P(TraceFollowsWindow, StepLogRowsAreTheTableRows) {
    const std::string file = WriteFile("graph.txt", GetParam().file);
    const CommandRun run = Trace({file});
    ASSERT_EQ(run.code(), 0) << run.err;
    std::vector<std::vector<std::string>> table;
    for (const std::string& line : Lines(run.out)) {
        if (!line.starts_with("| ") || line.starts_with("| Шаг"))
            continue;
        std::vector<std::string> cells;
        const std::string inner = line.substr(2, line.size() - 4);
        std::size_t start = 0;
        for (std::size_t bar; (bar = inner.find(" | ", start)) != std::string::npos;
             start = bar + 3)
            cells.push_back(inner.substr(start, bar - start));
        cells.push_back(inner.substr(start));
        table.push_back(cells);
    }
    Load(file);
    GoToEnd();
    ShowStepLog();
    const int rows = static_cast<int>(table.size());
    ASSERT_TRUE(WaitUntil([&] { return StepLogShownRows() == rows; }, 5000));
    // The trace's columns, with the log's own before the sentence: the line of the algorithm.
    ASSERT_EQ(StepLogShownColumns(), 8);
    for (int r = 0; r < rows; ++r) {
        ASSERT_EQ(table[static_cast<std::size_t>(r)].size(), 7u) << r;
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(StepLogShownText(r, c < 6 ? c : c + 1),
                      table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                << "row " << r + 1 << ", column " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Graphs, TraceFollowsWindow, testing::ValuesIn(kWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file the window refuses is refused with the window's own message, and nothing is printed.
TEST_F(TraceCommand, RefusesWhatTheWindowRefuses) {
    const std::vector<std::string> files = {
        WriteFile("empty.txt", ""),         WriteFile("words.txt", "3\n1 two\n"),
        WriteFile("negative.txt", "-4\n"),  WriteFile("huge.txt", "99999999999\n1 2\n"),
        (folder_ / "missing.txt").string(), folder_.path().string(),
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Modal().Clear();
        Load(file);
        ASSERT_EQ(Modal().shown.size(), 1u);
        for (const bool csv : {false, true}) {
            const CommandRun run = csv ? Trace({"--csv", file}) : Trace({file});
            EXPECT_TRUE(run.exited());
            EXPECT_NE(run.code(), 0);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, Modal().shown[0].text + "\n");
        }
    }
}

// A file with pairs outside its vertices is traced as the window loads it, and the window's note
// goes to stderr as one line; the trace still succeeds.
// A GraphML and a DOT file of the lesson example are traced as the example itself, its vertices
// called by their names; a digraph's note goes to stderr once and the trace goes on.
TEST_F(TraceCommand, ReadsGraphMlAndDotFilesAsTheSameGraph) {
    // The numbers of the example's trace, each vertex number k as the k-th of `names`.
    const auto named = [](std::string text, const std::vector<std::string>& names) {
        std::string out;
        for (std::size_t line = 0, end = 0; line < text.size(); line = end + 1) {
            end = text.find('\n', line);
            std::string row = text.substr(line, end - line);
            // step,action,vertex,stack,...: the third and fourth cells name vertices.
            const std::size_t a = row.find(',', row.find(',') + 1);
            const std::size_t b = row.find(',', a + 1);
            const std::size_t c = row.find(',', b + 1);
            if (line > 0) {
                std::string vertex = row.substr(a + 1, b - a - 1);
                std::string stack = row.substr(b + 1, c - b - 1);
                std::string named_stack;
                for (std::size_t k = 0; k < stack.size(); k += 2)
                    named_stack += (k > 0 ? " " : "") + names[stack[k] - '1'];
                row = row.substr(0, a + 1) + (vertex.empty() ? "" : names[vertex[0] - '1']) + "," +
                      named_stack + row.substr(c);
            }
            out += row + "\n";
        }
        return out;
    };
    const CommandRun ours = Trace({"--csv", WriteFile("пример.txt", "4\n1 2\n2 3\n4 1\n")});
    ASSERT_EQ(ours.code(), 0) << ours.err;
    const std::string graphml = WriteFile(
        "пример.graphml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<graphml>\n"
        "<key id=\"l\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
        "<graph edgedefault=\"undirected\">\n"
        "<node id=\"a\"><data key=\"l\">А</data></node><node id=\"b\"/><node id=\"c\"/>"
        "<node id=\"d\"/>\n<edge source=\"a\" target=\"b\"/><edge source=\"b\" target=\"c\"/>"
        "<edge source=\"d\" target=\"a\"/>\n</graph>\n</graphml>\n");
    const std::string dot =
        WriteFile("пример.dot", "// пример\ndigraph {\n  a; b; c; d\n  a -> b -> c\n  d -> a\n}\n");
    const CommandRun from_graphml = Trace({"--csv", graphml});
    EXPECT_EQ(from_graphml.code(), 0) << from_graphml.err;
    EXPECT_EQ(from_graphml.err, "");
    EXPECT_EQ(from_graphml.out, named(ours.out, {"А", "b", "c", "d"}));
    const CommandRun from_dot = Trace({"--csv", dot});
    EXPECT_EQ(from_dot.code(), 0) << from_dot.err;
    EXPECT_EQ(from_dot.err, "Граф в файле ориентированный (digraph): стрелки прочитаны как рёбра "
                            "без направления.\n");
    EXPECT_EQ(from_dot.out, named(ours.out, {"a", "b", "c", "d"}));

    // A broken one is refused with the format's message, naming the file as it was given.
    const CommandRun broken = Trace({WriteFile("сломан.dot", "graph {\n  a -- \n")});
    EXPECT_EQ(broken.code(), 1);
    EXPECT_EQ(broken.out, "");
    EXPECT_NE(broken.err.find("(DOT), строка 3, позиция 1: текст кончился, а ожидалось имя "
                              "вершины."),
              std::string::npos)
        << broken.err;
}

TEST_F(TraceCommand, SkippedPairsAreToldOnStderrAndTheTraceGoesOn) {
    const std::string file = WriteFile("typo.txt", "3\n1 2\n2 33\n3 1\n");
    Load(file);
    ASSERT_EQ(Modal().shown.size(), 1u);
    const CommandRun run = Trace({"--csv", file});
    EXPECT_EQ(run.code(), 0) << run.err;
    EXPECT_EQ(run.err, Modal().shown[0].text + "\n");
    EXPECT_EQ(run.out, Trace({"--csv", WriteFile("fixed.txt", "3\n1 2\n3 1\n")}).out);
}

// Exit code 2 stands for a wrong command line, against 1 for output that cannot be written. The
// cases cover no graph at all, an unknown option, values missing, out of range or not whole
// numbers ("8x", "2.5"), --seed or --save with a file instead of --random, two graphs at once, and
// an option given twice.
TEST_F(TraceCommand, BadOptionsExitWithTwo) {
    const std::string file = WriteFile("example.txt", ExampleGraph);
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--frobnicate", file},
        {"--random"},
        {"--random", "8"},
        {"--random", "0", "20"},
        {"--random", "100000", "20"},
        {"--random", "8", "101"},
        {"--random", "8", "-1"},
        {"--random", "8", "2.5"},
        {"--random", "8x", "20"},
        {"--random", "8", "20", "--seed"},
        {"--random", "8", "20", "--seed", "-1"},
        {"--random", "8", "20", "--seed", "abc"},
        {"--random", "8", "20", "--save"},
        {"--random", "8", "20", file},
        {file, file},
        {file, "--seed", "1"},
        {file, "--save", "out.txt"},
        {"--csv", "--csv", file},
        {"--random", "8", "20", "--random", "9", "20"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& arg : args)
            shown += arg + " ";
        // The loop treats the cases alike, so a failure needs the arguments to tell which one it
        // was.
        SCOPED_TRACE(shown);
        const CommandRun run = Trace(args);
        EXPECT_EQ(run.code(), 2);
        EXPECT_EQ(run.out, "");
        // Just the pointer to the help is required here; the exact wording is checked for two
        // cases in a later test.
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
    }
    // Help that was asked for is a success and goes to standard output, which a bad option leaves
    // empty.
    const CommandRun help = Trace({"--help"});
    EXPECT_EQ(help.code(), 0);
    EXPECT_NE(help.out.find("Использование"), std::string::npos);
    EXPECT_NE(help.out.find("--random N P"), std::string::npos);
}

// The graphs installed for lessons: each loads as the window loads it and has the components that
// the README's list promises; and the list names every one of them.
TEST_F(TraceCommand, TheGraphsForLessonsHaveTheComponentsTheReadmeNames) {
    const fs::path lessons = fs::path(SOURCE_DIR) / "graphs";
    const std::vector<std::pair<std::string, int>> expected = {
        {"пример.txt", 1}, {"путь.txt", 1},       {"цикл.txt", 1},
        {"дерево.txt", 1}, {"компоненты.txt", 4}, {"петли.txt", 2},
    };
    for (const auto& [name, components] : expected) {
        SCOPED_TRACE(name);
        const CommandRun run = Trace({utf8_from_path(lessons / path_from_utf8(name))});
        EXPECT_EQ(run.code(), 0) << run.err;
        EXPECT_TRUE(
            run.out.ends_with("Выявлено компонент связности: " + std::to_string(components) + "\n"))
            << run.out;
    }
    const std::string readme = ReadAll(fs::path(SOURCE_DIR) / "README.md");
    for (const fs::directory_entry& file : fs::directory_iterator(lessons)) {
        const std::string name = utf8_from_path(file.path().filename());
        EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name << " is not in README";
        EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                                [&](const auto& known) { return known.first == name; }))
            << name << " has no expected count here";
    }
}

TEST_F(TraceCommand, VersionAndTheWordingOfAValueOutOfRange) {
    const CommandRun version = Trace({"--version"});
    EXPECT_EQ(version.code(), 0);
    // What follows the name is left open, so a new version number does not break the test.
    EXPECT_TRUE(version.out.starts_with("graph-components-trace ")) << version.out;
    EXPECT_NE(version.out.find("версия"), std::string::npos) << version.out;
    EXPECT_EQ(version.err, "");

    // Each value's message agrees with its noun: "число ... должно", "вероятность ... должна".
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--random", "0", "20"}, "Число вершин должно быть целым числом от 1 до 99999, а не «0»."},
        {{"--random", "8", "150"},
         "Вероятность связи в процентах должна быть целым числом от 0 до 100, а не «150»."},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        const CommandRun run = Trace(args);
        EXPECT_EQ(run.code(), 2);
        // The line end is part of the comparison: the message must be a line of its own, whatever
        // follows it.
        EXPECT_TRUE(run.err.starts_with(message + "\n")) << run.err;
    }
}

// GIVEN a random graph made and saved by the command, WHEN the window makes one from the same
// seed and loads the saved file through its file button, THEN the three matrices are the same and
// the window steps through the command's trace.
TEST_F(TraceCommand, SeededRandomGraphSavedForTheWindow) {
    const std::string saved = (folder_ / "random.txt").string();
    const CommandRun run =
        Trace({"--csv", "--random", "40", "7", "--seed", "20260101", "--save", saved});
    ASSERT_EQ(run.code(), 0) << run.err;

    // Set before the click: the matrices can agree only if the window draws from the very sequence
    // that the command's --seed started.
    RandomSeeded = true;
    SeedRandom(20260101);
    Form1->CSpinEdit4->SetValue(40);
    Form1->CSpinEdit1->SetValue(7);
    Form1->Button1->Click();
    // Stops here if the button made no matrix, before any cell is read.
    ASSERT_NE(StandaloneMatrix, nullptr);
    // The cells are copied out, row by row, because loading the file changes what CurrentMatrix
    // gives.
    std::vector<int> drawn;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j)
            drawn.push_back(CurrentMatrix->cell(i, j));

    Load(saved);
    ASSERT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
    ASSERT_NE(CurrentGraph, nullptr);
    std::vector<int> loaded;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j)
            loaded.push_back(CurrentMatrix->cell(i, j));
    EXPECT_EQ(loaded, drawn);
    // Two matrices without an edge would be equal as well, so at least one edge must be there.
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), 1), 0);

    // Traced from the file alone, without the seed: an equal trace shows that saving kept what the
    // search depends on.
    const CommandRun again = Trace({"--csv", saved});
    EXPECT_EQ(again.out, run.out);
    // The rows come from the graph the command drew, the window's steps from the file it loaded.
    ExpectWindowFollows(Lines(run.out));
}

// A graph seeded from the clock tells its seed, and the told seed makes the same graph again.
TEST_F(TraceCommand, ClockSeedIsTold) {
    const CommandRun run = Trace({"--csv", "--random", "30", "10"});
    ASSERT_EQ(run.code(), 0) << run.err;
    const std::string prefix = "Начальное значение генератора: --seed ";
    // A search backwards from position 0 can match just at the start, so 0 means that the text
    // begins with the prefix.
    ASSERT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
    // The last character, the line end, is cut off. The seed must be all that is left, as it goes
    // back to the command as one argument.
    const std::string seed = run.err.substr(prefix.size(), run.err.size() - prefix.size() - 1);
    const CommandRun again = Trace({"--csv", "--random", "30", "10", "--seed", seed});
    // A seed given by the caller is not told again.
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(again.out, run.out);
}

// A write that fails is an error.
TEST_F(TraceCommand, OutputThatCannotBeWritten) {
    const CommandRun unsaved = Trace(
        {"--random", "5", "50", "--seed", "3", "--save", (folder_ / "no" / "g.txt").string()});
    EXPECT_EQ(unsaved.code(), 1);
    EXPECT_EQ(unsaved.out, "");
    EXPECT_EQ(unsaved.err, "Не удалось записать файл \"" + (folder_ / "no" / "g.txt").string() +
                               "\": нет такой папки.\n");

    if (fs::exists("/dev/full")) {
        const CommandRun full = RunCommand(TRACE_COMMAND, {"--random", "50", "50", "--seed", "1"},
                                           folder_.path(), "/dev/full");
        EXPECT_TRUE(full.exited());
        EXPECT_EQ(full.code(), 1);
        EXPECT_NE(full.err.find("Не удалось записать вывод"), std::string::npos) << full.err;
    }
}

// GIVEN a graph file of four million edges and an address space too small to read it into,
// WHEN the command is asked for a picture over an existing one, THEN it says that the memory ran
// out, exits with 1 and leaves the picture and the folder as they were, instead of aborting.
TEST_F(TraceCommand, MemoryRunningOutIsAMessage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot run in a small address space";
#endif
    {
        std::ofstream file((folder_ / "big.txt").string(), std::ios::binary);
        file << "4000\n";
        for (int i = 1; i <= 4000; ++i)
            for (int j = i + 1; j <= std::min(4000, i + 1000); ++j)
                file << i << ' ' << j << '\n';
    }
    const std::string picture = WriteFile("picture.svg", "old picture");
    const std::vector<fs::path> before{fs::directory_iterator(folder_.path()), {}};
    const CommandRun run = RunCommand("/bin/sh",
                                      {"-c", "ulimit -v 30000 && exec \"$0\" \"$@\"", TRACE_COMMAND,
                                       (folder_ / "big.txt").string(), "--svg", picture},
                                      folder_.path());
    EXPECT_EQ(run.code(), 1) << run.err;
    EXPECT_EQ(run.err, "Недостаточно памяти, чтобы закончить работу. Ни один файл не изменён.\n");
    EXPECT_EQ(ReadAll(picture), "old picture");
    std::vector<fs::path> after{fs::directory_iterator(folder_.path()), {}};
    std::erase_if(after, [](const fs::path& p) {
        return p.filename() == "stdout" || p.filename() == "stderr";
    });
    EXPECT_EQ(after.size(), before.size()) << "a file left beside the picture";
}

// The vertex numbers of a line, counted from 1, separated by spaces.
std::string Numbers(const std::vector<int>& line) {
    std::string text;
    for (const int v : line)
        text += (text.empty() ? "" : " ") + std::to_string(v + 1);
    return text;
}

// The worked example breadth-first: the queue takes 2 at its back, then 1 leaves its front.
TEST_F(TraceCommand, WorkedExampleBreadthFirstAsTableAndCsv) {
    const std::string file = WriteFile("example.txt", ExampleGraph);
    const CommandRun table = Trace({"--method", "bfs", file});
    EXPECT_EQ(table.code(), 0) << table.err;
    EXPECT_EQ(table.err, "");
    EXPECT_EQ(
        table.out,
        "| Шаг | Действие | Вершина | Очередь | Компонент | Цвет | Пояснение |\n"
        "|---:|---|---:|---|---:|---|---|\n"
        "| 1 | новый корень | 1 | 1  | 0 |  | Вершина 1 — непосещённая вершина с наименьшим "
        "номером: новый корень, ставим её в очередь. |\n"
        "| 2 | сосед в очередь | 2 | 1 2  | 0 |  | Вершина 1 в начале очереди: её наименьший "
        "непосещённый сосед 2 встаёт в конец очереди. |\n"
        "| 3 | из очереди | 1 | 2  | 0 | жёлтый | Сосед вершины 1 уже посещён: 2 (в очереди). "
        "Вершина пройдена: красим её в цвет компоненты (жёлтый) и убираем из очереди. |\n"
        "| 4 | из очереди | 2 |  | 0 | жёлтый | Сосед вершины 2 уже посещён: 1 (пройдена). "
        "Вершина пройдена: красим её в цвет компоненты (жёлтый) и убираем из очереди. |\n"
        "| 5 | очередь пуста |  |  | 1 |  | Очередь пуста: компонента 1 найдена целиком. |\n"
        "| 6 | новый корень | 3 | 3  | 1 |  | Вершина 3 — непосещённая вершина с наименьшим "
        "номером (вершины 1–2 уже пройдены): новый корень, ставим её в очередь. |\n"
        "| 7 | из очереди | 3 |  | 1 | синий | У вершины 3 нет соседей. Вершина пройдена: красим "
        "её в цвет компоненты (синий) и убираем из очереди. |\n"
        "| 8 | очередь пуста |  |  | 2 |  | Очередь пуста: компонента 2 найдена целиком. |\n"
        "| 9 | конец |  |  | 2 |  | Непосещённых вершин нет: поиск закончен, компонент "
        "связности — 2. |\n"
        "\n"
        "Выявлено компонент связности: 2\n");

    const CommandRun csv = Trace({file, "--csv", "--method", "bfs"});
    EXPECT_EQ(csv.code(), 0) << csv.err;
    EXPECT_EQ(csv.out, "step,action,vertex,queue,components,colour\n"
                       "1,root,1,1,0,\n"
                       "2,discover,2,1 2,0,\n"
                       "3,finish,1,2,0,0\n"
                       "4,finish,2,,0,0\n"
                       "5,empty,,,1,\n"
                       "6,root,3,3,1,\n"
                       "7,finish,3,,1,1\n"
                       "8,empty,,,2,\n"
                       "9,final,,,2,\n");

    const CommandRun bare = Trace({"--method", "bfs", "--no-stack", "--csv", file});
    const std::vector<std::string> lines = Lines(bare.out);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "step,action,vertex,components,colour");
    EXPECT_EQ(lines[2], "2,discover,2,0,");
    const CommandRun bare_table = Trace({"--method", "bfs", "--no-stack", file});
    EXPECT_EQ(Lines(bare_table.out).at(0),
              "| Шаг | Действие | Вершина | Компонент | Цвет | Пояснение |");
}

// GIVEN the lesson graphs and seeded random graphs, WHEN the command traces them breadth-first as
// CSV, THEN every row is the model's step: its action, vertex, queue, count and colour.
TEST_F(TraceCommand, TheBreadthFirstRowsAreTheModelsSteps) {
    std::vector<std::pair<std::string, std::string>> graphs; // the file, and its name
    for (const auto& entry : std::filesystem::directory_iterator(GC_LESSON_GRAPHS))
        graphs.emplace_back(utf8_from_path(entry.path()), utf8_from_path(entry.path().filename()));
    for (const auto& [seed, n, percent] : {std::tuple{1, 12, 20}, {2, 25, 8}, {3, 40, 4}}) {
        const std::string saved = folder_.file("random" + std::to_string(seed) + ".txt");
        ASSERT_EQ(Trace({"--random", std::to_string(n), std::to_string(percent), "--seed",
                         std::to_string(seed), "--save", saved})
                      .code(),
                  0);
        graphs.emplace_back(saved, "random " + std::to_string(seed));
    }
    const char* const actions[] = {"root", "discover", "finish", "empty", "final"};
    for (const auto& [file, name] : graphs) {
        SCOPED_TRACE(name);
        const GraphFileContents contents = read_graph_file(file);
        CONNECTIVITY_MATRIX matrix(contents.vertex_count);
        for (const EDGE& e : contents.edges->stored())
            matrix.cell(e.u, e.v) = 1;
        const std::vector<ModelStep> model = BreadthFirstModel(matrix);
        const CommandRun run = Trace({"--csv", "--method", "bfs", file});
        ASSERT_EQ(run.code(), 0) << run.err;
        const std::vector<std::string> rows = Lines(run.out);
        ASSERT_EQ(rows.size(), model.size() + 1);
        for (std::size_t k = 0; k < model.size(); ++k) {
            const ModelStep& step = model[k];
            const std::vector<std::string> f = Fields(rows[k + 1]);
            ASSERT_EQ(f.size(), 6u) << rows[k + 1];
            EXPECT_EQ(f[0], std::to_string(k + 1));
            EXPECT_EQ(f[1], actions[static_cast<int>(step.branch)]) << k + 1;
            EXPECT_EQ(f[2], step.vertex < 0 ? "" : std::to_string(step.vertex + 1)) << k + 1;
            EXPECT_EQ(f[3], Numbers(step.queue)) << k + 1;
            EXPECT_EQ(f[4], std::to_string(step.components)) << k + 1;
            EXPECT_EQ(f[5], step.colour < 0 ? "" : std::to_string(step.colour)) << k + 1;
        }
    }
}

// --method dfs is the trace without the option, byte for byte, in every output.
TEST_F(TraceCommand, TheDepthFirstMethodIsTheDefault) {
    const std::string graph = WriteFile("граф.txt", "8\n1 5\n2 7\n3 6\n6 8\n1 2\n4 4\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{graph}, {"--csv", graph}, {"--no-stack", graph}}) {
        std::vector<std::string> with = args;
        with.insert(with.begin(), {"--method", "dfs"});
        EXPECT_EQ(Trace(with).out, Trace(args).out);
    }
    ASSERT_EQ(Trace({graph, "--svg", folder_.file("a.svg"), "--at-step", "7", "--worksheet",
                     folder_.file("a.html")})
                  .code(),
              0);
    ASSERT_EQ(Trace({graph, "--method", "dfs", "--svg", folder_.file("b.svg"), "--at-step", "7",
                     "--worksheet", folder_.file("b.html")})
                  .code(),
              0);
    EXPECT_EQ(ReadAll(folder_.file("a.svg")), ReadAll(folder_.file("b.svg")));
    EXPECT_EQ(ReadAll(folder_.file("a.html")), ReadAll(folder_.file("b.html")));
}

TEST_F(TraceCommand, AnUnknownOrRepeatedMethodIsAUsageError) {
    const std::string graph = WriteFile("example.txt", ExampleGraph);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--method", "BFS", graph},
         "Метод поиска --method — dfs (в глубину) или bfs (в ширину), а не «BFS»."},
        {{graph, "--method"}, "После параметра --method не хватает значения."},
        {{"--method", "bfs", "--method", "dfs", graph}, "Параметр --method указан дважды."},
        {{"--results", ".", "--method", "bfs"},
         "С --results печатается только таблица итогов: граф, рисунок, лист и параметры таблицы "
         "хода поиска к ней не относятся."},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        const CommandRun run = Trace(args);
        EXPECT_EQ(run.code(), 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message + "\nСправка: graph-components-trace --help\n");
    }
    const CommandRun help = Trace({"--help"});
    EXPECT_NE(help.out.find("--method bfs"), std::string::npos);
}

} // namespace

namespace {

// A graph with names is traced in them: a name that holds the table's separator is quoted (CSV)
// or escaped (Markdown) so that the row keeps its cells; the picture and the worksheet caption
// their squares with the names, as the window does.
TEST_F(TraceCommand, AGraphWithNamesIsTracedPicturedAndSetInItsNames) {
    const std::string file = WriteFile("имена.tgf", "1 Москва\n2 a,b\n3 x|y\n#\n1 2\n2 3\n");
    const CommandRun csv = Trace({"--csv", file});
    ASSERT_EQ(csv.code(), 0) << csv.err;
    EXPECT_NE(csv.out.find("\n2,advance,\"a,b\",\"Москва a,b\",0,\n"), std::string::npos)
        << csv.out;
    const CommandRun markdown = Trace({file});
    ASSERT_EQ(markdown.code(), 0) << markdown.err;
    EXPECT_NE(markdown.out.find("| 3 | продвижение | x\\|y | Москва a,b x\\|y  | 0 |  | У вершины "
                                "a,b непосещённый сосед"),
              std::string::npos)
        << markdown.out;

    const std::string svg = folder_.file("имена.svg");
    const std::string sheet = folder_.file("имена.html");
    ASSERT_EQ(Trace({file, "--svg", svg}).code(), 0);
    ASSERT_EQ(Trace({file, "--worksheet", sheet}).code(), 0);
    const auto read = [](const std::string& path) {
        std::ifstream in(path_from_utf8(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string picture = read(svg);
    EXPECT_NE(picture.find(">М…</text>"), std::string::npos) << "a long name is cut";
    EXPECT_NE(picture.find(">a,b</text>"), std::string::npos);
    const std::string page = read(sheet);
    EXPECT_NE(page.find("Москва a,b x|y"), std::string::npos) << "the key's stack in names";
    EXPECT_NE(page.find("имена вершин снизу вверх"), std::string::npos);
}

} // namespace
