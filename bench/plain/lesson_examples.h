#pragma once

// The lesson and the pupils' results the lesson benchmarks share: a lesson of twenty tasks, five of
// each kind on practice graphs of the hard level, and a pupil's results of it with a score, a few
// mistakes and a misconception each.

#include "lesson_file.h"
#include "results.h"

#include <string>

// Twenty tasks, five of each kind, on practice graphs of the hard level.
inline Lesson TwentyTasks() {
    Lesson lesson;
    lesson.title = "Двадцать заданий";
    lesson.introduction = std::string(2000, 'x');
    for (int k = 0; k < 5; ++k) {
        const LessonGraph graph = practice_graph({PracticeLevel::Hard, k});
        WatchTask watch;
        watch.graph = graph;
        watch.step = 10;
        watch.question = "Какие вершины в стеке?";
        watch.answer.kind = WatchAnswer::Kind::Line;
        watch.answer.line = {0, 1};
        lesson.tasks.push_back(watch);
        // Made in place: moved into the list, these two trip GCC 12's false warning of a member
        // used uninitialized inside the variant.
        lesson.tasks.emplace_back(std::in_place_type<PredictTask>, graph);
        lesson.tasks.emplace_back(std::in_place_type<ExerciseTask>,
                                  TaskSeed{PracticeLevel::Hard, 100 + k});
        ConstructionTask construction;
        for (const ConditionKind kind :
             {ConditionKind::Components, ConditionKind::Cycle, ConditionKind::VisitsBefore})
            construction.conditions.push_back({kind, 3, false, 2, 1});
        construction.start = graph;
        lesson.tasks.push_back(construction);
    }
    return lesson;
}

// A pupil's results of the twenty tasks: a score, a few mistakes and a misconception each.
inline PupilResults Pupil(int k, const Lesson& lesson) {
    PupilResults results;
    results.pupil = "Ученик " + std::to_string(k);
    results.lesson_title = lesson.title;
    results.lesson_checksum = lesson_checksum(lesson);
    results.started = {1738221300, 180};
    results.ended = LocalTime{1738224000, 180};
    for (std::size_t t = 0; t < lesson.tasks.size(); ++t) {
        TaskResult task;
        task.task = static_cast<int>(t) + 1;
        task.kind = task_kind(lesson.tasks[t]);
        task.max_score = 30;
        task.score = (k + static_cast<int>(t)) % 31;
        for (int m = 0; m < (k + static_cast<int>(t)) % 6; ++m)
            task.mistakes.push_back(
                {"Вершина " + std::to_string(m + 2) + " не соседка вершины 1 наверху стека.",
                 m % 2 ? "Похоже, вы берёте вершины из начала очереди." : ""});
        results.tasks.push_back(task);
    }
    return results;
}
