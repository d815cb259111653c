// Loading a graph from a file: the graphs that files give, and the files that are refused with
// everything left as it was.
#include "app_fixture.h"
#include "edge_lists.h"

#include "file_name.h"
#include "graph.h"
#include "temp_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every test drives the program through its own button handler: the answer to the file dialog is
// queued in the scripted modal host, the button is clicked, and the outcome is read from the
// program's globals (CurrentMatrix, CurrentGraph, VertexPanels) and from the boxes the host
// recorded. Nothing calls the file reader directly, so the tests cover the reading, the adoption
// and the messages together.
class FileLoading : public AppFixture {
protected:
    // Binary mode keeps the bytes as given, so a "\n" is not turned into "\r\n" on Windows and the
    // cases with mixed line ends mean what they say. The stream is a temporary, closed at the end
    // of its statement, so the text is on disk before the path is returned. The path comes back as
    // UTF-8, the form that Load takes.
    std::string WriteFile(const std::string& name, const std::string& text) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return utf8_from_path(path);
    }

    // Presses "Загрузить граф из файла..." and chooses `path` in the dialog ("" cancels).
    void Load(const std::string& path) {
        // The answer has to be queued before the click, because the dialog asks for it while Click
        // is still running.
        Modal().open_answers.push_back(path);
        Form1->Button2->Click();
    }

    // The unordered pairs that the current matrix joins, loops included.
    static EdgeList Joined() { return JoinedPairs(*CurrentMatrix); }

    const TempFolder folder_{"graph-files"};
};

// Files number vertices from 1, while both expected lists number them from 0: the text "1 2" is
// expected as {0, 1}.
struct GoodFile {
    const char* what;
    const char* text;
    int vertices;
    // Each pair has its smaller end first and the list is sorted without repeats, so "4 1" is {0,
    // 3} and comes before {1, 2}.
    std::vector<std::pair<int, int>> joined;    // unordered, as the matrix holds them
    // Direction, repeats and file order are kept here: "4 1" stays {3, 0}, and "1 2", "2 1" give
    // two entries although the matrix holds one pair.
    std::vector<std::pair<int, int>> edge_list; // the composite graph's edge list, in order
    int skipped;                                // pairs outside 1..N, told in a note
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const GoodFile& f, std::ostream* out) {
    *out << f.what;
}

class GoodFiles : public FileLoading, public testing::WithParamInterface<GoodFile> {};

TEST_P(GoodFiles, GiveTheirGraph) {
    const GoodFile& f = GetParam();
    Load(WriteFile("graph.txt", f.text));
    if (f.skipped == 0) {
        // The streamed part is evaluated only when the expectation fails, that is when a box
        // exists, so front() is not called on an empty list.
        EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
    } else {
        ASSERT_EQ(Modal().shown.size(), 1u);
        EXPECT_EQ(Modal().shown[0].caption, "Граф загружен");
        // The leading space stops a count from matching the end of a longer one, as 2 would in "12
        // пар". The stem "пар" fits each ending the noun takes after a number.
        EXPECT_NE(Modal().shown[0].text.find(" " + std::to_string(f.skipped) + " пар"),
                  std::string::npos)
            << Modal().shown[0].text;
    }
    ASSERT_NE(CurrentGraph, nullptr);
    // A loaded graph owns its matrix and CurrentMatrix only points into it, so the separate owner,
    // StandaloneMatrix, must be empty.
    EXPECT_EQ(CurrentMatrix, &CurrentGraph->get_matrix());
    EXPECT_EQ(StandaloneMatrix, nullptr);
    EXPECT_EQ(CurrentMatrix->get_vertex_count(), f.vertices);
    EXPECT_EQ(Joined(), f.joined);
    std::vector<std::pair<int, int>> listed;
    for (int i = 0; i < CurrentGraph->get_edge_count(); ++i) {
        const EDGE& e = CurrentGraph->stored_edges().stored()[static_cast<std::size_t>(i)];
        listed.emplace_back(e.u, e.v);
    }
    EXPECT_EQ(listed, f.edge_list);
    EXPECT_EQ(VertexPanels.size(), static_cast<std::size_t>(f.vertices));
    EXPECT_EQ(Form2->StringGrid1->ColCount(), f.vertices + 1);
    EXPECT_TRUE(Form2->Visible());
    EXPECT_TRUE(Form1->Button6->Enabled());
}

