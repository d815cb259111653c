// «Сохранить граф...»: the graph written as a graph file that loads back into the same matrix, the
// dialog's start folder and extension, and a failed save that leaves the graph and the old file.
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
