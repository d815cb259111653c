// The teacher's own graphs in the window: each format loaded with the names of its vertices on
// the squares, the names everywhere the window shows a vertex, edits that keep them, and a graph
// saved in each format that loads back the same.
#include "app_fixture.h"
#include "edge_lists.h"
#include "mouse.h"

#include "ExerciseWindow.h"
#include "StepLog.h"
#include "Unit1Edit.h"
#include "Unit1Worksheet.h"
#include "step_log_list.h"

#include "file_name.h"
#include "graph.h"
#include "temp_folder.h"
#include "vertex_caption.h"
#include "wait.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

class NamedGraph : public AppFixture {
protected:
    std::string WriteFile(const std::string& name, const std::string& text) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return utf8_from_path(path);
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path_from_utf8(path), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Load(const std::string& path) {
        Modal().open_answers.push_back(path);
        Form1->Button2->Click();
    }
    static std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (const auto& square : VertexPanels)
            captions.push_back(square->Caption());
        return captions;
    }
    static std::vector<std::string> RowHeaders() {
        std::vector<std::string> headers;
        for (int k = 1; k < Form2->StringGrid1->RowCount(); ++k)
            headers.push_back(Form2->StringGrid1->Cells(0, k));
        return headers;
    }

    const TempFolder folder_{"named-graphs"};
};

struct FormatCase {
    const char* what;
    const char* file;
    const char* text;
    std::vector<std::string> names;
    EdgeList joined;
    // A part of the note told once the graph is there; empty for none.
    const char* note;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.what;
}

class LoadedFormats : public NamedGraph, public testing::WithParamInterface<FormatCase> {};

