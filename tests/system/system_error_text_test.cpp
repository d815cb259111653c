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
             // What a command meets on the streams it was started with.
             Case{EBADF, "поток закрыт или не открыт для чтения",
                  "поток закрыт или не открыт для записи"},
             Case{EPIPE, "программа на другом конце канала закрыла его",
                  "программа на другом конце канала закрыла его"},
             Case{EAGAIN, "поток в неблокирующем режиме и пока не готов",
                  "поток в неблокирующем режиме и пока не готов"},
         }) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(system_error_text(c.code, FileAccess::Read), c.reading);
        EXPECT_EQ(system_error_text(c.code, FileAccess::Write), c.writing);
    }
    // An error without a phrase of its own is still named, by its number, and in Russian only.
    EXPECT_EQ(system_error_text(EXDEV, FileAccess::Read),
              "системная ошибка " + std::to_string(EXDEV));
}

} // namespace
