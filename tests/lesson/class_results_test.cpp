// The class's table: a folder of thirty pupils' results with one of another lesson, one cut short
// and one that does not fit the lesson; the order of its rows by any column; and its CSV.
#include "class_results.h"

#include "lesson_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One task of each kind, in the order watch, predict, exercise, construction. Results number these
// tasks 1 to 4, while a row's tasks and the table's summaries are indexed 0 to 3, so task 3 is the
// exercise at index 2. Each call builds an equal lesson, which is why a changed copy can stand for
// another lesson.
Lesson FourTasks() {
    Lesson lesson;
    lesson.title = "Компоненты";
    LessonGraph g;
    g.vertex_count = 3;
    g.edges = {{0, 1}};
    WatchTask watch;
    watch.graph = g;
    watch.question = "Сколько компонент?";
    watch.answer.number = 2;
    lesson.tasks.push_back(watch);
    lesson.tasks.push_back(PredictTask{g});
    lesson.tasks.push_back(ExerciseTask{TaskSeed{PracticeLevel::Easy, 5}, {}});
    ConstructionTask construction;
    construction.conditions.push_back({ConditionKind::Components, 3});
    lesson.tasks.push_back(construction);
    return lesson;
}

// A result as of one try, with no mistakes; callers change the rest afterwards. The task number
// counts from 1.
TaskResult Result(int task, TaskKind kind, int score, int max) {
    TaskResult result;
    result.task = task;
    result.kind = kind;
    result.score = score;
    result.max_score = max;
    result.tries = 1;
    return result;
}

// The summaries are compared with these texts word for word, so the pupils' files and the expected
// tables must both take them from here.
const char* const MistakeA = "Вершина 3 не соседка вершины 1 наверху стека.";
const char* const MisconceptionA = "Похоже, вы берёте вершины из начала, как при поиске в ширину.";
const char* const MistakeB = "Вершина 5 уже посещена.";
const char* const MistakeC = "Компонент: 2, а нужно 3.";

// Pupil k: the watch right for odd k, the prediction for k divisible by 3, 10 + k % 8 of the
// exercise's 17 with mistake A (and its misconception) for k divisible by 3 and mistake B twice
// for k divisible by 5; pupils 6, 13, 20 and 27 have not done the construction yet, the others
// got it at the first try when k is divisible by 4 and made mistake C otherwise.
bool Constructed(int k) {
    return k % 7 != 6;
}

// Everything follows from k by remainders, so the tests can work out each expected total again
// from the number in the pupil's name. The checksum is taken from the lesson passed in, and that
// is what makes the file belong to it.
PupilResults Pupil(int k, const Lesson& lesson) {
    PupilResults results;
    results.pupil = "Ученик " + std::to_string(k);
    results.lesson_title = lesson.title;
    results.lesson_checksum = lesson_checksum(lesson);
    results.started = {1738221300 + k, 180};
    // Without the construction the end stays unset, which later shows as an empty cell in column
    // 2.
    if (Constructed(k))
        results.ended = LocalTime{1738223000 + k, 180};
    results.tasks.push_back(Result(1, TaskKind::Watch, k % 2, 1));
    results.tasks.push_back(Result(2, TaskKind::Predict, k % 3 == 0 ? 1 : 0, 1));
    TaskResult exercise = Result(3, TaskKind::Exercise, 10 + k % 8, 17);
    if (k % 3 == 0)
        exercise.mistakes.push_back({MistakeA, MisconceptionA});
    // The same mistake twice in one task tells the number of pupils who made it from the number of
    // times it was made.
    if (k % 5 == 0)
        exercise.mistakes.insert(exercise.mistakes.end(), 2, {MistakeB, ""});
    exercise.hints = k % 2;
    exercise.answer_shown = k == 7;
    results.tasks.push_back(exercise);
    // A task not done is left out altogether rather than stored with a score of 0, so the row has
    // no value for it.
    if (Constructed(k)) {
        TaskResult construction = Result(4, TaskKind::Construction, k % 4 == 0 ? 1 : 0, 1);
        construction.tries = k % 4 == 0 ? 1 : 2;
        if (k % 4 != 0)
            construction.mistakes.push_back({MistakeC, ""});
        results.tasks.push_back(construction);
    }
    return results;
}

