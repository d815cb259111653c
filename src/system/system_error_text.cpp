/*
 * Turns an errno value and the direction of the access into a Russian phrase by searching one
 * constant table from the top. Each row carries a wording for reading and one for writing, and
 * many rows repeat the same text in both because the direction makes no difference there. A code
 * outside the table still gives a usable message, built from its number. No state is kept between
 * calls, and errno itself is not consulted: the caller saves the code and passes it in.
 */
#include "system_error_text.h"

#include <array>
#include <cerrno>
#include <system_error>

namespace {

// One row of the table. The array's length is deduced from its rows, so a new error needs only a
// new row, with both wordings filled in, since either may be returned.
struct Phrase {
    // The enumerators of std::errc have the values of the matching errno macros, which is why a
    // row can be compared with a plain code. An errno value that has no enumerator is cast to this
    // type, under an #ifdef where a system may lack the macro.
    std::errc code;
    // A fragment without a capital letter or a full stop, because it is placed inside a longer
    // sentence by the caller; the same holds for the other wording.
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
    // The standard streams a command was started with: closed (`>&-`), a pipe whose other end is
    // gone, a terminal or a device that cannot take it.
    Phrase{std::errc::bad_file_descriptor, "поток закрыт или не открыт для чтения",
           "поток закрыт или не открыт для записи"},
    Phrase{std::errc::broken_pipe, "программа на другом конце канала закрыла его",
           "программа на другом конце канала закрыла его"},
    Phrase{std::errc::resource_unavailable_try_again,
           "поток в неблокирующем режиме и пока не готов",
           "поток в неблокирующем режиме и пока не готов"},
    Phrase{std::errc::interrupted, "операция прервана сигналом", "операция прервана сигналом"},
    Phrase{std::errc::invalid_argument, "этот файл или устройство так не читается",
           "в этот файл или устройство так не пишется"},
    Phrase{std::errc::no_such_device_or_address, "нет такого устройства", "нет такого устройства"},
    Phrase{std::errc::no_such_device, "устройство не поддерживает чтение",
           "устройство не поддерживает запись"},
    Phrase{std::errc::operation_not_supported, "файловая система не поддерживает эту операцию",
           "файловая система не поддерживает эту операцию"},
    Phrase{std::errc::device_or_resource_busy, "файл или устройство заняты",
           "файл или устройство заняты"},
    Phrase{std::errc::text_file_busy, "файл занят: это запущенная программа",
           "файл занят: это запущенная программа"},
    Phrase{std::errc::value_too_large, "файл слишком велик", "файл слишком велик"},
    Phrase{std::errc::illegal_byte_sequence, "недопустимые символы в имени файла",
           "недопустимые символы в имени файла"},
    // Network folders and disks with quotas.
    Phrase{std::errc::timed_out, "истекло время ожидания ответа", "истекло время ожидания ответа"},
    Phrase{std::errc::connection_reset, "соединение разорвано", "соединение разорвано"},
    Phrase{std::errc::not_connected, "соединение разорвано", "соединение разорвано"},
    Phrase{std::errc::no_lock_available, "файл заблокирован", "файл заблокирован"},
#ifdef EDQUOT
    Phrase{static_cast<std::errc>(EDQUOT), "превышена квота на диске", "превышена квота на диске"},
#endif
#ifdef ESTALE
    Phrase{static_cast<std::errc>(ESTALE), "файл на сетевом диске больше недоступен",
           "файл на сетевом диске больше недоступен"},
#endif
};

} // namespace

std::string system_error_text(int code, FileAccess access) {
    // Zero is answered before the search, otherwise it would match no row and be reported as an
    // error with the number 0.
    if (code == 0)
        return {};
    // The first row with the code wins, so a second row for the same code would never be reached.
    // ENOENT, for example, gives "нет такого файла" for Read and "нет такой папки" for Write.
    for (const Phrase& phrase : Phrases)
        if (static_cast<int>(phrase.code) == code)
            return access == FileAccess::Read ? phrase.reading : phrase.writing;
    // The system's own text would be English: the number alone lets a helper look it up.
    return "системная ошибка " + std::to_string(code);
}
