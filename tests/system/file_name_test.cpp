// File names in any language reach the system whole: the program's UTF-8 names open, and paths made
// of them name the same files.
#include "file_name.h"
#include "file_path.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// unique_ptr does not call its deleter for a null pointer, so a failed open never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

TEST(FileName, AUtf8NameOpensTheFileAPathNamesAndBack) {
    const TempFolder folder("file-name");
    const std::string folder_name = utf8_from_path(folder.path());
    for (const std::string name : {"граф №1.txt", "Учитель — граф.txt", "plain.txt"}) {
        const std::string path = folder_name + "/" + name;
        {
            // The inner block closes the file, which flushes the buffered text to disk, before the
            // same path is opened again for reading.
            const std::unique_ptr<std::FILE, FileCloser> file(open_file(path, "wb"));
            ASSERT_NE(file, nullptr) << path;
            std::fputs("3 1 2", file.get());
        }
        EXPECT_TRUE(std::filesystem::exists(path_from_utf8(path))) << path;
        // Compared both as paths and as UTF-8 text, so a name that is altered on the way in or on
        // the way back shows up.
        EXPECT_EQ(path_from_utf8(path).filename(), path_from_utf8(name)) << path;
        EXPECT_EQ(utf8_from_path(path_from_utf8(path).filename()), name);
        const std::unique_ptr<std::FILE, FileCloser> again(open_file(path, "rb"));
        ASSERT_NE(again, nullptr) << path;
        // Eight zeroed bytes with at most seven read keep a terminator at the end for the string
        // comparison.
        char text[8] = {};
        EXPECT_EQ(std::fread(text, 1, sizeof text - 1, again.get()), 5u);
        EXPECT_STREQ(text, "3 1 2");
    }
}
