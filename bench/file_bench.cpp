// Loading a graph file through the real handler, offscreen: read the file, build the composite
// graph, adopt it (squares, matrix window) and paint its edges, with the peak memory.
#include "peak_memory.h"
#include "windows_bench.h"

#include "graph.h"
#include "graph_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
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

// The complete graph of n vertices, every pair once in shuffled order, each pair's ends in random
// order: the densest file a graph of n vertices has without repeats.
std::string WriteCompleteGraphFile(int n, unsigned seed) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("graph-components-bench-complete-" + std::to_string(n) + ".txt"))
                                 .string();
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(static_cast<std::size_t>(n) * (n - 1) / 2);
    std::mt19937 random(seed);
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            pairs.push_back(random() % 2 == 0 ? std::pair(a, b) : std::pair(b, a));
    std::shuffle(pairs.begin(), pairs.end(), random);
    std::ofstream out(path);
    out << n << '\n';
    for (const auto& [a, b] : pairs)
        out << a << ' ' << b << '\n';
    return path;
}

// One pair, once or `times` times over.
std::string WriteRepeatedPairFile(long long times) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("graph-components-bench-repeated-" + std::to_string(times) + ".txt"))
                                 .string();
    std::ofstream out(path);
    out << "2\n";
    const std::string block = [] {
        std::string lines;
        for (int k = 0; k < 4096; ++k)
            lines += "1 2\n";
        return lines;
    }();
    long long left = times;
    for (; left >= 4096; left -= 4096)
        out << block;
    for (; left > 0; --left)
        out << "1 2\n";
    return path;
}

const std::string& CompleteGraphFile() {
    static const std::string path = WriteCompleteGraphFile(3'000, 14);
    return path;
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

// A dense file against a random graph of the same size and density, from the press to the
// painted windows, in one run: the complete graph of 3,000 vertices read from a shuffled file, and
// "Создать случайный граф" with 3,000 vertices at 100 %. Each repetition measures both, one
// after the other, and reports their ratio.
void BM_CompleteFileVsRandomGraph(benchmark::State& state) {
    ChooseFile host(CompleteGraphFile());
    Application->SetModalHost(&host);
    using Clock = std::chrono::steady_clock;
    double file_s = 0;
    double random_s = 0;
    double peak_mb = 0;
    for (auto _ : state) {
        AdoptMatrix(RandomMatrix(8, 0.2, 1));
        Application->ProcessMessages();
        ResetPeakResident();
        const auto t0 = Clock::now();
        Form1->Button2->Click();
        Application->ProcessMessages();
        const auto t1 = Clock::now();
        peak_mb = std::max(peak_mb, PeakResidentMB());
        AdoptMatrix(RandomMatrix(8, 0.2, 1));
        Application->ProcessMessages();
        Form1->CSpinEdit4->SetValue(3'000);
        Form1->CSpinEdit1->SetValue(100);
        const auto t2 = Clock::now();
        Form1->Button1->Click();
        Application->ProcessMessages();
        const auto t3 = Clock::now();
        file_s += std::chrono::duration<double>(t1 - t0).count();
        random_s += std::chrono::duration<double>(t3 - t2).count();
    }
    Application->SetModalHost(nullptr);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["file_ms"] = file_s / iterations * 1e3;
    state.counters["random_ms"] = random_s / iterations * 1e3;
    state.counters["file_over_random"] = file_s / random_s;
    state.counters["file_peak_MB"] = peak_mb;
}
BENCHMARK(BM_CompleteFileVsRandomGraph)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The complete file's way from the press to the painted windows, phase by phase, each timed on
// its own (CPU time of this thread, as the wall clock of a shared machine says little): reading
// and parsing with the pairs' table; then, from what was read, each representation that the
// composite graph builds, alone; the composite graph itself, whole, as the file button builds it;
// its adoption, and the paint of the windows.
void BM_CompleteFilePhases(benchmark::State& state) {
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    std::vector<std::pair<const char*, double>> phases = {
        {"read_ms", 0},  {"lists_ms", 0}, {"incidence_ms", 0}, {"matrix_ms", 0},
        {"graph_ms", 0}, {"adopt_ms", 0}, {"paint_ms", 0},
    };
    const std::string& path = CompleteGraphFile();
    for (auto _ : state) {
        AdoptMatrix(RandomMatrix(8, 0.2, 1));
        Application->ProcessMessages();
        double t = now();
        const auto lap = [&](std::size_t phase) {
            const double then = now();
            phases[phase].second += then - t;
            t = then;
        };
        GraphFileContents contents = read_graph_file(path);
        lap(0);
        const int n = contents.vertex_count;
        const std::span<const EDGE> edges = contents.edges->stored();
        {
            CONNECTIVITY_LISTS lists(n);
            lists.add_edges(edges);
            lap(1);
            INCIDENCE_MATRIX incidence(n);
            incidence.reserve_edges(static_cast<int>(edges.size()));
            for (const EDGE& e : edges)
                incidence.add_edge(e.u, e.v);
            lap(2);
            CONNECTIVITY_MATRIX matrix(n);
            for (int i = 0; i < n; ++i)
                for (const int j : lists.stored(i))
                    if (j >= i)
                        matrix.cell(i, j) = 1;
            benchmark::DoNotOptimize(&matrix);
            lap(3);
        }
        t = now();
        auto graph = std::make_unique<GRAPH>(std::move(*contents.edges));
        lap(4);
        AdoptGraph(std::move(graph));
        lap(5);
        Application->ProcessMessages();
        lap(6);
    }
    const auto iterations = static_cast<double>(state.iterations());
    for (const auto& [name, seconds] : phases)
        state.counters[name] = seconds / iterations * 1e3;
}
BENCHMARK(BM_CompleteFilePhases)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Reading a file of one pair repeated 20 million times against reading the pair once: the peak
// resident memory above what was resident before, for each.
void BM_RepeatedPairMemory(benchmark::State& state) {
    const std::string once = WriteRepeatedPairFile(1);
    const std::string repeated = WriteRepeatedPairFile(20'000'000);
    const auto peak_above_now = [](const std::string& path) {
        ResetPeakResident();
        const double before = PeakResidentMB();
        bool ok = read_graph_file(path).ok();
        benchmark::DoNotOptimize(ok);
        return PeakResidentMB() - before;
    };
    double once_mb = 0;
    double repeated_mb = 0;
    for (auto _ : state) {
        once_mb = std::max(once_mb, peak_above_now(once));
        repeated_mb = std::max(repeated_mb, peak_above_now(repeated));
    }
    std::remove(once.c_str());
    std::remove(repeated.c_str());
    state.counters["once_MB"] = once_mb;
    state.counters["repeated_MB"] = repeated_mb;
    state.counters["repeated_minus_once_MB"] = repeated_mb - once_mb;
}
BENCHMARK(BM_RepeatedPairMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const int result = RunBenchmarksWithWindows(argc, argv, nullptr);
    for (const int n : {1'000, 20'000, 30'000})
        std::remove(GraphFile(n).c_str());
    std::remove(CompleteGraphFile().c_str());
    return result;
}