// GIVEN a graph on the screen, WHEN a file of a format of its own is loaded, THEN its graph is
// shown with its names on the squares and in the matrix window's headers, each whole name in its
// square's tool tip, and what the reader noted is told once, after the graph is in place.
TEST_P(LoadedFormats, ShowTheirGraphWithTheNamesOnTheSquares) {
    const FormatCase& c = GetParam();
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    Load(WriteFile(c.file, c.text));
    if (*c.note == '\0') {
        EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
    } else {
        ASSERT_EQ(Modal().shown.size(), 1u);
        EXPECT_EQ(Modal().shown[0].caption, "Граф загружен");
        EXPECT_TRUE(Modal().shown[0].flags & MB_ICONINFORMATION);
        EXPECT_NE(Modal().shown[0].text.find(c.note), std::string::npos) << Modal().shown[0].text;
    }
    ASSERT_NE(CurrentGraph, nullptr);
    EXPECT_EQ(JoinedPairs(*CurrentMatrix), c.joined);
    EXPECT_EQ(ShownGraph.names.list(), c.names);
    EXPECT_EQ(RowHeaders(), c.names);
    // The matrix's columns are as wide as the names, a long one cut.
    for (const std::string& name : c.names)
        EXPECT_GE(Form2->StringGrid1->DefaultColWidth(),
                  std::min(Form2->StringGrid1->TextWidth(name), 80))
            << name;
    std::vector<std::string> fitted;
    for (const std::string& name : c.names)
        fitted.push_back(fitted_caption(name));
    EXPECT_EQ(Captions(), fitted);
    for (std::size_t v = 0; v < VertexPanels.size(); ++v)
        EXPECT_EQ(VertexPanels[v]->Hint(), c.names[v]);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadedFormats,
    testing::Values(
        // An exam's table as a spreadsheet saves it: semicolons, blank cells, road lengths, a
        // Cyrillic header row and column.
        FormatCase{"exam table",
                   "дороги.csv",
                   ";А;Б;В;Г\nА;;4;;\nБ;4;;2;\nВ;;2;;\nГ;;;;\n",
                   {"А", "Б", "В", "Г"},
                   {{0, 1}, {1, 2}},
                   ""},
        FormatCase{"asymmetric table",
                   "таблица.tsv",
                   "\tП1\tП2\tП3\nП1\t0\t1\t0\nП2\t0\t0\t1\nП3\t0\t1\t0\n",
                   {"П1", "П2", "П3"},
                   {{0, 1}, {1, 2}},
                   "не симметрична"},
        FormatCase{"edge list with names and comments",
                   "рёбра.txt",
                   "# дороги\nМосква Тверь 167\nТверь Клин\n\"Новый город\"\n",
                   {"Москва", "Тверь", "Клин", "Новый город"},
                   {{0, 1}, {1, 2}},
                   ""},
        FormatCase{"networkx GraphML",
                   "граф.graphml",
                   "<?xml version='1.0' encoding='utf-8'?>\n<graphml "
                   "xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n<key id=\"d0\" for=\"edge\" "
                   "attr.name=\"weight\" attr.type=\"double\" />\n<graph "
                   "edgedefault=\"undirected\">\n<node id=\"Москва\" />\n<node id=\"Тверь\" "
                   "/>\n<node id=\"Клин\" />\n<edge source=\"Москва\" target=\"Тверь\">\n<data "
                   "key=\"d0\">167.0</data>\n</edge>\n</graph>\n</graphml>\n",
                   {"Москва", "Тверь", "Клин"},
                   {{0, 1}},
                   ""},
        FormatCase{"DOT digraph by hand",
                   "карта.dot",
                   "digraph {\n  a [label=\"Алиса\"];\n  a -> b -> c;\n  d\n}\n",
                   {"Алиса", "b", "c", "d"},
                   {{0, 1}, {1, 2}},
                   "ориентированный"},
        FormatCase{"TGF",
                   "граф.tgf",
                   "1 Аня\n2 Боря\n3 Вера\n#\n1 2\n2 3 дружат\n",
                   {"Аня", "Боря", "Вера"},
                   {{0, 1}, {1, 2}},
                   ""}),
    [](const testing::TestParamInfo<FormatCase>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// Our own format and a table of numbers still show numbers, and a refused file of another format
// leaves the graph with names as it was.
TEST_F(NamedGraph, ABadFileLeavesTheGraphWithItsNames) {
    Load(WriteFile("а.tgf", "1 А\n2 Б\n#\n1 2\n"));
    ASSERT_EQ(ShownGraph.names.list(), (std::vector<std::string>{"А", "Б"}));
    const CONNECTIVITY_MATRIX* matrix = CurrentMatrix;
    Load(WriteFile("сломан.graphml", "<graphml><graph><node id=\"a\"/><edge source=\"a\"/>"));
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].caption, "Граф не загружен");
    EXPECT_NE(Modal().shown[0].text.find("сломан.graphml"), std::string::npos);
    EXPECT_NE(Modal().shown[0].text.find("GraphML"), std::string::npos) << Modal().shown[0].text;
    EXPECT_EQ(CurrentMatrix, matrix);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"А", "Б"}));

    Modal().Clear();
    Load(WriteFile("пример.txt", "4\n1 2\n2 3\n4 1\n"));
    EXPECT_FALSE(ShownGraph.names.named());
    EXPECT_EQ(Captions(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(VertexPanels[0]->Hint(), "");
}

// GIVEN a graph with names, WHEN it is searched to its end, THEN the stack line, the step log,
// the screen reader's names, the picture and the worksheet call the vertices by their names.
TEST_F(NamedGraph, TheNamesAreWhereverTheSearchShowsAVertex) {
    Load(WriteFile("путь.csv", ",А,Б,В\nА,,1,\nБ,1,,1\nВ,,1,\n"));
    ASSERT_TRUE(ShownGraph.names.named());
    SearchStep();
    SearchStep();
    EXPECT_EQ(Form1->Edit1->Text(), "А Б ");
    ShowStepLog();
    ASSERT_TRUE(WaitUntil([] { return StepLogShownRows() == 2; }, 5000));
    EXPECT_EQ(StepLogShownText(1, 2), "Б");
    EXPECT_EQ(StepLogShownText(1, 3), "А Б ");
    EXPECT_EQ(StepLogShownText(1, 7), "У вершины А непосещённый сосед с наименьшим номером — Б: "
                                      "идём в него и кладём Б в стек.");

    const TempFolder pictures("named-pictures");
    ASSERT_EQ(SavePictureFile(pictures.file("путь.svg")), "");
    const std::string svg = ReadFile(pictures.file("путь.svg"));
    for (const char* name : {">А</text>", ">Б</text>", ">В</text>"})
        EXPECT_NE(svg.find(name), std::string::npos) << name;

    WorksheetChoices choices;
    choices.source = CurrentGraphSource();
    const WorksheetPages pages = CurrentWorksheet(choices);
    EXPECT_EQ(pages.exercise_picture.picture.caption(2), "В");
    std::vector<std::string> stacks;
    pages.answers([&](const WorksheetAnswer& row) { stacks.push_back(row.stack); });
    ASSERT_GE(stacks.size(), 3u);
    EXPECT_EQ(stacks[2], "А Б В ");
}

// A name too long for its square is cut with «…» so that it fits the square's face as the window
// draws it, and shown whole in the tool tip and to a screen reader.
TEST_F(NamedGraph, ALongNameIsCutToItsSquareAndWholeInItsToolTip) {
    Load(WriteFile("города.txt", "Москва Санкт-Петербург\nЁ Щукино\nWWWWWWW i\n"));
    ASSERT_EQ(VertexPanels.size(), 6u);
    for (const auto& square : VertexPanels) {
        SCOPED_TRACE(square->Hint());
        const int face = square->Width() - 4;
        EXPECT_LE(square->TextWidth(square->Caption()), face);
        if (square->Caption() != square->Hint()) {
            EXPECT_TRUE(square->Caption().ends_with("…"));
            EXPECT_TRUE(square->Hint().starts_with(
                square->Caption().substr(0, square->Caption().size() - std::string("…").size())));
        }
    }
    EXPECT_EQ(VertexPanels[0]->Hint(), "Москва");
    EXPECT_EQ(ToolTipAt(*Form1->Panel1, VertexPanels[1]->Left() + 3, VertexPanels[1]->Top() + 3),
              "Санкт-Петербург");
    EXPECT_EQ(ToolTipAt(*Form1->Panel1, 1, 1), "");
}

// The exercise's field takes a name as the square shows it, in either case, or a number; a name
// the graph has not is answered without counting as an error.
TEST_F(NamedGraph, TheExerciseTakesANameOrANumber) {
    Load(WriteFile("путь.csv", ",А,Б,В\nА,,1,\nБ,1,,1\nВ,,1,\n"));
    StartExercise();
    ExerciseForm->SkipButton->Click();
    const auto type = [](const char* text) {
        ExerciseForm->VertexEdit->SetText(text);
        ExerciseForm->VertexEditReturn(ExerciseForm->VertexEdit);
        return ExerciseForm->FeedbackEdit->Text();
    };
    EXPECT_EQ(type("а"), "Верно: вершина А в стеке.");
    EXPECT_EQ(type("В"), "Вершина В не соседка вершины А наверху стека.");
    EXPECT_EQ(type("Ж"),
              "Вершины «Ж» нет: введите имя вершины, как на рисунке, или её номер от 1 до 3.");
    EXPECT_EQ(type("2"), "Верно: вершина Б в стеке.");
    EXPECT_EQ(History.position(), 2u);
    EXPECT_EQ(ExerciseForm->ErrorsLabel->Caption(), "Ошибок: 1");
    EXPECT_EQ(Form1->Edit1->Text(), "А Б ");
}

// Edits by hand keep the names: an added vertex is named by the next free number, a removed one's
// name goes and comes back with the undo, and what an edit did names the vertices.
TEST_F(NamedGraph, EditsByHandKeepTheNames) {
    Load(WriteFile("путь.csv", ",А,Б,В\nА,,1,\nБ,1,,1\nВ,,1,\n"));
    AddVertexByHand();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"А", "Б", "В", "4"}));
    AddEdgeByHand(0, 3);
    EXPECT_EQ(RowHeaders(), (std::vector<std::string>{"А", "Б", "В", "4"}));
    RemoveVertexByHand(1);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"А", "В", "4"}));
    EXPECT_EQ(RowHeaders(), (std::vector<std::string>{"А", "В", "4"}));
    EXPECT_EQ(CurrentMatrix->cell(0, 2), 1) << "А–4 stays with its vertices";
    UndoEdit();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"А", "Б", "В", "4"}));
    EXPECT_EQ(VertexPanels[1]->Hint(), "Б");
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
}

