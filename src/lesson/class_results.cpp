/*
 * Gathers a folder of pupils' results files into one class table and writes that table as CSV.
 * read_class_results lists and reads the files, settles which lesson they belong to by its
 * checksum, and sorts out files of other lessons and files that do not fit the tasks. The rest
 * become one row a file, and the task summaries are counted from those rows. Rows and summaries
 * index tasks by position, so a file has to pass misfit before row_of sees it. The columns have
 * one fixed layout, shared by header, cell and sort: three about the pupil, one a task, four
 * totals.
 */
#include "class_results.h"

#include "file_path.h"
#include "lesson_file.h"
#include "short_text.h"
#include "system_error_text.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The words after a number: «1 файл», «3 файла», «12 файлов».
std::string files_count(int n) {
    return count_words(n, "файл", "файла", "файлов");
}

std::string folder_problem(const std::string& folder, const std::error_code& error) {
    std::string reason;
    // Comparing with std::errc goes by condition, so the platform's own codes match as well. Only
    // a number of the generic category is an errno value, which is why the category is tested
    // before the number is handed on; a code that nothing here recognises is shown as its bare
    // number.
    if (error == std::errc::no_such_file_or_directory)
        reason = "нет такой папки";
    else if (error == std::errc::not_a_directory)
        reason = "это не папка";
    else if (error.category() == std::generic_category())
        reason = system_error_text(error.value(), FileAccess::Read);
    else if (error == std::errc::permission_denied)
        reason = "нет прав на чтение";
    else
        reason = "системная ошибка " + std::to_string(error.value());
    return "Не удалось прочитать папку «" + folder + "»: " + reason + ".";
}

bool results_file(const fs::path& path) {
    std::string extension = utf8_from_path(path.extension());
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return extension == ResultsExtension;
}

// The results files of the folder, by name; empty `problem` when the folder could be read.
struct FolderFiles {
    std::vector<std::string> files;
    std::string problem;
};

FolderFiles list_folder(const std::string& folder) {
    FolderFiles listing;
    std::error_code error;
    // The overloads that take an error code report a failure there instead of throwing. A failure
    // in the middle of the folder ends the loop, and `problem` then tells the caller not to use
    // the files found so far.
    for (fs::directory_iterator it(path_from_utf8(folder), error), end; !error && it != end;
         it.increment(error)) {
        // The type of a single entry may be impossible to tell; is_regular_file is then false, the
        // entry is left out and the listing goes on.
        std::error_code ignored;
        if (it->is_regular_file(ignored) && results_file(it->path()))
            listing.files.push_back(utf8_from_path(it->path()));
    }
    if (error)
        listing.problem = folder_problem(folder, error);
    // A directory is listed in no set order. Sorting fixes which file comes first, and with it the
    // title and the task kinds that lesson_of_results takes.
    std::sort(listing.files.begin(), listing.files.end());
    return listing;
}

struct ReadFile {
    std::string file;
    PupilResults results;
};

// Why the results do not fit the lesson's tasks; empty when they do.
std::string misfit(const PupilResults& results, const ClassLesson& lesson) {
    // Task numbers count from 1 and index the list as number - 1, so a number below 1 must not
    // come in.
    for (const TaskResult& task : results.tasks) {
        if (static_cast<std::size_t>(task.task) > lesson.tasks.size())
            return "заданий в уроке " + std::to_string(lesson.tasks.size()) +
                   ", а в результатах есть задание " + std::to_string(task.task);
        const std::optional<TaskKind>& kind = lesson.tasks[static_cast<std::size_t>(task.task - 1)];
        // A task whose kind the lesson does not know accepts any kind.
        if (kind && *kind != task.kind)
            return "задание " + std::to_string(task.task) + " в результатах — " +
                   task_kind_name(task.kind) + ", а в уроке — " + task_kind_name(*kind);
    }
    return {};
}

