// Pressing "Создать случайный граф" on the real windows, offscreen: from the press to the painted
// windows, with the peak memory; the generation of the matrix and its edges against the floor that
// no program can beat; the generator against the C library's rand(); and the refusal of a graph
// too large for the memory.
#include "Unit1Adoption.h"
#include "graph_memory.h"
#include "peak_memory.h"
#include "windows_bench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Answers every box at once; the refusal's exception box lands here.
class AnsweringHost : public ModalHost {
public:
    int MessageBox(const std::string&, const std::string&, int) override { return IDOK; }
    void ShowException(const std::string& message, const std::string&) override {
        last_exception = message;
    }
    bool ExecuteOpenDialog(TOpenDialog&) override { return false; }
    bool ExecuteSaveDialog(TSaveDialog&) override { return false; }

    std::string last_exception;
};

AnsweringHost* Host = nullptr;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void Press(int n, int v) {
    Form1->CSpinEdit4->SetValue(n);
    Form1->CSpinEdit1->SetValue(v);
    Form1->Button1->Click();
    Application->ProcessMessages();
}

// The press of the button until both windows are painted.
void BM_PressToPainted(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int v = static_cast<int>(state.range(1));
    Press(8, 20);
    ResetPeakResident();
    for (auto _ : state)
        Press(n, v);
    state.counters["peak_MB"] = PeakResidentMB();
    state.counters["matrix_MB"] = 4.0 * n * n / 1e6;
    if (!Host->last_exception.empty())
        state.SkipWithError(Host->last_exception.c_str());
}
BENCHMARK(BM_PressToPainted)
    ->Args({8, 20})
    ->Args({1000, 20})
    ->Args({3000, 20})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PressToPainted)
    ->Args({20000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// 20,000 vertices at 20 %: about 40 million edges to draw.
BENCHMARK(BM_PressToPainted)
    ->Args({20000, 20})
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A graph of 10,000 vertices replaced by one of 10,001: how far the resident memory rises above
// what it was with the old graph, against what the memory check counted for the new one.
void BM_ReplaceGraphPeak(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double rise_mb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Press(n, 20);
        const double before = ResidentMB();
        ResetPeakResident();
        state.ResumeTiming();
        Press(n + 1, 20);
        rise_mb = PeakResidentMB() - before;
    }
    const double estimate_mb = static_cast<double>(NewGraphBytes(n + 1, matrix_bytes(n + 1))) / 1e6;
    state.counters["peak_rise_MB"] = rise_mb;
    state.counters["estimate_MB"] = estimate_mb;
    state.counters["rise_over_estimate"] = rise_mb / estimate_mb;
    if (!Host->last_exception.empty())
        state.SkipWithError(Host->last_exception.c_str());
}
BENCHMARK(BM_ReplaceGraphPeak)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The generator of random_graph.cpp, inlined here as the floor may: one multiply-add a draw.
class FloorGenerator {
public:
    int Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>(state_ >> 49);
    }

private:
    std::uint64_t state_ = 88172645463325252ULL;
};

// Generation (the new matrix and its edges, as the button's handler makes them) against the
// floor: zero-filling N * N ints and drawing N * (N - 1) / 2 numbers of the same generator.
void BM_GenerationVsFloor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double p = static_cast<double>(state.range(1)) * 0.01;
    double floor_s = 0;
    double generation_s = 0;
    FloorGenerator generator;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            std::vector<int> zeros(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
            benchmark::DoNotOptimize(zeros.data());
            int sum = 0;
            for (long long pairs = static_cast<long long>(n) * (n - 1) / 2; pairs > 0; --pairs)
                sum += generator.Next();
            benchmark::DoNotOptimize(sum);
            benchmark::ClobberMemory();
        }
        const auto t1 = Clock::now();
        {
            CONNECTIVITY_MATRIX matrix(n);
            GenerateRandomEdges(matrix, p);
            benchmark::DoNotOptimize(&matrix);
            benchmark::ClobberMemory();
        }
        const auto t2 = Clock::now();
        floor_s += Seconds(t1 - t0);
        generation_s += Seconds(t2 - t1);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floor_s / iterations * 1e3;
    state.counters["generation_ms"] = generation_s / iterations * 1e3;
    state.counters["ratio"] = generation_s / floor_s;
}
BENCHMARK(BM_GenerationVsFloor)
    ->Args({1000, 20})
    ->Args({3000, 20})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One draw of the program's generator (a call, as the handler's callers see it) against one call
// of rand(), in the same run.
void BM_DrawVsRand(benchmark::State& state) {
    constexpr int Draws = 1 << 22;
    double draw_s = 0;
    double rand_s = 0;
    for (auto _ : state) {
        int sum = 0;
        const auto t0 = Clock::now();
        for (int k = 0; k < Draws; ++k)
            sum += RandomDraw();
        const auto t1 = Clock::now();
        for (int k = 0; k < Draws; ++k)
            sum += std::rand();
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(sum);
        draw_s += Seconds(t1 - t0);
        rand_s += Seconds(t2 - t1);
    }
    const double draws = static_cast<double>(state.iterations()) * Draws;
    state.counters["draw_ns"] = draw_s / draws * 1e9;
    state.counters["rand_ns"] = rand_s / draws * 1e9;
    state.counters["rand_over_draw"] = rand_s / draw_s;
}
BENCHMARK(BM_DrawVsRand)->Unit(benchmark::kMillisecond)->UseRealTime();

// Parts of a press: the matrix window filled (and painted), at 3,000 vertices / 20 % and at
// 20,000 / 1 %; and the edges drawn afresh.
void BM_FillMatrixGrid(benchmark::State& state) {
    Press(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double fill_s = 0, paint_s = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        FillMatrixGrid(Form2, *CurrentMatrix);
        const auto t1 = Clock::now();
        Application->ProcessMessages();
        const auto t2 = Clock::now();
        fill_s += Seconds(t1 - t0);
        paint_s += Seconds(t2 - t1);
    }
    state.counters["fill_ms"] = fill_s / state.iterations() * 1e3;
    state.counters["paint_ms"] = paint_s / state.iterations() * 1e3;
}
BENCHMARK(BM_FillMatrixGrid)
    ->Args({3000, 20})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_RepaintGraph(benchmark::State& state) {
    Press(static_cast<int>(state.range(0)), 20);
    for (auto _ : state) {
        RepaintGraph();
        Application->ProcessMessages();
    }
}
BENCHMARK(BM_RepaintGraph)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// 99,999 vertices would need 40 GB for the matrix alone: refused before anything changes.
void BM_Refuse99999(benchmark::State& state) {
    Press(8, 20);
    ResetPeakResident();
    for (auto _ : state) {
        Host->last_exception.clear();
        Press(99999, 20);
    }
    if (Host->last_exception.empty())
        state.SkipWithError("99,999 vertices were not refused");
    state.counters["peak_MB"] = PeakResidentMB();
}
BENCHMARK(BM_Refuse99999)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    AnsweringHost host;
    Host = &host;
    return RunBenchmarksWithWindows(argc, argv, &host);
}
