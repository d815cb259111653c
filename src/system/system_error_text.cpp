#include "system_error_text.h"

#include <array>
#include <system_error>

namespace {

struct Phrase {
    std::errc code;
    const char* reading;
    const char* writing;
};

// The errors a user can meet reading a graph file or writing one, or the trace's output.
constexpr std::array Phrases = {
    // Opening for writing makes a missing file, so what is missing there is the folder.
    Phrase{std::errc::no_such_file_or_directory, "нет такого файла", "нет такой папки"},
    Phrase{std::errc::not_a_directory, "часть пути не является папкой",
           "часть пути не является папкой"},
    Phrase{std::errc::permission_denied, "нет прав на чтение", "нет прав на запись"},
    Phrase{std::errc::operation_not_permitted, "нет прав на чтение", "нет прав на запись"},
    Phrase{std::errc::is_a_directory, "это папка, а не файл", "это папка, а не файл"},
    Phrase{std::errc::read_only_file_system, "файловая система только для чтения",
           "файловая система только для чтения"},
    Phrase{std::errc::no_space_on_device, "на диске нет места", "на диске нет места"},
    Phrase{std::errc::file_too_large, "файл слишком велик", "файл слишком велик"},
    Phrase{std::errc::filename_too_long, "слишком длинное имя файла", "слишком длинное имя файла"},
    Phrase{std::errc::too_many_symbolic_link_levels, "слишком много символических ссылок в пути",
           "слишком много символических ссылок в пути"},
    Phrase{std::errc::too_many_files_open, "открыто слишком много файлов",
           "открыто слишком много файлов"},
    Phrase{std::errc::too_many_files_open_in_system, "открыто слишком много файлов",
           "открыто слишком много файлов"},
    Phrase{std::errc::not_enough_memory, "недостаточно памяти", "недостаточно памяти"},
    Phrase{std::errc::io_error, "ошибка ввода-вывода", "ошибка ввода-вывода"},
};

} // namespace

std::string system_error_text(int code, FileAccess access) {
    if (code == 0)
        return {};
    for (const Phrase& phrase : Phrases)
        if (static_cast<int>(phrase.code) == code)
            return access == FileAccess::Read ? phrase.reading : phrase.writing;
    return "системная ошибка " + std::to_string(code) + " (" +
           std::generic_category().message(code) + ")";
}
