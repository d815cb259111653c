// Loading a graph file through the real handler, offscreen: read the file, build the composite
// graph, adopt it (squares, matrix window) and paint its edges, with the peak memory.
#include "peak_memory.h"
#include "windows_bench.h"

#include "graph.h"
#include "graph_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Chooses the prepared file in every open dialog and lets any other box pass.
class ChooseFile : public ModalHost {
public:
    explicit ChooseFile(std::string path) : path_(std::move(path)) {}
    int MessageBox(const std::string& text, const std::string&, int) override {
        std::fprintf(stderr, "unexpected box: %s\n", text.c_str());
        return IDOK;
    }
    void ShowException(const std::string& message, const std::string&) override {
        std::fprintf(stderr, "unexpected exception: %s\n", message.c_str());
    }
    bool ExecuteOpenDialog(TOpenDialog& dialog) override {
        dialog.FileName = path_;
        return true;
    }
    bool ExecuteSaveDialog(TSaveDialog&) override { return false; }

private:
    std::string path_;
};

// A graph file of n vertices and `pairs` pairs drawn with a fixed seed. With `repeats`, about a
// fifth of the pairs are repeats or reversals of earlier ones, as a hand-made file may have them.
std::string WriteGraphFile(int n, int pairs, unsigned seed, bool repeats) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("graph-components-bench-" + std::to_string(n) + ".txt"))
                                 .string();
    std::ofstream out(path);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> vertex(1, n);
    std::vector<std::pair<int, int>> drawn;
    out << n << '\n';
    for (int k = 0; k < pairs; ++k) {
        if (repeats && !drawn.empty() && random() % 5 == 0) {
            const auto [a, b] = drawn[random() % drawn.size()];
            if (random() % 2 == 0)
                out << a << ' ' << b << '\n';
            else
                out << b << ' ' << a << '\n';
            continue;
        }
        const int a = vertex(random);
        const int b = vertex(random);
        drawn.emplace_back(a, b);
        out << a << ' ' << b << '\n';
    }
    return path;
}

// 100,000 pairs on 1,000 vertices with repeats; 100,000 on 20,000 and 300,000 on 30,000 vertices
// at random, a sparse graph of the size a random graph can have.
const std::string& GraphFile(int n) {
    static const std::string small = WriteGraphFile(1'000, 100'000, 11, true);
    static const std::string large = WriteGraphFile(20'000, 100'000, 12, false);
    static const std::string larger = WriteGraphFile(30'000, 300'000, 13, false);
    return n == 1'000 ? small : n == 20'000 ? large : larger;
}

void BM_ReadFileOnly(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(read_graph_file(GraphFile(1'000)));
}
BENCHMARK(BM_ReadFileOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the press of "Загрузить граф из файла..." to the painted windows, starting each time from
// a small random graph; the peak is the process's, windows included.
void BM_LoadAdoptAndPaint(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ChooseFile host(GraphFile(n));
    Application->SetModalHost(&host);
    double peak_mb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AdoptMatrix(RandomMatrix(8, 0.2, 1));
        Application->ProcessMessages();
        ResetPeakResident();
        state.ResumeTiming();
        Form1->Button2->Click();
        Application->ProcessMessages();
        peak_mb = std::max(peak_mb, PeakResidentMB());
    }
    Application->SetModalHost(nullptr);
    state.counters["edges"] = CurrentGraph ? CurrentGraph->get_edge_count() : 0;
    state.counters["peak_MB"] = peak_mb;
}
BENCHMARK(BM_LoadAdoptAndPaint)->Arg(1'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadAdoptAndPaint)
    ->Arg(20'000)
    ->Arg(30'000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const int result = RunBenchmarksWithWindows(argc, argv, nullptr);
    for (const int n : {1'000, 20'000, 30'000})
        std::remove(GraphFile(n).c_str());
    return result;
}
