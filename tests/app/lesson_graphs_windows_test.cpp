// Where the open dialog finds the graphs for lessons of an installed program: on Windows in the
// folder graphs beside the program.
#include "Unit1File.h"
#include "file_path.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

// GIVEN a program in a folder of its own (a Cyrillic one, as under a Russian user's profile), WHEN
// the graphs for lessons are installed beside it, THEN the dialog is to open among them; not
// before, nor where a file stands in the folder's place.
TEST(LessonGraphs, AreFoundBesideTheInstalledProgramOnly) {
    const TempFolder folder("lesson-graphs");
    const fs::path installed = folder / "Программы";
    const fs::path lessons = installed / "graphs";
    fs::create_directories(installed);
    const std::string program = utf8_from_path(installed / "graph-components.exe");
    EXPECT_EQ(LessonGraphsFolder(program), "");
    std::ofstream(lessons) << "4\n";
    EXPECT_EQ(LessonGraphsFolder(program), "");
    fs::remove(lessons);
    fs::create_directories(lessons);
    EXPECT_EQ(LessonGraphsFolder(program), utf8_from_path(lessons));
}