// The folder is written anew before each test that uses it, so one test may delete files without
// changing what another reads.
class ClassResults : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 0; k < 30; ++k) {
            // One file's extension in capitals, as a Windows copy may leave it.
            const std::string name =
                k == 29 ? "УЧЕНИК-29.GCRESULTS" : "ученик-" + std::to_string(k) + ".gcresults";
            ASSERT_EQ(write_results_file(folder_.file(name), Pupil(k, lesson_)), "");
        }
        // Only the title differs, but the checksum is computed after the change, so the file is a
        // whole, readable result of a different lesson.
        Lesson other = FourTasks();
        other.title = "Другой урок";
        PupilResults stranger = Pupil(3, other);
        stranger.pupil = "Чужой";
        ASSERT_EQ(write_results_file(folder_.file("чужой.gcresults"), stranger), "");
        // The half is written directly, since write_results_file takes whole results and not a
        // piece of their text.
        const std::string cut = results_text(Pupil(31, lesson_));
        std::ofstream(folder_ / "оборван.gcresults", std::ios::binary)
            << cut.substr(0, cut.size() / 2);
        // This file and the next keep the lesson's own checksum: they count as results of this
        // lesson and fail only when their tasks are compared with it. Here task 2 claims to be an
        // exercise where the lesson has a prediction.
        PupilResults misfit = Pupil(32, lesson_);
        misfit.tasks[1].kind = TaskKind::Exercise;
        ASSERT_EQ(write_results_file(folder_.file("яя-неверный.gcresults"), misfit), "");
        // 33 % 7 is 5, so this pupil has done the construction and the last result is task 4; as
        // number 5 it lies beyond the lesson's four tasks.
        PupilResults beyond = Pupil(33, lesson_);
        beyond.tasks.back().task = 5;
        ASSERT_EQ(write_results_file(folder_.file("яя-лишнее.gcresults"), beyond), "");
        // What is not a results file is passed over.
        std::ofstream(folder_ / "заметки.txt") << "не результаты";
        // A folder with the right extension must be neither read nor listed as unreadable.
        std::filesystem::create_directory(folder_ / "папка.gcresults");
    }

    const Lesson lesson_ = FourTasks();
    const TempFolder folder_{"class"};
};

