/*
 * Makes a practice graph and its caption from a seed, and turns a folder of class results into
 * CSV. WriteClassTable reads the lesson, if one is given, then the results, and only then touches
 * the standard output, through the trace table's TraceOutput. Its messages go to stderr, which
 * keeps the CSV free of them.
 */
#include "trace_lesson.h"

#include "trace_table.h"

#include "class_results.h"
#include "lesson_file.h"
#include "process_start.h"
#include "system_error_text.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

void Complain(const std::string& message) {
    std::fputs(message.c_str(), stderr);
    std::fputc('\n', stderr);
}

} // namespace

std::unique_ptr<CONNECTIVITY_MATRIX> TaskGraph(TaskSeed seed) {
    return matrix_of(practice_graph(seed));
}

std::string TaskSource(TaskSeed seed) {
    return task_title(seed) + ", graph-components-trace --task " + task_seed_text(seed);
}

int WriteClassTable(const std::string& folder, const std::optional<std::string>& lesson_file) {
    std::optional<ClassLesson> lesson;
    if (lesson_file) {
        const LessonReading reading = read_lesson_file(*lesson_file);
        if (!reading.lesson) {
            Complain(reading.problem);
            return 1;
        }
        lesson = class_lesson_of(*reading.lesson);
    }
    const ClassReading reading = read_class_results(folder, lesson);
    if (!reading.table) {
        // The advice to name a lesson is added only when the reading lists lessons to choose from.
        Complain(reading.problem +
                 (reading.lessons.empty() ? "" : " Укажите урок: --lesson ФАЙЛ_УРОКА."));
        return 1;
    }
    for (const SkippedFile& file : reading.table->skipped)
        Complain("Пропущен файл «" + file.file + "»: в нём результаты другого урока, «" +
                 file.lesson_title + "».");
    for (const UnreadableFile& file : reading.table->unreadable)
        Complain(file.problem);

    PrepareStandardOutput();
    TraceOutput out(STDOUT_FILENO);
    out.text() = class_table_csv(*reading.table);
    out.flush();
    // ok() tells something only after flush(), since assigning the text writes nothing.
    if (!out.ok()) {
        // EPIPE means the reader closed its end of the pipe: no message then, but still exit code
        // 1.
        if (out.error() != EPIPE) {
            const std::string reason = system_error_text(out.error(), FileAccess::Write);
            Complain("Не удалось записать вывод" + (reason.empty() ? "" : ": " + reason) + ".");
        }
        return 1;
    }
    return 0;
}
