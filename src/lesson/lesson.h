#pragma once

// A lesson: a title, an introduction and tasks in order, as a teacher prepares it and a pupil does
// it. lesson_file.h reads and writes it.

#include "conditions.h"
#include "lesson_graph.h"
#include "practice_graph.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class TaskKind { Watch, Predict, Exercise, Construction };

// «наблюдение», «предсказание», «тренировка», «построение».
const char* task_kind_name(TaskKind kind);
// A task as a heading names it: «Задание 2: предсказание» (`number` from 1).
std::string task_heading(std::size_t number, TaskKind kind);

// The answer to a watch task's question: a number, a vertex, or the line under the drawing (the
// stack bottom first, or the queue front first).
struct WatchAnswer {
    enum class Kind { Number, Vertex, Line };
    Kind kind = Kind::Number;
    long long number = 0;
    // 0-based.
    int vertex = 0;
    // 0-based vertices.
    std::vector<int> line;

    bool operator==(const WatchAnswer&) const = default;
};

// The search runs on the graph up to `step` (0: before the first step) and the pupil answers the
// question about what it shows then.
struct WatchTask {
    LessonGraph graph;
    LessonMethod method = LessonMethod::DepthFirst;
    long long step = 0;
    std::string question;
    WatchAnswer answer;

    bool operator==(const WatchTask&) const = default;
};

// The pupil says how many components the graph has, before searching it.
struct PredictTask {
    LessonGraph graph;

    bool operator==(const PredictTask&) const = default;
};

// The pupil makes every step of the search, on a given graph or on the practice graph of a seed.
struct ExerciseTask {
    std::variant<LessonGraph, TaskSeed> graph;
    LessonMethod method = LessonMethod::DepthFirst;

    bool operator==(const ExerciseTask&) const = default;
};

// The pupil builds a graph that meets every condition, starting from `start` (none: the window's
// empty graph).
struct ConstructionTask {
    std::vector<Condition> conditions;
    std::optional<LessonGraph> start;

    bool operator==(const ConstructionTask&) const = default;
};

using LessonTask = std::variant<WatchTask, PredictTask, ExerciseTask, ConstructionTask>;

// The most tasks a lesson holds: far more than any lesson has, and the bound of the task numbers
// a results file may name, from which the class's table makes its columns.
constexpr int LessonMaxTasks = 1000;

TaskKind task_kind(const LessonTask& task);

struct Lesson {
    std::string title;
    std::string introduction;
    // Where the pupils' results go: a folder, absolute or relative to the lesson file's own; empty
    // where the pupil chooses.
    std::string results_folder;
    std::vector<LessonTask> tasks;

    bool operator==(const Lesson&) const = default;
};
