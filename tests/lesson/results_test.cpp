// A pupil's results file: its round trip, its times, a file cut short at any byte refused with its
// name, and the refusals of results that cannot be.
#include "results.h"

#include "file_text.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds one valid set of results, of a lesson still going on or ended, from which the ResultsFile
// tests make their texts, files and file names. A text goes from results_text to
// read_results_text, which gives either the results or a problem, a whole sentence to show to the
// user. The refusal cases edit that text by search and replace, so they lean on the values in
// Sample and on the exact spacing of the written text: a change to either means going through
// those cases again. The LocalTime tests use fixed times of their own.
PupilResults Sample(bool ended) {
    PupilResults results;
    results.pupil = "Иванова Маша";
    results.lesson_title = "Компоненты связности";
    results.lesson_checksum = std::string(64, 'a');
    // 2025-01-30 10:15:00 in Moscow.
    results.started = {1738221300, 180};
    // An unfinished lesson leaves the end unset. The end here is 1572 seconds after the start, so
    // 10:41:12 by the same clock.
    if (ended)
        results.ended = LocalTime{1738222872, 180};
    TaskResult watch;
    watch.task = 1;
    watch.score = 1;
    watch.max_score = 1;
    watch.tries = 2;
    watch.mistakes = {{"Ответ «1 3» неверен.", ""}};
    TaskResult exercise;
    // Number 2 is skipped: task numbers must rise from record to record but may leave gaps. The
    // refusal cases count on this being the second record.
    exercise.task = 3;
    exercise.kind = TaskKind::Exercise;
    exercise.score = 15;
    exercise.max_score = 17;
    exercise.hints = 1;
    exercise.answer_shown = true;
    exercise.tries = 1;
    exercise.mistakes = {{"Вершина 3 не соседка вершины 1 наверху стека.",
                          "Похоже, вы берёте вершины из начала, как при поиске в ширину."},
                         {"Вершина 5 уже посещена.", ""}};
    results.tasks = {watch, exercise};
    return results;
}

TEST(ResultsFile, ReadsBackExactly) {
    for (const bool ended : {false, true}) {
        const std::string text = results_text(Sample(ended));
        const ResultsReading reading = read_results_text(text, "итоги.gcresults");
        ASSERT_TRUE(reading.results) << reading.problem;
        EXPECT_EQ(*reading.results, Sample(ended));
        EXPECT_EQ(results_text(*reading.results), text);
        // The key is written only for a lesson that has ended, and its absence reads back as an
        // unset end.
        EXPECT_EQ(text.find("\"ended\"") != std::string::npos, ended);
    }
}

// Written after every task: each time the whole file is the new one.
TEST(ResultsFile, EachWritingReplacesTheFileWhole) {
    const TempFolder folder("results");
    const std::string path = folder.file(results_file_name(Sample(false)));
    PupilResults results = Sample(false);
    // The first writing has one task and no end, so anything of it left in the file after the
    // second would show in the comparison below.
    results.tasks.resize(1);
    ASSERT_EQ(write_results_file(path, results), "");
    ASSERT_EQ(write_results_file(path, Sample(true)), "");
    EXPECT_EQ(ReadAll(path), results_text(Sample(true)));
    const ResultsReading reading = read_results_file(path);
    ASSERT_TRUE(reading.results) << reading.problem;
    EXPECT_EQ(*reading.results, Sample(true));
}

// A power cut or a copy that stopped leaves the start of a file: refused, the file named.
TEST(ResultsFile, AFileCutShortAtAnyByteIsRefusedWithItsName) {
    const std::string text = results_text(Sample(true));
    // One past the last closing brace. Longer cuts are left out, since they would lack only what
    // follows a complete object. Length 0 tries an empty text, and some cuts fall inside a
    // two-byte Cyrillic letter.
    const std::size_t whole = text.rfind('}') + 1;
    for (std::size_t length = 0; length < whole; ++length) {
        const ResultsReading reading = read_results_text(text.substr(0, length), "Маша.gcresults");
        ASSERT_FALSE(reading.results) << length;
        ASSERT_TRUE(reading.problem.starts_with("Результаты «Маша.gcresults» не прочитаны: "))
            << length << ": " << reading.problem;
    }
}