// The lesson as the results of one checksum tell it: the title and task kinds of the first file.
ClassLesson lesson_of_results(const std::vector<ReadFile>& files, const std::string& checksum) {
    ClassLesson lesson;
    lesson.checksum = checksum;
    for (const ReadFile& file : files) {
        if (file.results.lesson_checksum != checksum)
            continue;
        // Counts the file and spots the first one in a single step: the old count is 0 only there.
        if (lesson.files++ == 0)
            lesson.title = file.results.lesson_title;
        for (const TaskResult& task : file.results.tasks) {
            // The list grows to the highest number met. Results with tasks 1 and 4 make four
            // entries, and the second and third stay without a kind until another file fills them.
            if (lesson.tasks.size() < static_cast<std::size_t>(task.task))
                lesson.tasks.resize(static_cast<std::size_t>(task.task));
            std::optional<TaskKind>& kind = lesson.tasks[static_cast<std::size_t>(task.task - 1)];
            // The first file that has the task decides its kind; misfit later turns down a file
            // that disagrees.
            if (!kind)
                kind = task.kind;
        }
    }
    return lesson;
}

ClassRow row_of(const ReadFile& file, std::size_t task_count) {
    ClassRow row;
    row.pupil = file.results.pupil;
    row.file = file.file;
    row.started = file.results.started;
    row.ended = file.results.ended;
    // Sized by the lesson, not by the file, so that each row has an entry for each task; those the
    // pupil did not do stay empty.
    row.tasks.resize(task_count);
    for (const TaskResult& task : file.results.tasks) {
        row.total += task.score;
        row.mistakes += static_cast<int>(task.mistakes.size());
        row.hints += task.hints;
        row.answers_shown += task.answer_shown ? 1 : 0;
        row.tasks[static_cast<std::size_t>(task.task - 1)] = task;
    }
    return row;
}

void add_frequent(std::map<std::string, Frequent>& counts, const std::string& text,
                  std::vector<std::string>& seen_by_pupil) {
    // Makes a zeroed entry when the text is new. A pupil who makes one mistake three times within
    // a task adds 3 to `times` but 1 to `pupils`, because the caller's list remembers what this
    // pupil has already been counted for.
    Frequent& f = counts[text];
    f.text = text;
    ++f.times;
    if (std::find(seen_by_pupil.begin(), seen_by_pupil.end(), text) == seen_by_pupil.end()) {
        ++f.pupils;
        seen_by_pupil.push_back(text);
    }
}

std::vector<Frequent> by_frequency(const std::map<std::string, Frequent>& counts) {
    std::vector<Frequent> list;
    for (const auto& [text, f] : counts)
        list.push_back(f);
    // The map gave them in the order of their bytes; a stable sort keeps it among equals.
    std::stable_sort(list.begin(), list.end(), [](const Frequent& a, const Frequent& b) {
        // The number of pupils decides before the number of times: 3 pupils with 3 mistakes come
        // ahead of 2 pupils with 9.
        return a.pupils != b.pupils ? a.pupils > b.pupils : a.times > b.times;
    });
    return list;
}

TaskSummary summary_of(const std::vector<ClassRow>& rows, std::size_t task) {
    TaskSummary summary;
    std::map<std::string, Frequent> mistakes;
    std::map<std::string, Frequent> misconceptions;
    for (const ClassRow& row : rows) {
        // A pupil without the task is passed over, so the mean is taken over those who did it and
        // not over the whole class.
        const std::optional<TaskResult>& result = row.tasks[task];
        if (!result)
            continue;
        ++summary.done;
        summary.score_sum += result->score;
        summary.max_score = std::max(summary.max_score, result->max_score);
        // Made anew for each row: kept across rows, they would stop `pupils` at 1 for every text.
        std::vector<std::string> seen_mistakes;
        std::vector<std::string> seen_misconceptions;
        for (const Mistake& m : result->mistakes) {
            add_frequent(mistakes, m.sentence, seen_mistakes);
            if (!m.misconception.empty())
                add_frequent(misconceptions, m.misconception, seen_misconceptions);
        }
    }
    summary.mistakes = by_frequency(mistakes);
    summary.misconceptions = by_frequency(misconceptions);
    return summary;
}

// The code point of the UTF-8 character at text[k], and its length; a byte that starts none is
// taken as a character of its own.
std::uint32_t code_point(std::string_view text, std::size_t k, std::size_t& length) {
    const auto c = static_cast<unsigned char>(text[k]);
    length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // A character cut off by the end of the text is read as a single byte, so the loop below stays
    // inside the text. The length is at least 1 in each case, which keeps the caller's loop
    // moving.
    if (length == 1 || k + length > text.size()) {
        length = 1;
        return c;
    }
    // Keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // D0 81 gives 0x10, then 0x10 << 6 | 0x01 = 0x401, the letter Ё.
    std::uint32_t point = c & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i)
        point = point << 6 | (static_cast<unsigned char>(text[k + i]) & 0x3Fu);
    return point;
}