// In "no vertex" the range 1..0 is empty, so even "1 1" is skipped. In "pairs outside skipped" one
// bad end is enough: 5 1, 1 5, 0 2 and -1 3 make the four. Numbers that do not fit an int count as
// outside when they stand in a pair, whereas as the vertex count they refuse the file. In "odd
// integer ignored" the final 3 has no partner and is dropped without a note.
INSTANTIATE_TEST_SUITE_P(
    Files, GoodFiles,
    testing::Values(
        GoodFile{"example",
                 "4\n1 2\n2 3\n4 1\n",
                 4,
                 {{0, 1}, {0, 3}, {1, 2}},
                 {{0, 1}, {1, 2}, {3, 0}},
                 0},
        GoodFile{"count only", "3", 3, {}, {}, 0}, GoodFile{"no vertex", "0\n1 1\n", 0, {}, {}, 1},
        GoodFile{"pairs outside skipped",
                 "4\n1 2\n5 1\n1 5\n0 2\n-1 3\n3 4\n",
                 4,
                 {{0, 1}, {2, 3}},
                 {{0, 1}, {2, 3}},
                 4},
        GoodFile{"numbers beyond the int range skipped as pairs outside",
                 "3\n1 -2147483649\n2147483648 2\n1 2\n",
                 3,
                 {{0, 1}},
                 {{0, 1}},
                 2},
        GoodFile{"loop", "3\n2 2\n", 3, {{1, 1}}, {{1, 1}}, 0},
        GoodFile{"repeat and reverse", "3\n1 2\n1 2\n2 1\n", 3, {{0, 1}}, {{0, 1}, {1, 0}}, 0},
        GoodFile{"pairs over lines", "4\n1\n2 3\n4\n", 4, {{0, 1}, {2, 3}}, {{0, 1}, {2, 3}}, 0},
        GoodFile{"odd integer ignored", "4 1 2 3", 4, {{0, 1}}, {{0, 1}}, 0},
        GoodFile{
            "white space of every kind", "\r\n  4\t\r\n\r\n 1 \t 2\r\n", 4, {{0, 1}}, {{0, 1}}, 0},
        GoodFile{"signs and zeros", "+3\n02 +3\n", 3, {{1, 2}}, {{1, 2}}, 0}));

// GIVEN a file with a typo that names a vertex outside the graph, WHEN it is loaded, THEN the graph
// is adopted without that pair and only then one information box tells the file, the count and
// where the first such pair stands.
TEST_F(FileLoading, SkippedPairsAreToldOnceAfterTheAdoption) {
    const std::string path = WriteFile("typo.txt", "3\n1 2\n2 33\n3 1\n9 9\n");
    bool adopted_when_told = false;
    // Taken while the box is open: the graph and its three squares must already be in place and
    // the progress form gone.
    Modal().while_open = [&] {
        adopted_when_told = CurrentGraph != nullptr && VertexPanels.size() == 3u &&
                            TProgressForm::Current() == nullptr;
    };
    Load(path);
    // The callback refers to a local of this test, so it is removed before that local can go out
    // of scope.
    Modal().while_open = nullptr;
    ASSERT_EQ(Modal().shown.size(), 1u);
    const ScriptedModalHost::Shown& box = Modal().shown[0];
    EXPECT_EQ(box.text, "В файле \"" + path +
                            "\" пропущены 2 пары вершин: номера вершин должны быть от 1 до 3. "
                            "Первая из них — строка 3, позиция 1. Граф загружен без этих пар.");
    EXPECT_EQ(box.caption, "Граф загружен");
    EXPECT_EQ(box.flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(adopted_when_told);
    EXPECT_EQ(Joined(), (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}}));
}

struct BadFile {
    const char* what;
    const char* text;
    const char* says; // a part of the message
};

void PrintTo(const BadFile& f, std::ostream* out) {
    *out << f.what;
}

class BadFiles : public FileLoading, public testing::WithParamInterface<BadFile> {};

