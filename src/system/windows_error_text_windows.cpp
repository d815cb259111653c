/*
 * Turns a Windows error code into a short Russian phrase by searching a fixed table. Each row
 * holds one code with two wordings, and the caller's FileAccess picks between them. Zero gives an
 * empty string, and a code without a row gives a general phrase with its number.
 */
#include "windows_error_text.h"

#include <array>

#include <windows.h>

namespace {

// Both wordings are filled in even where they agree, so the choice by access needs no check for a
// missing phrase. They differ where the operation matters: ERROR_FILE_NOT_FOUND speaks of a file
// when reading and of a folder when writing.
struct Phrase {
    DWORD code;
    const char* reading;
    const char* writing;
};

// The errors a user can meet reading or writing a file on Windows.
constexpr std::array Phrases = {
    Phrase{ERROR_FILE_NOT_FOUND, "нет такого файла", "нет такой папки"},
    Phrase{ERROR_PATH_NOT_FOUND, "нет такой папки", "нет такой папки"},
    Phrase{ERROR_INVALID_DRIVE, "нет такого диска", "нет такого диска"},
    Phrase{ERROR_ACCESS_DENIED, "нет прав на чтение", "нет прав на запись"},
    Phrase{ERROR_FILE_READ_ONLY, "файл только для чтения", "файл только для чтения"},
    Phrase{ERROR_WRITE_PROTECT, "диск защищён от записи", "диск защищён от записи"},
    Phrase{ERROR_SHARING_VIOLATION, "файл открыт в другой программе",
           "файл открыт в другой программе"},
    Phrase{ERROR_LOCK_VIOLATION, "файл открыт в другой программе",
           "файл открыт в другой программе"},
    Phrase{ERROR_DIRECTORY, "это папка, а не файл", "это папка, а не файл"},
    Phrase{ERROR_DISK_FULL, "на диске нет места", "на диске нет места"},
    Phrase{ERROR_HANDLE_DISK_FULL, "на диске нет места", "на диске нет места"},
    Phrase{ERROR_FILENAME_EXCED_RANGE, "слишком длинный путь", "слишком длинный путь"},
    Phrase{ERROR_INVALID_NAME, "недопустимое имя файла", "недопустимое имя файла"},
    Phrase{ERROR_NOT_ENOUGH_MEMORY, "недостаточно памяти", "недостаточно памяти"},
    Phrase{ERROR_OUTOFMEMORY, "недостаточно памяти", "недостаточно памяти"},
    Phrase{ERROR_TOO_MANY_OPEN_FILES, "открыто слишком много файлов",
           "открыто слишком много файлов"},
};

} // namespace

std::string windows_error_text(unsigned long code, FileAccess access) {
    if (code == 0)
        return {};
    for (const Phrase& phrase : Phrases)
        if (phrase.code == code)
            return access == FileAccess::Read ? phrase.reading : phrase.writing;
    return "системная ошибка Windows " + std::to_string(code);
}
