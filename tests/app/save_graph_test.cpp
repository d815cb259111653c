// «Сохранить граф...»: the graph written as a graph file that loads back into the same matrix, the
// dialog's start folder and extension, the file and type it offers for a graph that came from a
// file, and a failed save that leaves the graph and the old file.
#include "Unit1Edit.h"
#include "app_fixture.h"
#include "file_name.h"
#include "file_path.h"
#include "file_text.h"
#include "home_folder.h"
#include "temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<int> Cells(CONNECTIVITY_MATRIX& matrix) {
    std::vector<int> cells;
    const int n = matrix.get_vertex_count();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            cells.push_back(matrix.cell(i, j) != 0 ? 1 : 0);
    return cells;
}

class SaveGraph : public AppFixture {
protected:
    void SetUp() override {
        old_home_ = home_folder();
        SetHomeFolder(utf8_from_path(home_.path()));
        AppFixture::SetUp();
    }
    void TearDown() override {
        AppFixture::TearDown();
        SetHomeFolder(old_home_);
    }

    void Save(const std::string& answer) {
        Modal().save_answers.push_back(answer);
        Form1->PopupMenu1Popup(Form1->PopupMenu1);
        Form1->SaveGraphItem->Click();
    }
    void Load(const std::string& path) {
        Modal().open_answers.push_back(path);
        Form1->Button2->Click();
    }

    const TempFolder home_{"save-graph"};
    std::string old_home_;
};

// GIVEN a random graph, WHEN it is saved under a name without an extension and loaded, THEN the
// file has ".txt" added and loads into the same matrix; the loaded graph saved again and loaded
// is the same once more, and the second dialog opens where the first saved.
TEST_F(SaveGraph, SavedGraphsLoadBackIntoTheSameMatrix) {
    Form1->CSpinEdit4->SetValue(15);
    Form1->CSpinEdit1->SetValue(30);
    Form1->Button1->Click();
    const std::vector<int> random = Cells(*CurrentMatrix);

    fs::create_directory(home_ / "класс");
    Save(utf8_from_path(home_ / "класс" / "граф"));
    ASSERT_EQ(Modal().save_dialog_folders.size(), 1u);
    EXPECT_EQ(path_from_utf8(Modal().save_dialog_folders[0]), home_.path());
    const fs::path saved = home_ / "класс" / "граф.txt";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(Cells(*CurrentMatrix), random) << "saving leaves the graph as it was";

    Load(utf8_from_path(saved));
    ASSERT_NE(CurrentGraph, nullptr);
    EXPECT_EQ(Cells(*CurrentMatrix), random);

    Save(utf8_from_path(home_ / "копия.txt"));
    ASSERT_EQ(Modal().save_dialog_folders.size(), 2u);
    EXPECT_EQ(path_from_utf8(Modal().save_dialog_folders[1]), home_ / "класс");
    Load(utf8_from_path(home_ / "копия.txt"));
    EXPECT_EQ(Cells(*CurrentMatrix), random);
    EXPECT_EQ(ReadAll(home_ / "копия.txt"), ReadAll(saved));
}

