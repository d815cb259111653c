/*
 * Turns a pupil's results into JSON text and back, and names the file that holds them. Reading
 * goes from bytes to a parsed document to checked fields; a ContentError raised on the way ends up
 * as one sentence, so the caller gets either complete results or a problem. Writing puts out the
 * same keys that the reader asks for, so a change to one side needs the other changed too. Times
 * are kept as UTC seconds with the offset of the local clock, and their text form is both read and
 * written here.
 */
#include "results.h"

#include "atomic_file.h"
#include "json_fields.h"

#include <chrono>
#include <climits>
#include <cstdio>

namespace {

// Indexed by the value of TaskKind in both directions, so the order must follow the enumerators;
// the reader's loop also counts on there being four.
constexpr const char* TaskKinds[] = {"watch", "predict", "exercise", "construction"};
constexpr std::int64_t Day = 86400;

// Days from 1970-01-01, negative before it: 1970-01-02 gives 1.
std::int64_t days_of(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    return sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day))
        .time_since_epoch()
        .count();
}

// The clock's reading of a broken-down time, as seconds counted as if it were UTC.
std::int64_t seconds_of(const std::tm& time) {
    // tm counts years from 1900 and months from 0, hence the two additions.
    return days_of(time.tm_year + 1900, static_cast<unsigned>(time.tm_mon + 1),
                   static_cast<unsigned>(time.tm_mday)) *
               Day +
           time.tm_hour * 3600 + time.tm_min * 60 + time.tm_sec;
}

// The digits of text[at .. at + count), or -1 when they are not all digits.
int digits_at(std::string_view text, std::size_t at, std::size_t count) {
    // The caller makes sure that the range lies within the text. A sign or a space counts as a
    // non-digit, so "+5" gives -1, and -1 can't be mistaken for a value read.
    int value = 0;
    for (std::size_t k = at; k < at + count; ++k) {
        if (text[k] < '0' || text[k] > '9')
            return -1;
        value = value * 10 + (text[k] - '0');
    }
    return value;
}