// With the lesson given, files of another lesson go to skipped and files that are broken or
// contradict the lesson go to unreadable; neither kind adds a row or counts in the summaries.
TEST_F(ClassResults, ThirtyPupilsOfTheLessonWithTheOthersListed) {
    const ClassReading reading = read_class_results(folder_.file(""), class_lesson_of(lesson_));
    ASSERT_TRUE(reading.table) << reading.problem;
    const ClassTable& table = *reading.table;
    EXPECT_EQ(table.lesson.title, "Компоненты");
    EXPECT_EQ(table.lesson.files, 30);
    ASSERT_EQ(table.rows.size(), 30u);
    ASSERT_EQ(table.skipped.size(), 1u);
    EXPECT_EQ(table.skipped[0].file, folder_.file("чужой.gcresults"));
    EXPECT_EQ(table.skipped[0].lesson_title, "Другой урок");
    // The files come in the order of their names, not in the order they were written:
    // «яя-неверный» was written before «яя-лишнее» but follows it here.
    ASSERT_EQ(table.unreadable.size(), 3u);
    EXPECT_EQ(table.unreadable[0].file, folder_.file("оборван.gcresults"));
    // Only the beginning is compared, because the message goes on after these words.
    EXPECT_TRUE(table.unreadable[0].problem.starts_with("Результаты «" +
                                                        folder_.file("оборван.gcresults") +
                                                        "» не прочитаны: файл записан не до "
                                                        "конца"))
        << table.unreadable[0].problem;
    EXPECT_EQ(table.unreadable[1].problem, "Результаты «" + folder_.file("яя-лишнее.gcresults") +
                                               "» не прочитаны: заданий в уроке 4, а в "
                                               "результатах есть задание 5.");
    EXPECT_EQ(table.unreadable[2].problem, "Результаты «" + folder_.file("яя-неверный.gcresults") +
                                               "» не прочитаны: задание 2 в результатах — "
                                               "тренировка, а в уроке — предсказание.");

    // The number is read back from the name, so the check does not depend on the order of the
    // rows. The prefix is measured in bytes, as substr counts them.
    for (const ClassRow& row : table.rows) {
        const int k = std::stoi(row.pupil.substr(std::string("Ученик ").size()));
        SCOPED_TRACE(row.pupil);
        const int construction = Constructed(k) ? (k % 4 == 0 ? 1 : 0) : 0;
        // For k = 15 the total is 1 + 1 + 17 + 0 = 19, and the mistakes are one A, two B and one
        // C, 4 in all.
        EXPECT_EQ(row.total, k % 2 + (k % 3 == 0) + 10 + k % 8 + construction);
        EXPECT_EQ(row.mistakes, (k % 3 == 0) + 2 * (k % 5 == 0) + (Constructed(k) && k % 4 != 0));
        EXPECT_EQ(row.hints, k % 2);
        EXPECT_EQ(row.answers_shown, k == 7);
        EXPECT_EQ(row.tasks[3].has_value(), Constructed(k));
        EXPECT_EQ(table.cell(row, 2).empty(), !Constructed(k));
    }

    // Of the thirty, 26 have done the construction. 22 numbers are not divisible by 4, and 6, 13
    // and 27 of them have not done it, which leaves 19 who made mistake C.
    ASSERT_EQ(table.summaries.size(), 4u);
    int constructed = 0;
    int missed = 0;
    for (int k = 0; k < 30; ++k) {
        constructed += Constructed(k);
        missed += Constructed(k) && k % 4 != 0;
    }
    EXPECT_EQ(table.summaries[0].done, 30);
    EXPECT_EQ(table.summaries[0].score_sum, 15);
    EXPECT_EQ(table.summaries[3].done, constructed);
    EXPECT_EQ(table.summaries[2].max_score, 17);
    // Each entry is the text, the number of pupils and the number of times. Mistake A has ten
    // pupils, 0 to 27 by threes; mistake B has six pupils with two each, 12 times. A stands first
    // although B was made more often.
    EXPECT_EQ(table.summaries[2].mistakes,
              (std::vector<Frequent>{{MistakeA, 10, 10}, {MistakeB, 6, 12}}));
    // Mistake B carries an empty misconception, which must not become an entry of its own.
    EXPECT_EQ(table.summaries[2].misconceptions, (std::vector<Frequent>{{MisconceptionA, 10, 10}}));
    EXPECT_EQ(table.summaries[3].mistakes, (std::vector<Frequent>{{MistakeC, missed, missed}}));
    // Half the pupils scored 0 in the watch, but no mistake was recorded there: the list comes
    // from recorded mistakes, not from lost points.
    EXPECT_TRUE(table.summaries[0].mistakes.empty());
}

// Without a lesson the folder must hold one lesson's results; the table is then the same, its
// tasks' kinds told by the results.
TEST_F(ClassResults, WithoutALessonTheFolderMustHoldOneLessonsResults) {
    // The 32 files are the thirty good ones and the two that do not fit, which cannot be told
    // apart without the lesson. The file cut short is counted under neither lesson.
    const ClassReading mixed = read_class_results(folder_.file(""));
    EXPECT_FALSE(mixed.table);
    EXPECT_EQ(mixed.problem, "В папке «" + folder_.file("") +
                                 "» результаты разных уроков: «Компоненты» (32 файла), «Другой "
                                 "урок» (1 файл).");
    ASSERT_EQ(mixed.lessons.size(), 2u);
    EXPECT_EQ(mixed.lessons[0].checksum, lesson_checksum(lesson_));

    // Taken from the results alone, the lesson has the tasks they name: here a fifth.
    std::filesystem::remove(folder_ / "чужой.gcresults");
    // With this file left in, the lesson taken from the results would have five tasks and the two
    // tables could not be equal.
    std::filesystem::remove(folder_ / "яя-лишнее.gcresults");
    const ClassReading alone = read_class_results(folder_.file(""));
    ASSERT_TRUE(alone.table) << alone.problem;
    const ClassReading with_lesson = read_class_results(folder_.file(""), class_lesson_of(lesson_));
    ASSERT_TRUE(with_lesson.table);
    EXPECT_EQ(alone.table->lesson.checksum, lesson_checksum(lesson_));
    EXPECT_EQ(class_table_csv(*alone.table), class_table_csv(*with_lesson.table));
    // The file cut short and the one calling task 2 an exercise: the latter is refused even with
    // no lesson to compare it with, as the other thirty call it a prediction.
    EXPECT_EQ(alone.table->unreadable.size(), 2u);
}