// Saves the graph shown as `file` through «Сохранить граф...» and loads the file back.
class SavedFormats : public NamedGraph, public testing::WithParamInterface<const char*> {
protected:
    // The graph loads back as it was: the same vertices in the same order, the same names (our
    // format has the numbers only), the same edges.
    void SaveAndLoadBack(const std::string& what) {
        SCOPED_TRACE(what);
        const EdgeList edges = JoinedPairs(*CurrentMatrix);
        const std::vector<std::string> names = std::string(GetParam()) == ".txt"
                                                   ? std::vector<std::string>{}
                                                   : ShownGraph.names.list();
        const int n = CurrentMatrix->get_vertex_count();
        const std::string path = folder_.file(std::string("сохранён") + GetParam());
        Modal().save_answers.push_back(path);
        ASSERT_TRUE(SaveCurrentGraph());
        EXPECT_FALSE(ShownGraph.has_unsaved_edits());
        Modal().Clear();
        AdoptMatrix(MakeMatrix(2, {{0, 1}}));
        Load(path);
        EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
        ASSERT_NE(CurrentMatrix, nullptr);
        EXPECT_EQ(CurrentMatrix->get_vertex_count(), n);
        EXPECT_EQ(JoinedPairs(*CurrentMatrix), edges);
        EXPECT_EQ(ShownGraph.names.list(), names);
    }
};

