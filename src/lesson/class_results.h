#pragma once

// The class's results of one lesson: the results files of a folder read into a table of pupils by
// tasks, with totals and, for each task, the mistakes and misconceptions met most often; sorted by
// any column, and saved as CSV for a spreadsheet.

#include "lesson.h"
#include "results.h"

#include <optional>
#include <string>
#include <vector>

// The lesson a table is of: its title, its checksum and the kinds of its tasks in order (none
// where the kind is not known: a table made from the results alone knows only the tasks done).
struct ClassLesson {
    std::string title;
    std::string checksum;
    std::vector<std::optional<TaskKind>> tasks;
    // How many results files of the folder are of it.
    int files = 0;
};

ClassLesson class_lesson_of(const Lesson& lesson);

// A file of the folder left out, named as the folder's path and its own name make it.
struct SkippedFile {
    std::string file;
    // The title of the lesson whose results it holds.
    std::string lesson_title;
};
struct UnreadableFile {
    std::string file;
    // The Russian message naming the file and what is wrong.
    std::string problem;
};

struct ClassRow {
    std::string pupil;
    std::string file;
    LocalTime started;
    std::optional<LocalTime> ended;
    // One entry for each task of the lesson; none for a task not done.
    std::vector<std::optional<TaskResult>> tasks;
    long long total = 0;
    int mistakes = 0;
    int hints = 0;
    int answers_shown = 0;
};

// A mistake's sentence or a misconception, and how many pupils met it, how many times in all.
struct Frequent {
    std::string text;
    int pupils = 0;
    int times = 0;
    bool operator==(const Frequent&) const = default;
};

struct TaskSummary {
    // The pupils who did the task, the sum of their scores and the largest score they could get.
    int done = 0;
    long long score_sum = 0;
    int max_score = 0;
    // Most pupils first, then most times, then in the order of the alphabet.
    std::vector<Frequent> mistakes;
    std::vector<Frequent> misconceptions;
};

// How many of each task's frequent mistakes and misconceptions the CSV and the printed table list.
constexpr std::size_t FrequentListed = 3;

// The mean score of the pupils who did the task, with one decimal and a decimal comma; empty when
// nobody did it.
std::string mean_score_text(const TaskSummary& summary);

// The columns of the table, in order: «Ученик», «Начало», «Конец», one for each task's score,
// «Итого», «Ошибок», «Подсказок», «Показано решений».
struct ClassTable {
    ClassLesson lesson;
    std::vector<ClassRow> rows;
    std::vector<TaskSummary> summaries;
    std::vector<SkippedFile> skipped;
    std::vector<UnreadableFile> unreadable;

    int column_count() const;
    std::string header(int column) const;
    // The header of task `task`'s column (from 0): «Задание 2: предсказание».
    std::string task_heading(std::size_t task) const;
    // As the window and the CSV show it: a task not done, or a lesson not ended, is empty.
    std::string cell(const ClassRow& row, int column) const;
    // Sorts the rows by `column`, the pupils' names in the order of the Russian alphabet, ties by
    // name; empty cells come last either way.
    void sort(int column, bool ascending);
};

struct ClassReading {
    std::optional<ClassTable> table;
    // Why there is no table, in Russian: the folder cannot be read, holds no results, or, with no
    // lesson given, holds the results of several lessons (`lessons` names them, and the caller
    // says how to choose one).
    std::string problem;
    std::vector<ClassLesson> lessons;
};

// Reads every *.gcresults file of `folder`. With `lesson`, the table holds the results of that
// lesson, by its checksum, and lists the others as skipped; without it, the folder must hold the
// results of one lesson only. A file that cannot be read, or whose tasks are not the lesson's, is
// listed as unreadable and takes no row; the other pupils' rows stay.
ClassReading read_class_results(const std::string& folder,
                                const std::optional<ClassLesson>& lesson = std::nullopt);

// The table for a spreadsheet: UTF-8 with a byte order mark (without one, a spreadsheet on Windows
// reads the file in its own code page), fields separated by semicolons and decimals written with a
// comma (the list and decimal separators of a Russian Windows, which Excel opens a CSV file with;
// LibreOffice asks and takes them too), one line a row. First the lesson, then the pupils' rows in
// the table's order, then each task's summary and its frequent mistakes and misconceptions. A text
// that a spreadsheet would take for a formula is written with an apostrophe before it.
std::string class_table_csv(const ClassTable& table);