// The order of a name in a Russian list: capitals as small letters, ё right after е.
std::vector<std::uint32_t> collation_key(std::string_view text) {
    std::vector<std::uint32_t> key;
    for (std::size_t k = 0, length = 0; k < text.size(); k += length) {
        std::uint32_t point = code_point(text, k, length);
        if (point >= 'A' && point <= 'Z')
            point += 32;
        else if (point >= 0x410 && point <= 0x42F)
            point += 0x20;
        else if (point == 0x401)
            point = 0x451;
        // Doubling leaves an odd number free after each letter, and ё takes the one after е: е is
        // 0x86A, ё 0x86B, ж 0x86C. By its code alone, 0x451, ё would come after я, 0x44F.
        key.push_back(point == 0x451 ? 0x435 * 2 + 1 : point * 2);
    }
    return key;
}

// "2025-01-30T10:15:00+03:00" as "30.01.2025 10:15".
std::string shown_time(LocalTime time) {
    const std::string t = local_time_text(time);
    // Cuts by fixed positions, so it depends on local_time_text keeping the layout of the example;
    // seconds and offset are dropped.
    return t.substr(8, 2) + "." + t.substr(5, 2) + "." + t.substr(0, 4) + " " + t.substr(11, 5);
}

constexpr int FirstTaskColumn = 3;
// The order is shared with the `values` arrays in ClassTable::cell and ClassTable::sort, and the
// count with the 4 in column_count. A new total has to go into all of them at the same place.
constexpr const char* LastHeaders[] = {"Итого", "Ошибок", "Подсказок", "Показано решений"};

std::string csv_field(const std::string& text) {
    std::string field = text;
    // A spreadsheet runs a cell that begins so as a formula; the apostrophe makes it text.
    if (!field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string::npos)
        field.insert(field.begin(), '\'');
    // Comes after the apostrophe, so that it lands inside the quotes. A field with a separator, a
    // quote or a line break is quoted and its quotes are doubled: a"b;c becomes "a""b;c".
    if (field.find_first_of(";\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void csv_line(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        // With a semicolon between fields, a mean such as 7,5 needs no quotes.
        if (k > 0)
            out += ';';
        out += csv_field(fields[k]);
    }
    out += '\n';
}

std::string task_header(const ClassLesson& lesson, std::size_t task) {
    const std::optional<TaskKind>& kind = lesson.tasks[task];
    return kind ? task_heading(task + 1, *kind) : "Задание " + std::to_string(task + 1);
}

void frequent_lines(std::string& out, const ClassTable& table, const char* what,
                    std::vector<Frequent> TaskSummary::*list) {
    csv_line(out, {"Задание", what, "Учеников", "Раз"});
    for (std::size_t task = 0; task < table.summaries.size(); ++task) {
        // The pointer to member picks the list, so one function writes both the mistakes and the
        // misconceptions. by_frequency has put the commonest first, so the limit below cuts off
        // the rarest.
        const std::vector<Frequent>& frequent = table.summaries[task].*list;
        for (std::size_t k = 0; k < frequent.size() && k < FrequentListed; ++k)
            csv_line(out, {task_header(table.lesson, task), frequent[k].text,
                           std::to_string(frequent[k].pupils), std::to_string(frequent[k].times)});
    }
}

} // namespace

