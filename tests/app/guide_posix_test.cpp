// Where the guide of an installed program lies: on Linux among the program's data beside its bin
// folder, as the lesson graphs do.
#include "GuideWindow.h"
#include "file_path.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

// GIVEN a program in <prefix>/bin, WHEN its guide is installed in <prefix>/share, THEN it is found.
TEST(GuideInstalled, IsFoundAmongTheProgramsData) {
    const TempFolder folder("guide-installed");
    const fs::path prefix = folder / "usr";
    const fs::path guide = prefix / "share" / "graph-components" / "guide";
    fs::create_directories(prefix / "bin");
    const std::string program = utf8_from_path(prefix / "bin" / "graph-components");
    EXPECT_EQ(GuideFolder(program), "");
    fs::create_directories(guide);
    std::ofstream(guide / "index.html") << "<html></html>\n";
    EXPECT_EQ(GuideFolder(program), utf8_from_path(guide));
}
