// The trace command's lesson options, run as a teacher runs them: the graph of a practice task's
// seed for every output, and the class's results as CSV.
#include "command_run.h"
#include "file_text.h"
#include "temp_folder.h"

#include "lesson_file.h"
#include "results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture for the tests below: each one runs the command through Trace and then checks its exit
// code, its output streams or the files it wrote. GoogleTest builds a new fixture object for every
// test, so folder_ is not shared between them.
class TraceLesson : public ::testing::Test {
protected:
    CommandRun Trace(const std::vector<std::string>& args) {
        return RunCommand(TRACE_COMMAND, args, folder_.path());
    }

    const TempFolder folder_{"lesson-trace"};
};

// The golden graph of «задание 2-1873» (the lesson tests list it), as a graph file.
const char* const Task2_1873 = "9\n1 8\n2 9\n3 7\n4 5\n4 6\n";

TEST_F(TraceLesson, ATaskSeedGivesItsGraphToEveryOutput) {
    const std::string saved = folder_.file("граф.txt");
    // The seed is typed loosely here, with outer spaces, the word and a spaced en dash, yet must
    // give the same graph as 2-1873. One run asks for both the graph file and the CSV.
    const CommandRun run = Trace({"--task", " задание 2 – 1873 ", "--save", saved, "--csv"});
    ASSERT_EQ(run.code(), 0) << run.err;
    EXPECT_EQ(ReadAll(saved), Task2_1873);
    // Only the start of the table is pinned. Vertex 1 is the first root, and its edge 1 8 in the
    // saved graph makes the next step an advance to 8, with the stack growing from "1" to "1 8".
    EXPECT_TRUE(run.out.starts_with("step,action,vertex,stack,components,colour\n1,root,1,1,0,\n"
                                    "2,advance,8,1 8,0,\n"))
        << run.out;

    const std::string sheet = folder_.file("лист.html");
    ASSERT_EQ(Trace({"--task", "2-1873", "--worksheet", sheet}).code(), 0);
    // The sheet must carry the short form of the seed within a command line that repeats the task.
    EXPECT_NE(ReadAll(sheet).find("задание 2-1873 (среднее), graph-components-trace --task 2-1873"),
              std::string::npos);
}

TEST_F(TraceLesson, RefusesABadSeedOrAGraphGivenTwice) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--task", "4-1873"},
         "Параметр --task: Уровня 4 нет: первое число номера задания — уровень: 1 (лёгкое), "
         "2 (среднее) или 3 (трудное).\n"},
        {{"--task", "1-1", "--random", "5", "10"},
         "Укажите один граф: файл графа, --random или --task.\n"},
        {{"--task", "1-1", "--seed", "3"}, "Параметр --seed относится только к --random.\n"},
        {{"--lesson", "урок.gclesson"}, "Параметр --lesson относится только к --results.\n"},
        {{"--results", ".", "--task", "1-1"},
         "С --results печатается только таблица итогов: граф, рисунок, лист и параметры таблицы "
         "хода поиска к ней не относятся.\n"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Trace(c.args);
        // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the streamed
        // message tells which case broke.
        EXPECT_EQ(run.code(), 2) << c.message;
        // The whole error text is compared, so the help line shared by all cases is added here and
        // left out of the table.
        EXPECT_EQ(run.err, std::string(c.message) + "Справка: graph-components-trace --help\n");
    }
}

TEST_F(TraceLesson, TheClassResultsOfALessonAsCsv) {
    Lesson lesson;
    lesson.title = "Урок";
    lesson.tasks.push_back(ExerciseTask{TaskSeed{PracticeLevel::Easy, 3}, {}});
    const std::string lesson_file = folder_.file("урок.gclesson");
    ASSERT_EQ(write_lesson_file(lesson_file, lesson), "");
    const std::string results = folder_.file("итоги");
    ASSERT_TRUE(std::filesystem::create_directory(folder_ / "итоги"));
    PupilResults pupil;
    pupil.pupil = "Маша";
    pupil.lesson_title = lesson.title;
    pupil.lesson_checksum = lesson_checksum(lesson);
    pupil.tasks = {TaskResult{1, TaskKind::Exercise, 12, 13, {}, 0, false, 1}};
    ASSERT_EQ(write_results_file(folder_.file("итоги/маша.gcresults"), pupil), "");
    // A copy keeps the task results identical; just the pupil's name, the lesson title and the
    // checksum differ.
    PupilResults stranger = pupil;
    stranger.pupil = "Петя";
    stranger.lesson_title = "Другой урок";
    stranger.lesson_checksum = std::string(64, '0');
    ASSERT_EQ(write_results_file(folder_.file("итоги/петя.gcresults"), stranger), "");

    const CommandRun run = Trace({"--results", results, "--lesson", lesson_file});
    ASSERT_EQ(run.code(), 0) << run.err;
    // Named as the folder given and the file's own name make it, on Windows with a backslash.
    const std::string skipped =
        utf8_from_path(folder_ / "итоги" / path_from_utf8("петя.gcresults"));
    // A skipped file is reported on the error stream while the exit code stays 0.
    EXPECT_EQ(run.err,
              "Пропущен файл «" + skipped + "»: в нём результаты другого урока, «Другой урок».\n");
    // The CSV opens with the UTF-8 byte order mark. A hex escape takes in every hex digit after
    // it, so text starting with a Latin A to F would need a separate literal.
    EXPECT_TRUE(run.out.starts_with("\xEF\xBB\xBFУрок;Урок\n")) << run.out;
    EXPECT_NE(run.out.find("\nМаша;01.01.1970 00:00;;12;12;0;0;0\n"), std::string::npos) << run.out;

    // This reuses the two files written above: without --lesson the differing lessons end the run
    // with code 1, not the 2 of wrong options.
    const CommandRun mixed = Trace({"--results", results});
    EXPECT_EQ(mixed.code(), 1);
    EXPECT_EQ(mixed.err, "В папке «" + results +
                             "» результаты разных уроков: «Урок» (1 файл), «Другой урок» (1 "
                             "файл). Укажите урок: --lesson ФАЙЛ_УРОКА.\n");
}

} // namespace