TEST(ResultsFile, RefusesResultsThatCannotBe) {
    // The first `from` found in a valid text is replaced by `to`. Some limits come from other
    // values: after task 1 the next number must be at least 2, and a score of 18 is refused
    // through «max», because 17 is now below it.
    struct Case {
        const char* from;
        const char* to;
        std::string problem;
    };
    // Capital digits are refused, and the message quotes the whole value: the ten replaced digits,
    // then the 54 left as they were.
    const std::string checksum = "«" + std::string(10, 'A') + std::string(54, 'a') + "».";
    const Case cases[] = {
        {"graph-components-results", "graph-components-lesson",
         "это урок, а не результаты ученика."},
        {"\"version\": 1", "\"version\": 3",
         "результаты записаны более новой версией программы (версия формата 3, а эта программа "
         "читает версии до 1): обновите программу."},
        {"\"pupil\": \"Иванова Маша\"", "\"pupil\": \"\"", "поле «pupil» пусто."},
        {"aaaaaaaaaa", "AAAAAAAAAA",
         "поле «lesson»: поле «checksum»: нужны 64 шестнадцатеричные цифры, а не " + checksum},
        {"2025-01-30T10:15:00+03:00", "2025-02-30T10:15:00+03:00",
         "поле «started»: нужно время вида 2025-01-30T10:15:00+03:00, а не "
         "«2025-02-30T10:15:00+03:00»."},
        {"\"task\": 3", "\"task\": 1",
         "запись 2 о задании: поле «task»: нужно целое число от 2 до 1000, а не «1»."},
        {"\"task\": 3", "\"task\": 1001",
         "запись 2 о задании: поле «task»: нужно целое число от 2 до 1000, а не «1001»."},
        {"\"score\": 15", "\"score\": 18",
         "запись 2 о задании: поле «max»: нужно целое число от 18 до 2147483647, а не «17»."},
        {"\"kind\": \"exercise\"", "\"kind\": \"test\"",
         "запись 2 о задании: неизвестный вид задания «test» (бывают watch, predict, exercise, "
         "construction)."},
        {"\"sentence\": \"Вершина 5", "\"text\": \"Вершина 5",
         "запись 2 о задании, ошибка 2: нет поля «sentence»."},
        {"\"hints\": 1", "\"hints\": -1",
         "запись 2 о задании: поле «hints»: нужно целое число от 0 до 2147483647, а не «-1»."},
    };
    for (const Case& c : cases) {
        std::string text = results_text(Sample(true));
        const std::size_t at = text.find(c.from);
        // Without this stop, a `from` missing from the text would make replace throw
        // std::out_of_range instead of naming the case that no longer fits.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        const ResultsReading reading = read_results_text(text, "x.gcresults");
        EXPECT_FALSE(reading.results) << c.problem;
        EXPECT_EQ(reading.problem, "Результаты «x.gcresults» не прочитаны: " + c.problem);
    }
}

TEST(LocalTime, WrittenWithItsOffsetAndReadBack) {
    struct Case {
        // Seconds since 1970 in UTC, then the offset in minutes: 1738281599 is 23:59:59 UTC on 30
        // January, and 600 minutes more make 09:59:59 on the 31st.
        LocalTime time;
        const char* text;
    };
    const Case cases[] = {
        {{0, 0}, "1970-01-01T00:00:00+00:00"},
        {{1738221300, 180}, "2025-01-30T10:15:00+03:00"},
        // Just before midnight UTC is the next day in Vladivostok, the day before in Newfoundland.
        {{1738281599, 600}, "2025-01-31T09:59:59+10:00"},
        {{1738281599, -210}, "2025-01-30T20:29:59-03:30"},
        {{951782400, 0}, "2000-02-29T00:00:00+00:00"},
        {{-1, 0}, "1969-12-31T23:59:59+00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(local_time_text(c.time), c.text);
        EXPECT_EQ(read_local_time(c.text), c.time) << c.text;
    }
    // Each breaks one rule: a space for the T, hour 24, 29 February in a common year, Z for the
    // offset, a one-digit offset hour, month 13.
    for (const char* bad :
         {"2025-01-30 10:15:00+03:00", "2025-01-30T24:00:00+03:00", "2023-02-29T10:15:00+03:00",
          "2025-01-30T10:15:00Z", "2025-01-30T10:15:00+3:00", "2025-13-01T10:15:00+03:00"})
        EXPECT_FALSE(read_local_time(bad)) << bad;
}

TEST(LocalTime, TheOffsetOfTheClockFromUtcAcrossADay) {
    std::tm local{};
    std::tm utc{};
    // 2025-01-01 01:30 in Moscow is 2024-12-31 22:30 UTC.
    local.tm_year = 125;
    // std::tm counts months from 0 and years from 1900, so 0 is January and 125 is 2025.
    local.tm_mon = 0;
    local.tm_mday = 1;
    local.tm_hour = 1;
    local.tm_min = 30;
    utc.tm_year = 124;
    utc.tm_mon = 11;
    utc.tm_mday = 31;
    utc.tm_hour = 22;
    utc.tm_min = 30;
    // The times of day alone differ by 1:30 - 22:30, or -1260 minutes; the local date is one day
    // later, which adds 1440 and gives 180.
    EXPECT_EQ(utc_offset_minutes(local, utc), 180);
    EXPECT_EQ(utc_offset_minutes(utc, local), -180);
}

TEST(ResultsFile, ItsNameTellsThePupilTheLessonAndTheStartAndSuitsEverySystem) {
    PupilResults results = Sample(false);
    EXPECT_EQ(results_file_name(results),
              "Иванова Маша — Компоненты связности — 2025-01-30 10-15-00.gcresults");
    // A long title keeps its first fifty letters.
    std::string letters;
    // Each letter takes two bytes in UTF-8, so the fifty that are kept are the first 100 of 120
    // bytes.
    for (int k = 0; k < 60; ++k)
        letters += "ё";
    // Characters that some systems forbid in file names become spaces, and runs are not merged:
    // the colon and the space after it leave two. Spaces and dots at either end are dropped.
    results.pupil = "  Петров/Пётр: 7\"Б\"*? ..";
    results.lesson_title = letters;
    EXPECT_EQ(results_file_name(results),
              "Петров Пётр  7 Б — " + letters.substr(0, 100) + " — 2025-01-30 10-15-00.gcresults");
    // Dots alone trim away to nothing, so a general word takes the pupil's place, while an empty
    // title is left out together with its dash.
    results.pupil = "...";
    results.lesson_title.clear();
    EXPECT_EQ(results_file_name(results), "Ученик — 2025-01-30 10-15-00.gcresults");
}

} // namespace
