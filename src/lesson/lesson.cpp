/*
 * Names tasks for headings, relying on TaskKind, the array of names and the alternatives of
 * LessonTask keeping the same order.
 */
#include "lesson.h"

const char* task_kind_name(TaskKind kind) {
    constexpr const char* Names[] = {"наблюдение", "предсказание", "тренировка", "построение"};
    return Names[static_cast<int>(kind)];
}

std::string task_heading(std::size_t number, TaskKind kind) {
    return "Задание " + std::to_string(number) + ": " + task_kind_name(kind);
}

TaskKind task_kind(const LessonTask& task) {
    return static_cast<TaskKind>(task.index());
}
