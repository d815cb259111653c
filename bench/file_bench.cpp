// Loading a graph file through the real handler, offscreen: read the file, build the composite
// graph, adopt it (squares, matrix window) and paint its edges.
#include "windows_bench.h"

#include "graph.h"
#include "graph_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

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

private:
    std::string path_;
};

// 100,000 pairs on 1,000 vertices, about a fifth of them repeats or reversals of earlier ones.
std::string WriteGraphFile() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "graph-components-bench.txt").string();
    std::ofstream out(path);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> vertex(1, 1000);
    std::vector<std::pair<int, int>> pairs;
    out << 1000 << '\n';
    for (int k = 0; k < 100000; ++k) {
        if (!pairs.empty() && random() % 5 == 0) {
            const auto [a, b] = pairs[random() % pairs.size()];
            if (random() % 2 == 0)
                out << a << ' ' << b << '\n';
            else
                out << b << ' ' << a << '\n';
            continue;
        }
        const int a = vertex(random);
        const int b = vertex(random);
        pairs.emplace_back(a, b);
        out << a << ' ' << b << '\n';
    }
    return path;
}

const std::string& GraphFile() {
    static const std::string path = WriteGraphFile();
    return path;
}

void BM_ReadFileOnly(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(read_graph_file(GraphFile()));
}
BENCHMARK(BM_ReadFileOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadAdoptAndPaint(benchmark::State& state) {
    ChooseFile host(GraphFile());
    Application->SetModalHost(&host);
    for (auto _ : state) {
        Form1->Button2->Click();
        Application->ProcessMessages();
    }
    Application->SetModalHost(nullptr);
    state.counters["edges"] = CurrentGraph ? CurrentGraph->get_edge_count() : 0;
}
BENCHMARK(BM_LoadAdoptAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const int result = RunBenchmarksWithWindows(argc, argv, nullptr);
    std::remove(GraphFile().c_str());
    return result;
}