// When no file can be read, the message also carries the reason for each unreadable one, on a line
// of its own. A folder that does not exist gets a different sentence.
TEST(ClassResultsFolder, AFolderThatCannotBeReadOrHoldsNoResults) {
    const TempFolder folder("empty class");
    std::ofstream(folder / "a.gcresults") << "{";
    const ClassReading empty = read_class_results(folder.file(""));
    EXPECT_EQ(empty.problem, "В папке «" + folder.file("") +
                                 "» нет результатов урока (файлов *.gcresults), которые можно "
                                 "прочитать.\nРезультаты «" +
                                 folder.file("a.gcresults") +
                                 "» не прочитаны: файл записан не до конца: запись обрывается "
                                 "(строка 1, позиция 2).");
    const std::string missing = folder.file("нет");
    EXPECT_EQ(read_class_results(missing).problem,
              "Не удалось прочитать папку «" + missing + "»: нет такой папки.");
}

// The row is built by hand, without files, to test sorting alone. A missing score leaves the
// task's cell empty but present, since the row must still have one cell per task.
ClassRow Row(const std::string& pupil, std::optional<int> score, bool ended) {
    ClassRow row;
    row.pupil = pupil;
    row.file = pupil + ".gcresults";
    row.started = {1000, 0};
    if (ended)
        row.ended = LocalTime{2000 + static_cast<std::int64_t>(pupil.size()), 0};
    // The length is in bytes, two for each Cyrillic letter: Zimin ends at 2005, Жуков at 2010,
    // Яковлев at 2014 and алексеев at 2016.
    row.tasks.resize(1);
    if (score) {
        row.tasks[0] = Result(1, TaskKind::Exercise, *score, 10);
        row.total = *score;
    }
    return row;
}

std::vector<std::string> Pupils(const ClassTable& table) {
    std::vector<std::string> names;
    for (const ClassRow& row : table.rows)
        names.push_back(row.pupil);
    return names;
}

// Plain comparison of character codes would put Ё before А and the small «а» after Я; the expected
// order ignores case and keeps Ё next to Е, with Latin names first.
TEST(ClassTableOrder, ByAnyColumnTheNamesInRussianOrderAndEmptyCellsLast) {
    ClassTable table;
    table.lesson.tasks = {TaskKind::Exercise};
    table.rows = {Row("Яковлев", 5, true),  Row("Ёлкин", std::nullopt, false),
                  Row("алексеев", 7, true), Row("Егоров", 5, false),
                  Row("Жуков", 9, true),    Row("Zimin", std::nullopt, true)};
    const std::vector<std::string> alphabet = {"Zimin", "алексеев", "Егоров",
                                               "Ёлкин", "Жуков",    "Яковлев"};
    table.sort(0, true);
    EXPECT_EQ(Pupils(table), alphabet);
    table.sort(0, false);
    EXPECT_EQ(Pupils(table), std::vector<std::string>(alphabet.rbegin(), alphabet.rend()));
    // The columns for the name, the start and the end come first, so the first task is column 3.
    const int task = 3;
    EXPECT_EQ(table.header(task), "Задание 1: тренировка");
    // The rows arrive here in reverse alphabetical order, yet Егоров precedes Яковлев at an equal
    // 5 points: ties are settled by name, not by the earlier order. The empty cells stay last in
    // both directions.
    table.sort(task, false);
    EXPECT_EQ(Pupils(table), (std::vector<std::string>{"Жуков", "алексеев", "Егоров", "Яковлев",
                                                       "Zimin", "Ёлкин"}));
    table.sort(task, true);
    EXPECT_EQ(Pupils(table), (std::vector<std::string>{"Егоров", "Яковлев", "алексеев", "Жуков",
                                                       "Zimin", "Ёлкин"}));
    // «Конец»: the later the longer the name, here; those not ended last.
    table.sort(2, true);
    EXPECT_EQ(Pupils(table), (std::vector<std::string>{"Zimin", "Жуков", "Яковлев", "алексеев",
                                                       "Егоров", "Ёлкин"}));
    EXPECT_EQ(table.header(table.column_count() - 4), "Итого");
}

