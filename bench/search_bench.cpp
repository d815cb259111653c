// The search on the real windows, offscreen: one step with the repaint of its square and of the
// stack line, the same with the comparison of the methods open, and a whole automatic run at the
// shortest delay in the real event loop.
//
// The graphs have 1 % of their pairs joined. On such a graph the depth-first stack grows to
// nearly all vertices, and a step then costs most: a retreat scans a whole matrix row and the
// stack line is rebuilt from the whole stack. "FromStart" times the steps from the first one on;
// "DeepStack" times them from the first retreat on, the expensive stretch.
#include "CompareWindow.h"
#include "ExerciseWindow.h"
#include "StepLog.h"
#include "Unit1Method.h"
#include "Unit1Moves.h"
#include "peak_memory.h"
#include "wait.h"
#include "windows_bench.h"

#include "exercise_actions.h"
#include "search_method.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Answers every box at once and counts the result boxes.
class AnsweringHost : public ModalHost {
public:
    int MessageBox(const std::string&, const std::string&, int) override {
        ++boxes;
        return IDOK;
    }
    void ShowException(const std::string&, const std::string&) override {}
    bool ExecuteOpenDialog(TOpenDialog&) override { return false; }
    bool ExecuteSaveDialog(TSaveDialog&) override { return false; }

    int boxes = 0;
};

AnsweringHost Host;

// A new graph of n vertices in place, painted, its search not yet begun; with `deep`, stepped on
// to its first retreat, where the stack is at its deepest.
void StartSearch(int n, bool deep) {
    static unsigned seed = 1;
    AdoptMatrix(RandomMatrix(n, 0.01, seed++));
    Application->ProcessMessages();
    if (!deep)
        return;
    std::size_t depth = 0;
    while (SearchStack->size() >= depth) {
        depth = SearchStack->size();
        SearchStep();
    }
    Application->ProcessMessages();
}

// The graph of n vertices that the step and the exercise benchmarks share, adopted once (a graph
// of 20,000 vertices takes long to make), with the search's own steps on it worked out beforehand.
struct SearchGraph {
    int n = 0;
    const CONNECTIVITY_MATRIX* matrix = nullptr;
    std::vector<StepOutcome> steps;
    // The number of steps before the first retreat: the stack is then at its deepest.
    std::size_t first_retreat = 0;
};

const SearchGraph& AdoptSearchGraph(int n) {
    static SearchGraph graph;
    if (graph.n == n && graph.matrix == CurrentMatrix)
        return graph;
    AdoptMatrix(RandomMatrix(n, 0.01, static_cast<unsigned>(n)));
    Application->ProcessMessages();
    graph = {n, CurrentMatrix, {}, 0};
    ComponentSearch plain = Search;
    do
        graph.steps.push_back(plain.step(*CurrentMatrix));
    while (graph.steps.back().branch != StepBranch::Final);
    while (graph.steps[graph.first_retreat].branch != StepBranch::Retreat)
        ++graph.first_retreat;
    return graph;
}

// The steps each run of a step benchmark times: every run times the same steps of the same graph,
// from the first step or from the first retreat on.
constexpr std::size_t Stretch = 500;

// The step the timed stretch of `graph` begins at.
std::size_t StretchStart(const SearchGraph& graph, bool deep) {
    return deep ? graph.first_retreat : 0;
}

// From the state before the first step, the steps up to `step` made as «Следующий шаг» makes them,
// and their repaint done.
void StepOnTo(std::size_t step) {
    while (History.position() < step)
        SearchStep();
    Application->ProcessMessages();
}

// The graphs the step benchmarks run on: 1,000 and 20,000 vertices at 1 %, each from the start of
// the search and from deep inside a long stack.
constexpr auto OnSearchGraphs = [](auto* graphs) {
    graphs->ArgNames({"N", "DeepStack"})
        ->Args({1000, 0})
        ->Args({1000, 1})
        ->Args({20000, 0})
        ->Args({20000, 1})
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
};

// The stretch of steps of a step benchmark, timed; with `compared`, «Сравнение методов» is open,
// opened untimed at the start of the run and closed after it.
void TimeSteps(benchmark::State& state, bool compared) {
    const SearchGraph& graph = AdoptSearchGraph(static_cast<int>(state.range(0)));
    const std::size_t from = StretchStart(graph, state.range(1) != 0);
    if (from + Stretch >= graph.steps.size()) {
        state.SkipWithError("the stretch runs past the final step");
        return;
    }
    GoToStep(0);
    if (compared)
        ShowComparison();
    StepOnTo(from);
    std::size_t deepest = 0;
    ResetPeakResident();
    for (auto _ : state) {
        SearchStep();
        Application->ProcessMessages();
        deepest = std::max(deepest, SearchStack->size());
    }
    state.counters["deepest_stack"] = static_cast<double>(deepest);
    state.counters["peak_MB"] = PeakResidentMB();
    if (compared) {
        state.counters["queue"] = static_cast<double>(CompareForm->OtherSearch().line().size());
        CompareForm->Close();
        Application->ProcessMessages();
    }
}

void BM_Step(benchmark::State& state) {
    TimeSteps(state, false);
}
BENCHMARK(BM_Step)->Apply(OnSearchGraphs)->Iterations(Stretch);