// State is compared in two ways: marks, stack and text by copied value, the matrix and the first
// square by address, so that rebuilding them with equal contents would not pass as leaving them
// alone.
TEST_P(BadFiles, AreRefusedWithAMessageAndTheCurrentGraphStays) {
    // A search in progress on a graph of its own, with a recoloured square.
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    // Two steps reach the joined vertices 0 and 1 and leave vertex 2 untouched, which gives two
    // red squares, one lime one and a search that is still unfinished.
    SearchStep();
    SearchStep();
    const std::vector<int> marks = VisitMarks;
    const std::vector<int> stack = *SearchStack;
    const std::string line = Form1->Edit1->Text();
    CONNECTIVITY_MATRIX* matrix = CurrentMatrix;
    TPanel* first_square = VertexPanels[0].get();

    const std::string path = WriteFile("bad.txt", GetParam().text);
    Load(path);

    ASSERT_EQ(Modal().shown.size(), 1u);
    const ScriptedModalHost::Shown& box = Modal().shown[0];
    EXPECT_NE(box.text.find("bad.txt"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(GetParam().says), std::string::npos) << box.text;
    EXPECT_EQ(box.caption, "Граф не загружен");
    EXPECT_TRUE(box.flags & MB_ICONERROR);

    EXPECT_EQ(CurrentMatrix, matrix);
    // The adopted matrix stands alone, so there was no graph before the load and a refused file
    // must not leave one behind.
    EXPECT_EQ(CurrentGraph, nullptr);
    EXPECT_EQ(CurrentMatrix->cell(0, 1), 1);
    ASSERT_EQ(VertexPanels.size(), 3u);
    EXPECT_EQ(VertexPanels[0].get(), first_square);
    EXPECT_EQ(VertexPanels[0]->Color(), clRed);
    EXPECT_EQ(VertexPanels[1]->Color(), clRed);
    EXPECT_EQ(VertexPanels[2]->Color(), clLime);
    EXPECT_EQ(VisitMarks, marks);
    EXPECT_EQ(*SearchStack, stack);
    EXPECT_EQ(Form1->Edit1->Text(), line);
    EXPECT_FALSE(SearchState.needNewRoot);
    EXPECT_EQ(Form2->StringGrid1->ColCount(), 4);
    // Grid indexes run one ahead of vertex indexes, so cell(0, 1) of the matrix shows at 2, 1.
    EXPECT_EQ(Form2->StringGrid1->Cells(2, 1), "1");
    EXPECT_FALSE(Form1->Timer1->Enabled());
}

// The expected parts show that a message points at the cause: the line of the fraction, the word
// itself, or the count as it was written. 2147483648 and -2147483649 lie just past the two ends of
// a 32-bit int. 99999 does fit an int, but a square matrix of that side has about ten thousand
// million cells, so it is refused for memory instead.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFiles,
    testing::Values(BadFile{"empty", "", "пуст"}, BadFile{"only white space", " \r\n\t\n", "пуст"},
                    // Words are read as an edge list with names, which has faults of its own.
                    BadFile{"unclosed quote", "\"graph\n1 2\n", "кавычка не закрыта"},
                    BadFile{"negative count", "-4\n1 2\n", "меньше нуля"},
                    BadFile{"fraction in a pair", "4\n1 2\n3 4.5\n", "строка 3"},
                    BadFile{"word in a pair", "4\n1 two\n", "\"two\""},
                    BadFile{"count out of range", "2147483648\n", "2147483648"},
                    BadFile{"count below the range", "-2147483649\n", "-2147483649"},
                    BadFile{"too large for the memory", "99999\n1 2\n", "памяти"}));

TEST_F(FileLoading, AFileThatCannotBeOpenedIsNamedWithTheReason) {
    Load(utf8_from_path(folder_ / "missing.txt"));
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_NE(Modal().shown[0].text.find("missing.txt"), std::string::npos);
    EXPECT_NE(Modal().shown[0].text.find("нет такого файла"), std::string::npos);
    EXPECT_EQ(CurrentMatrix, nullptr);
    EXPECT_FALSE(Form1->Button6->Enabled());
}