// The format has a byte order mark, semicolons between fields, a decimal comma and local dates.
// The lesson's title, a pupil's name and a mistake are chosen to need quoting or escaping.
TEST(ClassTableCsv, ForASpreadsheetOfARussianWindows) {
    Lesson lesson;
    lesson.title = "Урок; первый";
    LessonGraph g;
    g.vertex_count = 2;
    WatchTask watch;
    watch.graph = g;
    watch.question = "?";
    lesson.tasks = {watch, ExerciseTask{g, {}}};
    const TempFolder folder("csv");

    PupilResults first;
    // A spreadsheet would take a cell beginning with = for a formula, so the expected output has
    // an apostrophe before it.
    first.pupil = "=Иванов";
    first.lesson_title = lesson.title;
    first.lesson_checksum = lesson_checksum(lesson);
    // Seconds since 1970 in UTC and the offset in minutes: 07:15 UTC plus 180 minutes is written
    // as 10:15.
    first.started = {1738221300, 180};
    first.ended = LocalTime{1738222800, 180};
    TaskResult watched = Result(1, TaskKind::Watch, 1, 1);
    // The semicolon forces quotes around the field, and the quotes inside it are doubled.
    watched.mistakes = {{"Ответ \"1 3\" неверен; нужно 1 2 3.", ""}};
    TaskResult exercised = Result(2, TaskKind::Exercise, 15, 17);
    exercised.hints = 1;
    exercised.mistakes = {{MistakeA, MisconceptionA}};
    first.tasks = {watched, exercised};
    // Copying keeps the lesson's title and checksum, so both files belong to one lesson. The
    // missing end and the exercise not done must give empty fields, not zeros.
    PupilResults second = first;
    second.pupil = "Петрова Маша";
    second.started = {1738221360, 180};
    second.ended.reset();
    second.tasks = {Result(1, TaskKind::Watch, 0, 1)};
    second.tasks[0].mistakes = watched.mistakes;
    second.tasks[0].answer_shown = true;
    ASSERT_EQ(write_results_file(folder.file("1.gcresults"), first), "");
    ASSERT_EQ(write_results_file(folder.file("2.gcresults"), second), "");

    const ClassReading reading = read_class_results(folder.file(""), class_lesson_of(lesson));
    ASSERT_TRUE(reading.table) << reading.problem;
    // Averages are taken over those who did the task: (1 + 0) / 2 gives 0,5 for the watch, and the
    // exercise, done by one pupil, keeps 15,0.
    EXPECT_EQ(class_table_csv(*reading.table),
              "\xEF\xBB\xBF"
              "Урок;\"Урок; первый\"\n"
              "Контрольная сумма;" +
                  lesson_checksum(lesson) +
                  "\n"
                  "\n"
                  "Ученик;Начало;Конец;Задание 1: наблюдение;Задание 2: тренировка;Итого;Ошибок;"
                  "Подсказок;Показано решений\n"
                  "'=Иванов;30.01.2025 10:15;30.01.2025 10:40;1;15;16;2;1;0\n"
                  "Петрова Маша;30.01.2025 10:16;;0;;0;1;0;1\n"
                  "\n"
                  "Задание;Выполнили;Средний балл;Наибольший балл\n"
                  "Задание 1: наблюдение;2;0,5;1\n"
                  "Задание 2: тренировка;1;15,0;17\n"
                  "\n"
                  "Задание;Частая ошибка;Учеников;Раз\n"
                  "Задание 1: наблюдение;\"Ответ \"\"1 3\"\" неверен; нужно 1 2 3.\";2;2\n"
                  "Задание 2: тренировка;Вершина 3 не соседка вершины 1 наверху стека.;1;1\n"
                  "\n"
                  "Задание;Частое заблуждение;Учеников;Раз\n"
                  "Задание 2: тренировка;Похоже, вы берёте вершины из начала, как при поиске в "
                  "ширину.;1;1\n");
}

} // namespace
