// The plain search, without a window: one step of each method, and the exercise's misconception
// check of one wrong action, on the graphs of the window's step benchmark (search_bench.cpp):
// 1,000 and 20,000 vertices with 1 % of the pairs joined, the same seeds.
//
// "FromStart" times the first steps of the search; "DeepStack" the steps from the first finish
// on. BM_WholeSearch times a search from its first step to its last and gives the mean step: the
// two methods take the same 2N + C + 1 steps and finish every vertex once, so the mean is what
// holds them side by side.
#include "misconception_watch.h"
#include "search_method.h"
#include "windows_bench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The graph of n vertices, made once for every benchmark that asks for it.
CONNECTIVITY_MATRIX& SearchGraph(int n) {
    static int made = 0;
    static std::unique_ptr<CONNECTIVITY_MATRIX> matrix;
    if (made != n) {
        matrix.reset();
        matrix = RandomMatrix(n, 0.01, static_cast<unsigned>(n));
        made = n;
    }
    return *matrix;
}

const SearchMethod& MethodOf(const benchmark::State& state) {
    return *search_methods()[static_cast<std::size_t>(state.range(0))];
}

// The search of `method` on `matrix` at the step a stretch begins: its start, or, with `deep`, its
// first finish.
ComponentSearch SearchAtStretch(const SearchMethod& method, CONNECTIVITY_MATRIX& matrix,
                                bool deep) {
    ComponentSearch search;
    search.method = &method;
    search.start(matrix.get_vertex_count());
    if (deep)
        while (search.next_step(matrix).branch != StepBranch::Retreat)
            search.step(matrix);
    return search;
}

// The steps each run of a stretch benchmark times, as in the window's step benchmark.
constexpr std::size_t Stretch = 500;

constexpr auto OnSearchGraphs = [](auto* graphs) {
    graphs->ArgNames({"Method", "N", "DeepStack"})
        ->ArgsProduct({{0, 1}, {1000, 20000}, {0, 1}})
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(Stretch)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
};

void BM_PlainStep(benchmark::State& state) {
    CONNECTIVITY_MATRIX& matrix = SearchGraph(static_cast<int>(state.range(1)));
    ComponentSearch search = SearchAtStretch(MethodOf(state), matrix, state.range(2) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(search.step(matrix));
}
BENCHMARK(BM_PlainStep)->Apply(OnSearchGraphs);

// A pupil's wrong action at each step of the stretch (the vertex after the right one, as in the
// window's exercise benchmark), held by the watch against every wrong search; only the check is
// timed. The pupil's correction and the step that follows it are made untimed.
void BM_MisconceptionCheck(benchmark::State& state) {
    CONNECTIVITY_MATRIX& matrix = SearchGraph(static_cast<int>(state.range(1)));
    const SearchMethod& method = MethodOf(state);
    ComponentSearch search = SearchAtStretch(method, matrix, state.range(2) != 0);
    const int n = matrix.get_vertex_count();
    MisconceptionWatch watch;
    watch.start(method);
    for (auto _ : state) {
        const StepOutcome next = search.next_step(matrix);
        const ExerciseAction wrong{ExerciseActionKind::Vertex,
                                   next.vertex >= 0 ? (next.vertex + 1) % n : 0};
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(watch.action(search, matrix, next, wrong));
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        const ExerciseAction right{
            next.branch == StepBranch::EmptyStack ? ExerciseActionKind::ComponentFound
            : next.branch == StepBranch::Final    ? ExerciseActionKind::SearchOver
                                                  : ExerciseActionKind::Vertex,
            next.vertex};
        watch.action(search, matrix, next, right);
        search.take_step(next);
    }
    state.counters["named"] = static_cast<double>(watch.named().size());
}
BENCHMARK(BM_MisconceptionCheck)->Apply(OnSearchGraphs)->UseManualTime();

void BM_WholeSearch(benchmark::State& state) {
    CONNECTIVITY_MATRIX& matrix = SearchGraph(static_cast<int>(state.range(1)));
    const SearchMethod& method = MethodOf(state);
    std::size_t steps = 0;
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        ComponentSearch search;
        search.method = &method;
        search.start(matrix.get_vertex_count());
        do
            ++steps;
        while (search.step(matrix).branch != StepBranch::Final);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["steps"] = static_cast<double>(steps / state.iterations());
    state.counters["us_per_step"] = seconds * 1e6 / static_cast<double>(steps);
}
BENCHMARK(BM_WholeSearch)
    ->ArgNames({"Method", "N"})
    ->ArgsProduct({{0, 1}, {1000, 20000}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