// Small letters only: the same checksum in capitals is refused.
bool valid_checksum(const std::string& text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

LocalTime read_time(Fields& fields, const char* key) {
    const std::string text = fields.text(key);
    const std::optional<LocalTime> time = read_local_time(text);
    // The dereference below relies on fail not returning.
    if (!time)
        fields.fail("поле «" + std::string(key) +
                    "»: нужно время вида 2025-01-30T10:15:00+03:00, " + "а не «" + text + "»");
    return *time;
}

// `after` is the task number of the entry before, or 0 for the first. Each number must be greater
// than the last, so after task 3 the next may be 4 or 6 but not 3 again: this keeps the list
// sorted and free of duplicates.
TaskResult read_task_result(const Json& value, std::size_t index, int after) {
    Fields fields(value, "запись " + std::to_string(index + 1) + " о задании");
    TaskResult result;
    result.task = static_cast<int>(fields.integer("task", after + 1, LessonMaxTasks));
    const std::string kind = fields.text("kind");
    int known = -1;
    for (int k = 0; k < 4; ++k)
        if (kind == TaskKinds[k])
            known = k;
    if (known < 0)
        fields.fail("неизвестный вид задания «" + kind +
                    "» (бывают watch, predict, exercise, construction)");
    result.kind = static_cast<TaskKind>(known);
    result.score = static_cast<int>(fields.integer("score", 0, INT_MAX));
    // The score just read is the lower bound here, so no entry can hold more points than its
    // maximum.
    result.max_score = static_cast<int>(fields.integer("max", result.score, INT_MAX));
    const Json& mistakes = fields.array("mistakes");
    for (std::size_t k = 0; k < mistakes.size(); ++k) {
        Fields mistake(mistakes[k], fields.place() + ", ошибка " + std::to_string(k + 1));
        Mistake m;
        m.sentence = mistake.text("sentence");
        // Optional, and left empty when absent; the writer in turn leaves out an empty one.
        if (mistake.has("misconception"))
            m.misconception = mistake.text("misconception");
        mistake.done();
        result.mistakes.push_back(std::move(m));
    }
    result.hints = static_cast<int>(fields.integer("hints", 0, INT_MAX));
    result.answer_shown = fields.flag("answer-shown");
    result.tries = static_cast<int>(fields.integer("tries", 0, INT_MAX));
    fields.done();
    return result;
}

PupilResults read_results(const Json& document) {
    Fields fields(document, "");
    // Comes before the other fields are read, so that a lesson opened by mistake is named as such
    // and not reported for a missing field.
    check_format(fields, {ResultsFormat, ResultsFormatVersion, LessonFormat,
                          "это урок, а не результаты ученика", "это не результаты урока",
                          "у результатов", "результаты записаны"});
    PupilResults results;
    results.pupil = fields.text("pupil");
    Fields lesson(fields.get("lesson"), "поле «lesson»");
    results.lesson_title = lesson.text("title");
    results.lesson_checksum = lesson.text("checksum");
    if (!valid_checksum(results.lesson_checksum))
        lesson.fail("поле «checksum»: нужны 64 шестнадцатеричные цифры, а не «" +
                    results.lesson_checksum + "»");
    lesson.done();
    results.started = read_time(fields, "started");
    // Results without an end are accepted: the lesson was still going on when they were written.
    if (fields.has("ended"))
        results.ended = read_time(fields, "ended");
    const Json& tasks = fields.array("tasks");
    for (std::size_t k = 0; k < tasks.size(); ++k)
        results.tasks.push_back(
            read_task_result(tasks[k], k, results.tasks.empty() ? 0 : results.tasks.back().task));
    fields.done();
    return results;
}

// A part of a file name: its first `characters` characters, with a space for each that some
// system forbids in a name, and without the spaces and dots that Windows drops from a name's end.
std::string name_part(std::string_view text, int characters) {
    std::string part;
    std::size_t k = 0;
    for (int count = 0; k < text.size() && count < characters; ++count) {
        // Takes in the UTF-8 continuation bytes (10xxxxxx) after the first byte, so the limit
        // counts whole characters and never cuts one in two: a Cyrillic letter is two bytes but
        // counts once.
        std::size_t end = k + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        const std::string_view character = text.substr(k, end - k);
        const bool forbidden =
            character.size() == 1 &&
            (static_cast<unsigned char>(character[0]) < 0x20 ||
             std::string_view("<>:\"/\\|?*").find(character[0]) != std::string_view::npos);
        part += forbidden ? std::string_view(" ") : character;
        k = end;
    }
    // Trimmed after the cut, since cutting may itself leave a space at the end. Dots go from the
    // end only: " A/B. " becomes "A B", while ".x" keeps its dot. A name of nothing but dots and
    // spaces gives an empty string, which the caller must handle.
    const std::size_t first = part.find_first_not_of(' ');
    const std::size_t last = part.find_last_not_of(". ");
    return first == std::string::npos || last == std::string::npos || last < first
               ? std::string()
               : part.substr(first, last - first + 1);
}

} // namespace

LocalTime local_time_now() {
    // Both calls below may return the same static buffer, so each result is copied out before the
    // next call.
    const std::time_t now = std::time(nullptr);
    // The program reads its clock on one thread only.
    const std::tm local = *std::localtime(&now);
    const std::tm utc = *std::gmtime(&now);
    return {static_cast<std::int64_t>(now), utc_offset_minutes(local, utc)};
}

// Both arguments must be the same moment. The dates take part in the difference, so midnight
// between them does no harm: 01:00 on 1 March against 22:00 on 28 February is 3 hours, 180
// minutes.
int utc_offset_minutes(const std::tm& local, const std::tm& utc) {
    return static_cast<int>((seconds_of(local) - seconds_of(utc)) / 60);
}

