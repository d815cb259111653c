// A worksheet's PDF that cannot be written whole, over the file of an earlier one: POSIX's limit
// on the size of the files a process writes stops it half-way, as a full disk would.
#include "Unit1Worksheet.h"
#include "app_fixture.h"
#include "file_size_limit.h"
#include "file_text.h"
#include "temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// GIVEN a worksheet written earlier, WHEN the window's PDF command writes over it and the write
// fails half-way, THEN the earlier file is whole, nothing is left beside it, and a box names the
// file and why.
class WorksheetPdfFile : public AppFixture {};

TEST_F(WorksheetPdfFile, AWriteThatFailsLeavesTheEarlierOneWhole) {
    AdoptMatrix(MakeMatrix(5, {{0, 1}, {2, 3}}));
    const TempFolder folder{"worksheet-pdf"};
    const std::string sheet = folder.file("лист.pdf");
    std::ofstream(folder / "лист.pdf", std::ios::binary) << "the earlier sheet";
    Modal().worksheet_answers.push_back(ScriptedModalHost::WorksheetChoice{false, true});
    Modal().save_answers.push_back(sheet);

    {
        const FileSizeLimit limit(4096);
        SaveCurrentWorksheetPdf();
    }

    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].caption, "Рабочий лист не сохранён");
    EXPECT_EQ(Modal().shown[0].text,
              "Не удалось записать файл \"" + sheet + "\": файл слишком велик.");
    EXPECT_EQ(ReadAll(sheet), "the earlier sheet");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

} // namespace