TEST_F(FileLoading, CancellingTheDialogChangesNothing) {
    // A graph is adopted first so that there is something a cancelled dialog could disturb.
    AdoptMatrix(MakeMatrix(2, {{0, 1}}));
    CONNECTIVITY_MATRIX* matrix = CurrentMatrix;
    Load("");
    EXPECT_TRUE(Modal().shown.empty());
    EXPECT_EQ(CurrentMatrix, matrix);
    EXPECT_EQ(VertexPanels.size(), 2u);
}

TEST_F(FileLoading, TheDialogOpensOnTheProgramsOwnFileEveryTime) {
    const std::string path = WriteFile("g.txt", "2\n1 2\n");
    Load(path);
    // The second load is the telling one: a dialog that remembered the last choice would open on
    // g.txt here.
    Load(path);
    ASSERT_EQ(Modal().open_dialog_file_names.size(), 2u);
    EXPECT_EQ(Modal().open_dialog_file_names[0], Application->ExeName());
    EXPECT_EQ(Modal().open_dialog_file_names[1], Application->ExeName());
}

// The side bar offers the home folder from the start, and once a graph has been saved, the folder
// it was saved in.
TEST_F(FileLoading, TheDialogsSideBarOffersHomeAndTheFolderOfTheLastGraphSaved) {
    const std::string home = home_folder();
    ASSERT_NE(home, "");
    // The Cyrillic name with a space also takes a non-ASCII path through saving and back into the
    // side bar.
    const fs::path saved = folder_ / "сохранённые графы";
    fs::create_directories(saved);
    // A cancelled dialog still records the places it offered, so this captures the side bar before
    // anything is saved.
    Load("");
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    Modal().save_answers.push_back(utf8_from_path(saved / "g.txt"));
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    Form1->SaveGraphItem->Click();
    // Without a file really saved, the second dialog would have no new folder to offer and the
    // last check would mislead.
    ASSERT_TRUE(fs::exists(saved / "g.txt"));
    Load("");
    ASSERT_EQ(Modal().open_dialog_places.size(), 2u);
    // Folders, whichever separator their names are written with.
    const auto folders = [](const std::vector<std::string>& names) {
        std::vector<fs::path> paths;
        for (const std::string& name : names)
            paths.push_back(path_from_utf8(name));
        return paths;
    };
    EXPECT_EQ(folders(Modal().open_dialog_places[0]), folders({home}));
    EXPECT_EQ(folders(Modal().open_dialog_places[1]), folders({home, utf8_from_path(saved)}));
}

TEST_F(FileLoading, AnEmptyGraphFromAFileEndsItsSearchAtOnceWithNoComponent) {
    Load(WriteFile("empty-graph.txt", "0\n"));
    ASSERT_NE(CurrentGraph, nullptr);
    EXPECT_TRUE(VertexPanels.empty());
    EXPECT_EQ(Form2->StringGrid1->ColCount(), 1);
    EXPECT_TRUE(Form2->Visible());
    EXPECT_TRUE(Form1->Button6->Enabled());
    SearchStep();
    // Loading "0" reports nothing, so the only box is the one from the single search step, which
    // finds no vertex to start from.
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].text, "Выявлено компонент связности: 0");
}

// Whichever way a graph arrives, exactly one of CurrentGraph and StandaloneMatrix holds it; each
// switch must clear the other owner and point CurrentMatrix at the new matrix.
TEST_F(FileLoading, RandomAfterFileAndFileAfterRandomOwnOneGraphEach) {
    const std::string path = WriteFile("g.txt", "3\n1 3\n");
    Load(path);
    ASSERT_NE(CurrentGraph, nullptr);
    Form1->CSpinEdit4->SetValue(5);
    Form1->Button1->Click();
    EXPECT_EQ(CurrentGraph, nullptr);
    ASSERT_NE(StandaloneMatrix, nullptr);
    EXPECT_EQ(CurrentMatrix, StandaloneMatrix.get());
    Load(path);
    EXPECT_EQ(StandaloneMatrix, nullptr);
    ASSERT_NE(CurrentGraph, nullptr);
    // The file's "1 3" is cell(0, 2), so the matrix in use is the file's again.
    EXPECT_EQ(CurrentMatrix->cell(0, 2), 1);
    EXPECT_EQ(VertexPanels.size(), 3u);
}

} // namespace