TEST_P(SavedFormats, LoadBackAsTheSameGraphWithTheSameNames) {
    for (const char* lesson :
         {"пример.txt", "путь.txt", "цикл.txt", "дерево.txt", "компоненты.txt", "петли.txt"}) {
        Load(utf8_from_path(path_from_utf8(GC_LESSON_GRAPHS) / path_from_utf8(lesson)));
        ASSERT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
        SaveAndLoadBack(lesson);
    }
    // A random graph with names that each format must quote or escape its own way.
    Form1->CSpinEdit4->SetValue(24);
    Form1->CSpinEdit1->SetValue(15);
    Form1->Button1->Click();
    EDGE_LIST list(24);
    ShownGraph.for_each_edge([&list](int i, int j) { list.add_edge(EDGE(i, j)); });
    std::vector<std::string> names;
    for (int v = 0; v < 24; ++v)
        names.push_back(v % 4 == 0   ? "Пункт " + std::to_string(v)
                        : v % 4 == 1 ? "a,\"b\";" + std::to_string(v)
                        : v % 4 == 2 ? "<П" + std::to_string(v) + "> & {x}"
                                     : "#" + std::to_string(v + 100));
    AdoptGraph(std::make_unique<GRAPH>(list), VertexNames(names));
    SaveAndLoadBack("random");
}

INSTANTIATE_TEST_SUITE_P(Window, SavedFormats,
                         testing::Values(".txt", ".csv", ".graphml", ".dot", ".tgf"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param + 1);
                         });

// Our own format holds no names: saving a graph with names in it writes the numbers and says so
// once a graph, after the file is written; a graph without names says nothing.
TEST_F(NamedGraph, SavingNamesInOurFormatSaysOnceThatTheyAreLost) {
    Load(WriteFile("а.tgf", "1 А\n2 Б\n#\n1 2\n"));
    const std::string path = folder_.file("числа.txt");
    Modal().save_answers = {path, path};
    ASSERT_TRUE(SaveCurrentGraph());
    EXPECT_EQ(ReadFile(path), "2\n1 2\n");
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].caption, "Граф сохранён");
    EXPECT_NE(Modal().shown[0].text.find("не хранит имён"), std::string::npos);
    ASSERT_TRUE(SaveCurrentGraph());
    EXPECT_EQ(Modal().shown.size(), 1u) << "said twice";
    // Another graph with names is told again; one without names never.
    Load(WriteFile("б.tgf", "1 В\n#\n"));
    Modal().Clear();
    Modal().save_answers = {path};
    ASSERT_TRUE(SaveCurrentGraph());
    EXPECT_EQ(Modal().shown.size(), 1u);
    Load(path);
    Modal().Clear();
    Modal().save_answers = {path};
    ASSERT_TRUE(SaveCurrentGraph());
    EXPECT_TRUE(Modal().shown.empty());
}

// What a spreadsheet or a web page puts on the clipboard is pasted with Ctrl+Shift+V as a new
// graph with its names; a text that is no table, or none at all, is refused and the graph stays.
TEST_F(NamedGraph, APastedTableIsANewGraphWithItsNames) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(
        "\tА\tБ\tВ\tГ\r\nА\t\t12\t\t\r\nБ\t12\t\t7\t\r\nВ\t\t7\t\t\r\nГ\t\t\t\t\r\n"));
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    Form1->PasteGraphItem->Click();
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
    ASSERT_NE(CurrentGraph, nullptr);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"А", "Б", "В", "Г"}));
    EXPECT_EQ(JoinedPairs(*CurrentMatrix), (EdgeList{{0, 1}, {1, 2}}));

    const CONNECTIVITY_MATRIX* matrix = CurrentMatrix;
    for (const char* text : {"просто текст, а не таблица\nещё строка", "", "  \n"}) {
        SCOPED_TRACE(text);
        Modal().Clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        Form1->PasteGraphItem->Click();
        ASSERT_EQ(Modal().shown.size(), 1u);
        EXPECT_EQ(Modal().shown[0].caption, "Граф не вставлен");
        EXPECT_TRUE(Modal().shown[0].flags & MB_ICONERROR);
        EXPECT_EQ(CurrentMatrix, matrix);
    }

    // An edited graph is not replaced unasked: «Отмена» keeps it.
    Modal().Clear();
    AddEdgeByHand(0, 3);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(",X,Y\nX,,1\nY,1,\n"));
    Modal().ask_answers = {2};
    Form1->PasteGraphItem->Click();
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].text, "Граф изменён. Сохранить изменения?");
    EXPECT_EQ(CurrentMatrix, matrix);
    Modal().ask_answers = {1};
    Form1->PasteGraphItem->Click();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"X", "Y"}));
}

} // namespace