std::string mean_score_text(const TaskSummary& summary) {
    if (summary.done == 0)
        return {};
    // Rounded half up.
    const long long tenths = (summary.score_sum * 20 + summary.done) / (2LL * summary.done);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

ClassLesson class_lesson_of(const Lesson& lesson) {
    ClassLesson of;
    of.title = lesson.title;
    // Results are matched to the lesson by this checksum and not by the title.
    of.checksum = lesson_checksum(lesson);
    for (const LessonTask& task : lesson.tasks)
        of.tasks.emplace_back(task_kind(task));
    return of;
}

int ClassTable::column_count() const {
    return FirstTaskColumn + static_cast<int>(lesson.tasks.size()) + 4;
}

std::string ClassTable::header(int column) const {
    const int tasks = static_cast<int>(lesson.tasks.size());
    if (column == 0)
        return "Ученик";
    if (column == 1)
        return "Начало";
    if (column == 2)
        return "Конец";
    if (column < FirstTaskColumn + tasks)
        return task_header(lesson, static_cast<std::size_t>(column - FirstTaskColumn));
    // The column is not checked: it has to lie in 0..column_count() - 1, or this reads past the
    // four headers.
    return LastHeaders[column - FirstTaskColumn - tasks];
}

std::string ClassTable::task_heading(std::size_t task) const {
    return task_header(lesson, task);
}

std::string ClassTable::cell(const ClassRow& row, int column) const {
    const int tasks = static_cast<int>(lesson.tasks.size());
    if (column == 0)
        return row.pupil;
    if (column == 1)
        return shown_time(row.started);
    if (column == 2)
        return row.ended ? shown_time(*row.ended) : std::string();
    if (column < FirstTaskColumn + tasks) {
        const std::optional<TaskResult>& task =
            row.tasks[static_cast<std::size_t>(column - FirstTaskColumn)];
        // An empty cell means the task was not done, while a score of 0 is shown as "0".
        return task ? std::to_string(task->score) : std::string();
    }
    const long long values[] = {row.total, row.mistakes, row.hints, row.answers_shown};
    return std::to_string(values[column - FirstTaskColumn - tasks]);
}

void ClassTable::sort(int column, bool ascending) {
    const int tasks = static_cast<int>(lesson.tasks.size());
    // What a row is compared by, worked out once a row because the name's key is costly to build
    // again in each comparison.
    struct Key {
        bool empty = false;
        long long number = 0;
        std::vector<std::uint32_t> name;
    };
    auto key_of = [&](const ClassRow& row) {
        Key key;
        key.name = collation_key(row.pupil);
        if (column == 1) {
            key.number = row.started.seconds;
        } else if (column == 2) {
            key.empty = !row.ended;
            key.number = row.ended ? row.ended->seconds : 0;
        } else if (column >= FirstTaskColumn && column < FirstTaskColumn + tasks) {
            const std::optional<TaskResult>& task =
                row.tasks[static_cast<std::size_t>(column - FirstTaskColumn)];
            key.empty = !task;
            key.number = task ? task->score : 0;
        } else if (column >= FirstTaskColumn + tasks) {
            const long long values[] = {row.total, row.mistakes, row.hints, row.answers_shown};
            key.number = values[column - FirstTaskColumn - tasks];
        }
        return key;
    };
    std::vector<std::pair<Key, ClassRow>> keyed;
    // key_of reads the row before it is emptied: std::move only casts, and the row is moved from
    // inside emplace_back, when both arguments are ready.
    for (ClassRow& row : rows)
        keyed.emplace_back(key_of(row), std::move(row));
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        const Key& x = a.first;
        const Key& y = b.first;
        // Rows without a value go last in both directions, so this test comes before `ascending`
        // is looked at.
        if (x.empty != y.empty)
            return y.empty;
        if (column != 0 && x.number != y.number)
            return ascending ? x.number < y.number : x.number > y.number;
        // Equal values fall back to the name, from the first letter on even when the column
        // descends; only the name column itself turns the order of names round.
        if (x.name != y.name)
            return (column != 0 || ascending) ? x.name < y.name : x.name > y.name;
        // Pupils of the same name are told apart by file, so the result does not depend on the
        // order the rows had before.
        return a.second.file < b.second.file;
    });
    rows.clear();
    for (auto& [key, row] : keyed)
        rows.push_back(std::move(row));
}

