// Windows' refusals in the program's own Russian words.
#include "windows_error_text.h"

#include <gtest/gtest.h>

#include <windows.h>

TEST(WindowsErrorText, APhraseForTheErrorsAUserMeetsAndTheNumberForTheRest) {
    struct Case {
        DWORD code;
        FileAccess access;
        const char* text;
    };
    // One code may need different words: ERROR_FILE_NOT_FOUND is a missing file when reading but a
    // missing folder when writing, since a file about to be written need not exist yet. ERROR_CRC
    // has no phrase of its own, so its decimal number, 23, is shown; code 0 gives an empty text.
    const Case cases[] = {
        {0, FileAccess::Read, ""},
        {ERROR_FILE_NOT_FOUND, FileAccess::Read, "нет такого файла"},
        {ERROR_FILE_NOT_FOUND, FileAccess::Write, "нет такой папки"},
        {ERROR_PATH_NOT_FOUND, FileAccess::Read, "нет такой папки"},
        {ERROR_ACCESS_DENIED, FileAccess::Read, "нет прав на чтение"},
        {ERROR_ACCESS_DENIED, FileAccess::Write, "нет прав на запись"},
        {ERROR_SHARING_VIOLATION, FileAccess::Write, "файл открыт в другой программе"},
        {ERROR_DISK_FULL, FileAccess::Write, "на диске нет места"},
        {ERROR_FILENAME_EXCED_RANGE, FileAccess::Write, "слишком длинный путь"},
        {ERROR_CRC, FileAccess::Read, "системная ошибка Windows 23"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windows_error_text(c.code, c.access), c.text) << c.code;
}
