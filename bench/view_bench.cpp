// The graph view on real windows, offscreen: creating and painting the squares, painting the
// edges, and recolouring one square.
#include "windows_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

// Puts the matrix in place the way the program does, without the matrix window.
void Install(std::unique_ptr<CONNECTIVITY_MATRIX> matrix) {
    VertexPanels.clear();
    StandaloneMatrix = std::move(matrix);
    CurrentMatrix = StandaloneMatrix.get();
    VertexPanels.resize(static_cast<std::size_t>(CurrentMatrix->get_vertex_count()));
}

// A line of /proc/self/status in bytes: VmRSS is the resident memory now, VmHWM its peak since
// the last reset.
std::uint64_t StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) {
            std::istringstream fields(line.substr(key.size() + 1));
            std::uint64_t kib = 0;
            fields >> kib;
            return kib * 1024;
        }
    }
    return 0;
}

// Starts the peak of the resident memory afresh from what is resident now.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Squares created and the drawing area painted, for a graph without edges whose matrix has been
// read before, as a graph source leaves it: the cost of the view itself.
void BM_CreateSquaresAndPaint(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Install(std::make_unique<CONNECTIVITY_MATRIX>(n));
    long long joined = 0;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            joined += CurrentMatrix->cell(i, j);
    benchmark::DoNotOptimize(joined);
    for (auto _ : state) {
        state.PauseTiming();
        VertexPanels.clear();
        VertexPanels.resize(static_cast<std::size_t>(n));
        Application->ProcessMessages();
        state.ResumeTiming();
        CreateVertexPanels();
        RepaintGraph();
        Application->ProcessMessages();
    }
    state.counters["squares"] = n;
}
BENCHMARK(BM_CreateSquaresAndPaint)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same with a matrix that nothing has read yet: the first paint also pays for the system
// mapping the matrix's pages, which on a virtual machine can cost more than the paint itself.
void BM_CreateSquaresAndPaintUntouchedMatrix(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        VertexPanels.clear();
        Application->ProcessMessages();
        Install(std::make_unique<CONNECTIVITY_MATRIX>(n));
        state.ResumeTiming();
        CreateVertexPanels();
        RepaintGraph();
        Application->ProcessMessages();
    }
    state.counters["squares"] = n;
}
BENCHMARK(BM_CreateSquaresAndPaintUntouchedMatrix)->Arg(20000)->Unit(benchmark::kMillisecond);

// The edges drawn afresh: N = 1,000 with 20 % of the pairs joined is about 100,000 lines.
void BM_PaintEdges(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Install(RandomMatrix(n, 0.2, 7));
    CreateVertexPanels();
    Application->ProcessMessages();
    for (auto _ : state) {
        RepaintGraph();
    }
    state.counters["lines"] = static_cast<double>(n) * (n - 1) / 2 * 0.2;
}
BENCHMARK(BM_PaintEdges)->Arg(1000)->Unit(benchmark::kMillisecond);

// The edges of a dense graph drawn afresh: 3,000 vertices with every pair joined is about 4.5
// million lines. The peak counts what a paint needs beyond the matrix and the squares, which are
// resident before it starts, from the first paint of the graph on (memory that a paint keeps for
// the next one shows there); it must not grow with the number of lines.
void BM_PaintDenseGraph(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Install(RandomMatrix(n, 1.0, 7));
    CreateVertexPanels();
    Application->ProcessMessages();
    std::uint64_t peak = 0;
    const auto measured_paint = [&] {
        ResetPeakMemory();
        const std::uint64_t resident = StatusBytes("VmRSS");
        RepaintGraph();
        const std::uint64_t high = StatusBytes("VmHWM");
        peak = std::max(peak, high > resident ? high - resident : 0);
    };
    measured_paint();
    for (auto _ : state) {
        state.PauseTiming();
        measured_paint();
        state.ResumeTiming();
        RepaintGraph();
    }
    state.counters["lines"] = static_cast<double>(n) * (n - 1) / 2;
    state.counters["peak_beyond_matrix_MB"] = static_cast<double>(peak) / 1e6;
}
BENCHMARK(BM_PaintDenseGraph)->Arg(3000)->Unit(benchmark::kMillisecond);

// One square recoloured and shown: its cost must not grow with the number of edges.
void BM_RecolourOneSquare(benchmark::State& state) {
    const int n = 1000;
    Install(RandomMatrix(n, static_cast<double>(state.range(0)) / 100.0, 7));
    CreateVertexPanels();
    RepaintGraph();
    Application->ProcessMessages();
    int i = 0;
    for (auto _ : state) {
        TPanel* square = VertexPanels[static_cast<std::size_t>(i++ % n)].get();
        square->SetColor(square->Color() == clRed ? clLime : clRed);
        Application->ProcessMessages();
    }
}
BENCHMARK(BM_RecolourOneSquare)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

// One edge toggled and the drawing following it: the cell changed, RedrawEdge, and the paint of
// what it asked for, squares included. Every second edit takes the one before back, so half the
// edits add a line and half remove one. Counting the lines, which the first edit after a full
// drawing does once, is measured by BM_CountLinesForEditing.
void BM_RedrawOneEdge(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double share = static_cast<double>(state.range(1)) / 100.0;
    Install(RandomMatrix(n, share, 7));
    CreateVertexPanels();
    RepaintGraph();
    Application->ProcessMessages();
    Form1->PaintBox1->CountLines();
    Application->ProcessMessages();
    std::mt19937 random(3);
    std::uniform_int_distribution<int> vertex(0, n - 1);
    int i = 0;
    int j = 1;
    long long edits = 0;
    for (auto _ : state) {
        if (edits++ % 2 == 0) {
            i = vertex(random);
            j = (i + 1 + vertex(random) % (n - 1)) % n;
        }
        int& cell = CurrentMatrix->cell(i, j);
        cell = cell != 0 ? 0 : 1;
        RedrawEdge(i, j);
        Application->ProcessMessages();
    }
    state.counters["counted"] = Form1->PaintBox1->CountsLines() ? 1 : 0;
}
BENCHMARK(BM_RedrawOneEdge)
    ->Args({1000, 20})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

// The edges drawn afresh with the count of the lines on each pixel, as the first edit after a
// full drawing does, against BM_PaintEdges' drawing without them.
void BM_CountLinesForEditing(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double share = static_cast<double>(state.range(1)) / 100.0;
    Install(RandomMatrix(n, share, 7));
    CreateVertexPanels();
    Application->ProcessMessages();
    for (auto _ : state)
        Form1->PaintBox1->CountLines();
}
BENCHMARK(BM_CountLinesForEditing)
    ->Args({1000, 20})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithWindows(argc, argv, nullptr);
}