ClassReading read_class_results(const std::string& folder,
                                const std::optional<ClassLesson>& lesson) {
    const FolderFiles listing = list_folder(folder);
    if (!listing.problem.empty())
        return {std::nullopt, listing.problem, {}};

    ClassTable table;
    std::vector<ReadFile> read;
    for (const std::string& file : listing.files) {
        ResultsReading reading = read_results_file(file);
        // A file that cannot be read is noted with its reason and does not stop the others.
        if (reading.results)
            read.push_back({file, *std::move(reading.results)});
        else
            table.unreadable.push_back({file, reading.problem});
    }

    if (lesson) {
        table.lesson = *lesson;
        // Counts the files that end up as rows, so whatever count came with the lesson is dropped.
        table.lesson.files = 0;
    } else {
        // Without a given lesson the files must agree on one. The distinct checksums are kept in
        // file order, which is also the order in which the lessons are offered.
        std::vector<std::string> checksums;
        for (const ReadFile& file : read)
            if (std::find(checksums.begin(), checksums.end(), file.results.lesson_checksum) ==
                checksums.end())
                checksums.push_back(file.results.lesson_checksum);
        if (checksums.empty()) {
            std::string problem = "В папке «" + folder + "» нет результатов урока (файлов *" +
                                  ResultsExtension + "), которые можно прочитать.";
            for (const UnreadableFile& file : table.unreadable)
                problem += "\n" + file.problem;
            return {std::nullopt, problem, {}};
        }
        // Several lessons make no table: the answer lists them with their file counts, and any of
        // them can be passed back as `lesson` to read the folder for that one.
        if (checksums.size() > 1) {
            ClassReading reading;
            reading.problem = "В папке «" + folder + "» результаты разных уроков:";
            for (const std::string& checksum : checksums) {
                reading.lessons.push_back(lesson_of_results(read, checksum));
                const ClassLesson& found = reading.lessons.back();
                reading.problem += (checksum == checksums.front() ? " «" : ", «") + found.title +
                                   "» (" + files_count(found.files) + ")";
            }
            reading.problem += ".";
            return reading;
        }
        table.lesson = lesson_of_results(read, checksums.front());
        // lesson_of_results counted each file with the checksum, including those misfit may still
        // refuse, so the count starts again.
        table.lesson.files = 0;
    }

    for (const ReadFile& file : read) {
        // Results of another lesson are not an error; they are listed apart, with the title of
        // their lesson.
        if (file.results.lesson_checksum != table.lesson.checksum) {
            table.skipped.push_back({file.file, file.results.lesson_title});
            continue;
        }
        // Needed for a lesson drawn from the results too: its kinds come from the first file that
        // had each task, and a later file can differ.
        const std::string problem = misfit(file.results, table.lesson);
        if (!problem.empty()) {
            table.unreadable.push_back(
                {file.file, "Результаты «" + file.file + "» не прочитаны: " + problem + "."});
            continue;
        }
        ++table.lesson.files;
        table.rows.push_back(row_of(file, table.lesson.tasks.size()));
    }
    // Files that could not be read went in first and misfits after them; sorting merges both into
    // one list by file.
    std::sort(table.unreadable.begin(), table.unreadable.end(),
              [](const UnreadableFile& a, const UnreadableFile& b) { return a.file < b.file; });
    for (std::size_t task = 0; task < table.lesson.tasks.size(); ++task)
        table.summaries.push_back(summary_of(table.rows, task));
    table.sort(0, true);
    return {std::move(table), {}, {}};
}

std::string class_table_csv(const ClassTable& table) {
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding; without it
    // Cyrillic text may open garbled.
    std::string out = "\xEF\xBB\xBF";
    csv_line(out, {"Урок", table.lesson.title});
    csv_line(out, {"Контрольная сумма", table.lesson.checksum});
    out += '\n';
    std::vector<std::string> fields;
    for (int column = 0; column < table.column_count(); ++column)
        fields.push_back(table.header(column));
    csv_line(out, fields);
    for (const ClassRow& row : table.rows) {
        fields.clear();
        for (int column = 0; column < table.column_count(); ++column)
            fields.push_back(table.cell(row, column));
        csv_line(out, fields);
    }
    out += '\n';
    csv_line(out, {"Задание", "Выполнили", "Средний балл", "Наибольший балл"});
    for (std::size_t task = 0; task < table.summaries.size(); ++task) {
        const TaskSummary& s = table.summaries[task];
        // For a task nobody did, the mean and the highest score are left empty, as a 0 would look
        // like a real result.
        csv_line(out, {task_header(table.lesson, task), std::to_string(s.done), mean_score_text(s),
                       s.done ? std::to_string(s.max_score) : ""});
    }
    out += '\n';
    frequent_lines(out, table, "Частая ошибка", &TaskSummary::mistakes);
    out += '\n';
    frequent_lines(out, table, "Частое заблуждение", &TaskSummary::misconceptions);
    return out;
}
