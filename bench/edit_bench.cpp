// One edge toggled by hand, on the real windows offscreen: from the call to both windows painted
// again (the search started anew, the drawing, the matrix window's cells in sight, a screen
// reader's facts). The goal is under 20 ms at 1,000 vertices with 20 % of the pairs joined and at
// 20,000 vertices with 1 %, for a random graph; the same graphs from a file show what the edge list
// adds.
#include "Unit1Edit.h"
#include "windows_bench.h"

#include "edge_list.h"
#include "graph.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

namespace {

class AnsweringHost : public ModalHost {
public:
    int MessageBox(const std::string&, const std::string&, int) override { return IDOK; }
    void ShowException(const std::string&, const std::string&) override {}
    bool ExecuteOpenDialog(TOpenDialog&) override { return false; }
    bool ExecuteSaveDialog(TSaveDialog&) override { return false; }
};

AnsweringHost Host;

// The graph of RandomMatrix(n, share, seed), as a random graph or as a graph from a file.
void AdoptGraphOf(int n, double share, bool file) {
    std::unique_ptr<CONNECTIVITY_MATRIX> matrix = RandomMatrix(n, share, 1);
    if (!file) {
        AdoptMatrix(std::move(matrix));
        return;
    }
    EDGE_LIST edges(n);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (matrix->cell(i, j) != 0)
                edges.add_edge(EDGE(i, j));
    matrix.reset();
    AdoptGraph(std::make_unique<GRAPH>(edges));
}

void BM_ToggleEdge(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double share = static_cast<double>(state.range(1)) / 100;
    const bool file = state.range(2) != 0;
    AdoptGraphOf(n, share, file);
    Application->ProcessMessages();
    // The first edit after an adoption may prepare what later ones use (the drawing counts its
    // lines then): it is timed apart, untimed for the benchmark, and taken back.
    const auto first = std::chrono::steady_clock::now();
    ToggleEdgeByHand(0, n - 1);
    Application->ProcessMessages();
    state.counters["first_edit_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - first).count();
    ToggleEdgeByHand(0, n - 1);
    Application->ProcessMessages();
    // Pairs all over the matrix, each toggled twice in a row: joined, then parted as it was (or
    // the other way round), so the graph stays what it was.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> vertex(0, n - 1);
    int i = 0;
    int j = 0;
    bool second = true;
    for (auto _ : state) {
        if (second) {
            i = vertex(random);
            j = vertex(random);
        }
        second = !second;
        ToggleEdgeByHand(i, j);
        Application->ProcessMessages();
    }
}
BENCHMARK(BM_ToggleEdge)
    ->ArgNames({"N", "percent", "file"})
    ->Args({1000, 20, 0})
    ->Args({20000, 1, 0})
    ->Args({1000, 20, 1})
    ->Args({20000, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithWindows(argc, argv, &Host);
}
