// The system's refusals as the program's messages name them, for a file read and a file written.
#include "graph_file.h"
#include "graph_file_writer.h"
#include "system_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

struct Case {
    int code;
    const char* reading;
    const char* writing;
};

TEST(SystemErrorText, OnePhraseForEachErrorChosenByWhatWasBeingDone) {
    for (const Case& c : {
             Case{0, "", ""},
             Case{ENOENT, "нет такого файла", "нет такой папки"},
             Case{EACCES, "нет прав на чтение", "нет прав на запись"},
             Case{EISDIR, "это папка, а не файл", "это папка, а не файл"},
             Case{ENOSPC, "на диске нет места", "на диске нет места"},
             Case{EMFILE, "открыто слишком много файлов", "открыто слишком много файлов"},
         }) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(system_error_text(c.code, FileAccess::Read), c.reading);
        EXPECT_EQ(system_error_text(c.code, FileAccess::Write), c.writing);
    }
    // An error without a phrase of its own is still named, by its number.
    const std::string other = system_error_text(EXDEV, FileAccess::Read);
    EXPECT_TRUE(other.starts_with("системная ошибка " + std::to_string(EXDEV) + " (")) << other;
}

// The reader and the writer both take their phrase from the one table.
TEST(SystemErrorText, TheReaderAndTheWriterNameAMissingPathEachInItsOwnWay) {
    const std::filesystem::path missing =
        std::filesystem::temp_directory_path() / "нет такой папки у графов" / "g.txt";
    const GraphFileContents read = read_graph_file(missing.string());
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.problem.reason, "нет такого файла");
    CONNECTIVITY_MATRIX matrix(1);
    EXPECT_EQ(write_graph_file(missing.string(), matrix),
              "Не удалось записать файл \"" + missing.string() + "\": нет такой папки.");
}

} // namespace