// BM_Step with the breadth-first search chosen: the same graphs and the same step numbers, the
// queue's line in place of the stack's. The goal: within 10 % of BM_Step.
void BM_StepBreadthFirst(benchmark::State& state) {
    AdoptSearchGraph(static_cast<int>(state.range(0)));
    ChooseSearchMethod(BreadthFirstSearch());
    TimeSteps(state, false);
    ChooseSearchMethod(DepthFirstSearch());
}
BENCHMARK(BM_StepBreadthFirst)->Apply(OnSearchGraphs)->Iterations(Stretch);

// BM_Step with «Сравнение методов» open: every step moves the comparison too, which takes the
// breadth-first step of the same number, repaints its square and its line, writes both orders of
// the visits and marks the vertices whose states differ, in both drawings. The goal: at most
// twice BM_Step.
void BM_StepCompared(benchmark::State& state) {
    TimeSteps(state, true);
}
BENCHMARK(BM_StepCompared)->Apply(OnSearchGraphs)->Iterations(Stretch);

// A pupil's action in the exercise «Тренировка», to hold against BM_Step: the same graphs and the
// same stretch of steps. A right action is checked and makes the step as «Следующий шаг» does; a
// wrong one (the square after the right one) is checked, named and shown on its square, and
// changes nothing, after which the right action moves the search on untimed.
void BM_ExerciseAction(benchmark::State& state) {
    const SearchGraph& graph = AdoptSearchGraph(static_cast<int>(state.range(0)));
    const std::size_t from = StretchStart(graph, state.range(1) != 0);
    const bool wrong = state.range(2) != 0;
    if (from + Stretch >= graph.steps.size()) {
        state.SkipWithError("the stretch runs past the final step");
        return;
    }
    const auto right = [&graph] {
        const ExerciseAction action = action_for_step(graph.steps[History.position()]);
        if (action.kind == ExerciseActionKind::Vertex)
            ExerciseForm->SquareClick(action.vertex);
        else if (action.kind == ExerciseActionKind::ComponentFound)
            ExerciseForm->ComponentFoundButtonClick(nullptr);
        else
            ExerciseForm->SearchOverButtonClick(nullptr);
    };
    StartExercise();
    ExerciseForm->SkipButtonClick(nullptr);
    StepOnTo(from);
    std::size_t deepest = 0;
    ResetPeakResident();
    for (auto _ : state) {
        if (wrong) {
            const StepOutcome& next = graph.steps[History.position()];
            ExerciseForm->SquareClick(next.vertex >= 0 ? (next.vertex + 1) % graph.n : 0);
            Application->ProcessMessages();
            state.PauseTiming();
            right();
            Application->ProcessMessages();
            state.ResumeTiming();
        } else {
            right();
            Application->ProcessMessages();
        }
        deepest = std::max(deepest, SearchStack->size());
    }
    state.counters["errors"] =
        std::stoi(ExerciseForm->ErrorsLabel->Caption().substr(std::string("Ошибок: ").size()));
    state.counters["deepest_stack"] = static_cast<double>(deepest);
    state.counters["peak_MB"] = PeakResidentMB();
    ExerciseForm->FinishButtonClick(nullptr);
}
BENCHMARK(BM_ExerciseAction)
    ->ArgNames({"N", "DeepStack", "Wrong"})
    ->ArgsProduct({{1000, 20000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(Stretch)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// "Шаг назад" on the same graphs as BM_Step: the step taken back, the repaint of its square and of
// the stack line. `bytes_per_step` is what the history of a whole search holds, per step.
void BM_StepBack(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool deep = state.range(1) != 0;
    StartSearch(n, deep);
    // Steps to go back over: a stretch as long as the deep one, made beforehand untimed.
    const std::size_t from = History.position();
    const std::size_t stretch = static_cast<std::size_t>(n);
    const auto step_on = [&] {
        while (History.position() < from + stretch && !History.at_end())
            SearchStep();
        Application->ProcessMessages();
    };
    step_on();
    std::size_t deepest = 0;
    ResetPeakResident();
    for (auto _ : state) {
        if (History.position() <= from) {
            state.PauseTiming();
            step_on();
            state.ResumeTiming();
        }
        Form1->StepBackItemClick(nullptr);
        Application->ProcessMessages();
        deepest = std::max(deepest, SearchStack->size());
    }
    // A whole search's history, from the adoption to the final step.
    GoToEnd();
    state.counters["bytes_per_step"] =
        static_cast<double>(History.bytes()) / static_cast<double>(History.size());
    state.counters["steps"] = static_cast<double>(History.size());
    state.counters["deepest_stack"] = static_cast<double>(deepest);
    state.counters["peak_MB"] = PeakResidentMB();
}
BENCHMARK(BM_StepBack)->Apply(OnSearchGraphs);

// "Авторежим" at a delay of 1 ms, from the click to the result box; `ratio` is the time against
// one millisecond a step. With `log`, the step log «Ход поиска» is open and follows every step.
void BM_AutomaticRun(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (state.range(1) != 0)
        ShowStepLog();
    double ratio = 0;
    double peak_mb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartSearch(n, false);
        Form1->CSpinEdit5->SetValue(1);
        const int boxes = Host.boxes;
        ResetPeakResident();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        Form1->Button8->Click();
        WaitUntil([boxes] { return Host.boxes > boxes; }, 600000);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const int steps = 2 * n + SearchState.componentCount + 1;
        ratio = ms / steps;
        peak_mb = std::max(peak_mb, PeakResidentMB());
    }
    state.counters["ratio"] = ratio;
    state.counters["peak_MB"] = peak_mb;
}
BENCHMARK(BM_AutomaticRun)
    ->ArgNames({"N", "Log"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseRealTime()
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithWindows(argc, argv, &Host);
}