// What the save dialog offered when it opened last: its folder, the name and the type.
struct Offered {
    fs::path folder;
    std::string name;
    int type;
    bool operator==(const Offered&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Offered& o) {
    return out << utf8_from_path(o.folder) << " | " << o.name << " | type " << o.type;
}

class SaveWhatWasLoaded : public SaveGraph {
protected:
    Offered LastOffered() {
        const ScriptedModalHost& host = Modal();
        if (host.save_dialog_folders.empty())
            return {};
        return {path_from_utf8(host.save_dialog_folders.back()), host.save_dialog_file_names.back(),
                host.save_dialog_types.back()};
    }
    // Ctrl+S given up at once.
    Offered OfferedBySaving() {
        Save("");
        return LastOffered();
    }
    fs::path Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// GIVEN a graph loaded from a file in any format, WHEN the teacher presses Ctrl+S, THEN the save
// dialog opens in that file's folder with its name and its type (1 ours, 2 a table, 3 GraphML, 4
// DOT, 5 TGF, 6 any file); a format the program does not write, or an extension the type does not
// have, takes the type that keeps the graph, and its extension.
TEST_F(SaveWhatWasLoaded, TheDialogOffersTheLoadedFilesFolderNameAndType) {
    const fs::path folder = home_ / "мои графы";
    fs::create_directory(folder);
    const std::string graphml =
        "<graphml><graph><node id=\"a\"/><node id=\"b\"/><edge source=\"a\" "
        "target=\"b\"/></graph></graphml>";
    struct Case {
        const char* file;
        std::string text;
        Offered offered;
    };
    const Case cases[] = {
        {"граф.txt", "4\n1 2\n2 3\n", {folder, "граф.txt", 1}},
        {"дороги.csv", ",А,Б\nА,0,1\nБ,1,0\n", {folder, "дороги.csv", 2}},
        {"пары.tsv", "\tА\tБ\nА\t0\t1\nБ\t1\t0\n", {folder, "пары.csv", 2}},
        {"сеть.graphml", graphml, {folder, "сеть.graphml", 3}},
        {"сеть.XML", graphml, {folder, "сеть.XML", 3}},
        {"схема.gv", "graph { a -- b }\n", {folder, "схема.gv", 4}},
        {"t.tgf", "1 a\n2 b\n#\n1 2\n", {folder, "t.tgf", 5}},
        {"рёбра.txt", "Москва Тверь\nТверь Клин\n", {folder, "рёбра.csv", 2}},
        {"числа.edgelist", "3 1\n1 2\n", {folder, "числа.txt", 1}},
        {"граф.dat", "3\n1 2\n", {folder, "граф.dat", 6}},
        {"граф", "3\n1 2\n", {folder, "граф.txt", 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Load(utf8_from_path(Write(folder / path_from_utf8(c.file), c.text)));
        ASSERT_NE(CurrentGraph, nullptr);
        EXPECT_EQ(OfferedBySaving(), c.offered);
    }
}

// GIVEN a graph loaded, WHEN it is edited, saved elsewhere, and a random graph comes, THEN Ctrl+S
// offers the loaded file while the edits go on, then the file saved, and for the random graph the
// folder last used with no name; a graph for lessons installed with the program is offered in the
// folder last used, never over the installed file.
TEST_F(SaveWhatWasLoaded, AnEditKeepsTheFileASaveMovesItAndANewGraphHasNone) {
    const fs::path folder = home_ / "класс";
    fs::create_directory(folder);
    Load(utf8_from_path(Write(folder / path_from_utf8("сеть.dot"), "graph { a -- b; b -- c }\n")));
    AddVertexByHand();
    ASSERT_EQ(CurrentMatrix->get_vertex_count(), 4);
    EXPECT_EQ(OfferedBySaving(), (Offered{folder, "сеть.dot", 4}));

    Save(utf8_from_path(home_ / "копия.tgf"));
    ASSERT_TRUE(fs::exists(home_ / "копия.tgf"));
    EXPECT_EQ(OfferedBySaving(), (Offered{home_.path(), "копия.tgf", 5}));

    Form1->Button1->Click();
    EXPECT_EQ(OfferedBySaving(), (Offered{home_.path(), "", 5}));

    const TempFolder installed("installed");
    fs::create_directories(installed / "usr" / "bin" / "graphs");
    fs::create_directories(installed / "usr" / "share" / "graph-components" / "graphs");
    const std::string program = utf8_from_path(installed / "usr" / "bin" / "graph-components");
    ChangeEnvironment(
        [&program](Environment& e) { e.program_file = [program] { return program; }; });
    const std::string lessons = LessonGraphsFolder(program);
    ASSERT_FALSE(lessons.empty());
    Load(utf8_from_path(
        Write(path_from_utf8(lessons) / path_from_utf8("путь.txt"), "3\n1 2\n2 3\n")));
    EXPECT_EQ(OfferedBySaving(), (Offered{home_.path(), "путь.txt", 1}));
}

// A save that cannot be written tells which file and why, and leaves the graph and the file that
// was there.
TEST_F(SaveGraph, AFailedSaveNamesTheFileAndKeepsEverything) {
    AdoptMatrix(MakeMatrix(4, {{0, 1}, {2, 3}}));
    CONNECTIVITY_MATRIX* before = CurrentMatrix;
    const std::vector<int> cells = Cells(*CurrentMatrix);
    const fs::path folder = home_ / "папка.txt";
    fs::create_directory(folder);
    const fs::path missing = home_ / "нет" / "граф.txt";
    for (const auto& [path, reason] :
         {std::pair{folder, "это папка, а не файл"}, std::pair{missing, "нет такой папки"}}) {
        Modal().Clear();
        Save(utf8_from_path(path));
        ASSERT_EQ(Modal().shown.size(), 1u) << path;
        EXPECT_EQ(Modal().shown[0].caption, "Граф не сохранён");
        EXPECT_EQ(Modal().shown[0].text,
                  "Не удалось записать файл \"" + utf8_from_path(path) + "\": " + reason + ".");
        EXPECT_EQ(Modal().shown[0].flags, MB_OK | MB_ICONERROR);
    }
    EXPECT_EQ(CurrentMatrix, before);
    EXPECT_EQ(Cells(*CurrentMatrix), cells);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
}

} // namespace