std::string local_time_text(LocalTime time) {
    const std::int64_t local = time.seconds + std::int64_t{time.offset_minutes} * 60;
    std::int64_t days = local / Day;
    std::int64_t second = local % Day;
    // Division rounds towards zero, so a moment before 1970 leaves a negative remainder. For -1
    // the quotient is 0 and the remainder -1; the shift makes them day -1 and second 86399, which
    // is 1969-12-31T23:59:59.
    if (second < 0) {
        second += Day;
        --days;
    }
    const std::chrono::year_month_day date{
        std::chrono::sys_days(std::chrono::days(static_cast<int>(days)))};
    // The sign is printed separately from the size: -30 minutes divided by 60 gives 0 hours, and
    // the minus would be lost. It comes out as -00:30.
    const int offset = time.offset_minutes < 0 ? -time.offset_minutes : time.offset_minutes;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(second / 3600),
                  static_cast<int>(second / 60 % 60), static_cast<int>(second % 60),
                  time.offset_minutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::optional<LocalTime> read_local_time(std::string_view text) {
    // 2025-01-30T10:15:00+03:00
    if (text.size() != 25 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || (text[19] != '+' && text[19] != '-') ||
        text[22] != ':')
        return std::nullopt;
    // The length check above keeps all these fixed positions within the text.
    const int year = digits_at(text, 0, 4);
    const int month = digits_at(text, 5, 2);
    const int day = digits_at(text, 8, 2);
    const int hour = digits_at(text, 11, 2);
    const int minute = digits_at(text, 14, 2);
    const int second = digits_at(text, 17, 2);
    const int offset_hours = digits_at(text, 20, 2);
    const int offset_minutes = digits_at(text, 23, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || offset_hours < 0 || offset_hours > 18 || offset_minutes < 0 ||
        offset_minutes > 59)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Catches what the digits alone can't show, such as month 13, day 0 or 29 February in a common
    // year.
    if (!date.ok())
        return std::nullopt;
    // The sign applies to hours and minutes together: -03:30 is -210.
    const int offset = (text[19] == '-' ? -1 : 1) * (offset_hours * 60 + offset_minutes);
    const std::int64_t local =
        days_of(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * Day +
        hour * 3600 + minute * 60 + second;
    // The offset is taken off to get UTC: 10:15 at +03:00 is kept as 07:15 with 180, from which
    // local_time_text gives back 10:15.
    return LocalTime{local - std::int64_t{offset} * 60, offset};
}

ResultsReading read_results_text(std::string_view text, const std::string& file_name) {
    try {
        // Only a ContentError becomes a sentence; any other exception passes through to the
        // caller.
        return {read_results(parse_document(text)), {}};
    } catch (const ContentError& e) {
        return {std::nullopt,
                "Результаты «" + file_name + "» не прочитаны: " + sentence_end(e.message)};
    }
}

ResultsReading read_results_file(const std::string& path) {
    const FileBytes file = read_file_bytes(path, ResultsMaxBytes, "файл результатов");
    if (!file.problem.empty())
        return {std::nullopt, file.problem};
    return read_results_text(file.bytes, path);
}

std::string results_text(const PupilResults& results) {
    OrderedJson json;
    json["format"] = ResultsFormat;
    json["version"] = ResultsFormatVersion;
    json["pupil"] = results.pupil;
    json["lesson"]["title"] = results.lesson_title;
    json["lesson"]["checksum"] = results.lesson_checksum;
    json["started"] = local_time_text(results.started);
    if (results.ended)
        json["ended"] = local_time_text(*results.ended);
    // Set even when no task is done yet, so that the file holds an empty list: the reader asks for
    // this field in every file.
    json["tasks"] = OrderedJson::array();
    for (const TaskResult& task : results.tasks) {
        OrderedJson entry;
        entry["task"] = task.task;
        entry["kind"] = TaskKinds[static_cast<int>(task.kind)];
        entry["score"] = task.score;
        entry["max"] = task.max_score;
        entry["mistakes"] = OrderedJson::array();
        for (const Mistake& m : task.mistakes) {
            OrderedJson mistake;
            mistake["sentence"] = m.sentence;
            if (!m.misconception.empty())
                mistake["misconception"] = m.misconception;
            entry["mistakes"].push_back(std::move(mistake));
        }
        entry["hints"] = task.hints;
        entry["answer-shown"] = task.answer_shown;
        entry["tries"] = task.tries;
        json["tasks"].push_back(std::move(entry));
    }
    return json_text(json);
}

std::string write_results_file(const std::string& path, const PupilResults& results) {
    return write_file_atomically(path, results_text(results));
}

// The time is the pupil's local one without its offset, to the second; the same pupil, lesson and
// start give the same name again, so repeated saves of one lesson go to one file.
std::string results_file_name(const PupilResults& results) {
    // "2025-01-30T10:15:00+03:00" as "2025-01-30 10-15-00".
    std::string start = local_time_text(results.started).substr(0, 19);
    start[10] = ' ';
    // A colon is not allowed in a Windows file name.
    start[13] = '-';
    start[16] = '-';
    // Either part may come back empty. The pupil's then gets a general word in its place, while
    // the title is left out together with its dash.
    std::string name = name_part(results.pupil, 50);
    if (name.empty())
        name = "Ученик";
    const std::string title = name_part(results.lesson_title, 50);
    if (!title.empty())
        name += " — " + title;
    return name + " — " + start + ResultsExtension;
}
