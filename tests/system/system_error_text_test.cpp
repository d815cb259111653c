// The system's refusals as the program's messages name them, for a file read and a file written.
#include "system_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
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

} // namespace
