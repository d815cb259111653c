#pragma once

// A pupil's way through a lesson: every task is done once, and its result goes into the pupil's
// results as it comes, so that the results file can be written whole after each task. The answers
// a pupil types are read and judged here, each verdict one Russian sentence for the window to show.

#include "conditions.h"
#include "lesson.h"
#include "results.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a pupil typed as the answer to a watch task's question, read as an answer of `kind` on a
// graph of `vertex_count` vertices: a number, a vertex number, or vertex numbers in a line with
// spaces or commas between them («пусто» for an empty line). Or the sentence that says why it is
// no answer; that is not counted against the pupil.
struct WatchAnswerReading {
    std::optional<WatchAnswer> answer;
    std::string problem;
};
WatchAnswerReading read_watch_answer(std::string_view typed, WatchAnswer::Kind kind,
                                     int vertex_count);

// The answer as a pupil would type it: «2», «3», «1 2 3», «пусто».
std::string watch_answer_text(const WatchAnswer& answer);

// The answer the search of `method` shows after `step` steps on `graph` to a question of `kind`:
// the number of components completed, the vertex it works from (the top of the stack, the front
// of the queue), or its line. None for a vertex while the line is empty.
std::optional<WatchAnswer> search_answer(const LessonGraph& graph, LessonMethod method,
                                         long long step, WatchAnswer::Kind kind);

// The result of a task as the results file keeps it, and the sentence that tells the pupil.
struct TaskVerdict {
    TaskResult result;
    std::string sentence;
};

// The pupil's one answer `given` to watch task number `number` (from 1): a point when it is right.
TaskVerdict judge_watch(const WatchTask& task, int number, const WatchAnswer& given);
// The pupil's one guess `given` of the number of components of predict task `number`.
TaskVerdict judge_prediction(const PredictTask& task, int number, long long given);
// A check of construction task `number` that found `checks`, after the checks of `earlier` (none
// before the first): a point for each condition that holds, the conditions that do not hold
// added to the mistakes, the try counted.
TaskVerdict judge_construction(const ConstructionTask& task, int number,
                               const std::vector<ConditionCheck>& checks,
                               const std::optional<TaskResult>& earlier);
// Whether every condition held at the check that gave `result`.
bool construction_met(const TaskResult& result);

// How a pupil did exercise task `number`: the steps made by right actions of `total_steps`, the
// wrong actions with their sentences, the hints, whether the rest was shown, and the actions tried.
TaskResult exercise_result(int number, int made, int total_steps, std::vector<Mistake> mistakes,
                           int hints, bool answer_shown);

class LessonWalk {
public:
    LessonWalk(Lesson lesson, std::string pupil, LocalTime started);

    const Lesson& lesson() const { return lesson_; }
    std::size_t task_count() const { return lesson_.tasks.size(); }
    // The results so far, the tasks by their numbers, as the results file holds them.
    const PupilResults& results() const { return results_; }

    // The result of task `task` (from 0), or null while there is none.
    const TaskResult* result(std::size_t task) const;
    // A task is done once the pupil has answered it, met its conditions or reached the end of its
    // exercise: it is not done again.
    bool done(std::size_t task) const;
    // Keeps `result` for its task, in place of an earlier one, and marks the task done when `done`:
    // a construction task checked with a condition that does not hold yet is not.
    void record(const TaskResult& result, bool done);

    // The lesson is over at `ended`; nothing more is recorded.
    void end(LocalTime ended);
    bool ended() const { return results_.ended.has_value(); }
    // The sum of the scores, and of what they could be, over the tasks done.
    int score() const;
    int max_score() const;

private:
    Lesson lesson_;
    PupilResults results_;
    std::vector<bool> done_;
};
