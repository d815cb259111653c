// Lessons and the class's results: the class table of thirty pupils' files, a lesson of twenty
// tasks opened (and with the graphs of its tasks made), the conditions checked on graphs of
// growing size, and a practice graph of each level.
#include "class_results.h"
#include "lesson_examples.h"
#include "lesson_file.h"
#include "temp_folder.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

void BM_ClassTableOfThirty(benchmark::State& state) {
    const TempFolder folder("class-bench");
    const Lesson lesson = TwentyTasks();
    for (int k = 0; k < 30; ++k)
        write_results_file(folder.file(std::to_string(k) + ".gcresults"), Pupil(k, lesson));
    const ClassLesson of = class_lesson_of(lesson);
    for (auto _ : state) {
        const ClassReading reading = read_class_results(folder.file(""), of);
        benchmark::DoNotOptimize(class_table_csv(*reading.table));
    }
}
BENCHMARK(BM_ClassTableOfThirty)->Unit(benchmark::kMillisecond);

void BM_OpenLessonOfTwenty(benchmark::State& state) {
    const TempFolder folder("lesson-bench");
    const std::string path = folder.file("урок.gclesson");
    write_lesson_file(path, TwentyTasks());
    state.counters["bytes"] = static_cast<double>(lesson_text(TwentyTasks()).size());
    for (auto _ : state)
        benchmark::DoNotOptimize(read_lesson_file(path));
}
BENCHMARK(BM_OpenLessonOfTwenty)->Unit(benchmark::kMillisecond);

// Opened, and every task's graph made as the window shows it: the practice graphs drawn and each
// graph's matrix built.
void BM_OpenLessonOfTwentyWithItsGraphs(benchmark::State& state) {
    const TempFolder folder("lesson-bench");
    const std::string path = folder.file("урок.gclesson");
    write_lesson_file(path, TwentyTasks());
    for (auto _ : state) {
        const LessonReading reading = read_lesson_file(path);
        for (const LessonTask& task : reading.lesson->tasks) {
            LessonGraph graph;
            if (const auto* watch = std::get_if<WatchTask>(&task))
                graph = watch->graph;
            else if (const auto* predict = std::get_if<PredictTask>(&task))
                graph = predict->graph;
            else if (const auto* exercise = std::get_if<ExerciseTask>(&task))
                graph = practice_graph(std::get<TaskSeed>(exercise->graph));
            else
                graph = *std::get<ConstructionTask>(task).start;
            benchmark::DoNotOptimize(matrix_of(graph));
        }
    }
}
BENCHMARK(BM_OpenLessonOfTwentyWithItsGraphs)->Unit(benchmark::kMillisecond);

// Every kind of condition on a random graph of n vertices and about 2n edges: the time grows with
// the n * n cells of the matrix, four times for twice the vertices.
void BM_CheckConditions(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937 random(7);
    LessonGraph graph;
    graph.vertex_count = n;
    std::uniform_int_distribution<int> vertex(0, n - 1);
    for (int k = 0; k < 2 * n; ++k)
        graph.edges.emplace_back(vertex(random), vertex(random));
    put_in_order(graph.edges);
    const auto matrix = matrix_of(graph);
    std::vector<Condition> conditions;
    for (int kind = 0; kind <= static_cast<int>(ConditionKind::FirstComponent); ++kind)
        conditions.push_back({static_cast<ConditionKind>(kind), 3, true, n - 1, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(check_conditions(conditions, *matrix));
}
BENCHMARK(BM_CheckConditions)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_PracticeGraph(benchmark::State& state) {
    const auto level = static_cast<PracticeLevel>(state.range(0));
    int variant = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(practice_graph({level, variant++ % TaskVariants}));
}
BENCHMARK(BM_PracticeGraph)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
