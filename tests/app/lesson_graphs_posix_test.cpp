// Where the open dialog finds the graphs for lessons of an installed program: on Linux in the
// program's data beside its bin folder.
#include "Unit1File.h"
#include "file_path.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

// GIVEN a program in <prefix>/bin, WHEN the graphs for lessons are installed beside its data, THEN
// the dialog is to open among them; not before, nor where a file stands in the folder's place.
TEST(LessonGraphs, AreFoundBesideTheInstalledProgramOnly) {
    const TempFolder folder("lesson-graphs");
    const fs::path prefix = folder / "usr";
    const fs::path lessons = prefix / "share" / "graph-components" / "graphs";
    fs::create_directories(prefix / "bin");
    const std::string program = utf8_from_path(prefix / "bin" / "graph-components");
    EXPECT_EQ(LessonGraphsFolder(program), "");
    fs::create_directories(lessons.parent_path());
    std::ofstream(lessons) << "4\n";
    EXPECT_EQ(LessonGraphsFolder(program), "");
    fs::remove(lessons);
    fs::create_directories(lessons);
    EXPECT_EQ(LessonGraphsFolder(program), utf8_from_path(lessons));
}
