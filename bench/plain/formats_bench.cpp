// Loading a 20,000-vertex graph from a file in ours, GraphML and DOT: the named formats may take
// at most twice the time of ours. Measured twice: reading the file alone, and reading it and
// building the composite graph from its edges, as loading a file into the window does before the
// graph is shown. The GraphML and DOT files are the writers' own, without names and with them; the
// graph is the sparse one of the window's file benchmark (100,000 pairs drawn at random, so about
// as many edges).
#include "graph.h"
#include "graph_formats.h"
#include "graph_writers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Vertices = 20'000;
constexpr int Pairs = 100'000;

struct Files {
    std::string ours, graphml, dot, named_graphml, named_dot;
};

std::string temporary(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("graph-components-bench-" + name)).string();
}

const Files& files() {
    static const Files made = [] {
        std::mt19937 random(12);
        std::uniform_int_distribution<int> vertex(0, Vertices - 1);
        std::vector<std::pair<int, int>> edges;
        for (int k = 0; k < Pairs; ++k) {
            const int a = vertex(random);
            const int b = vertex(random);
            edges.emplace_back(std::min(a, b), std::max(a, b));
        }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

        Files f{temporary("formats.txt"), temporary("formats.graphml"), temporary("formats.dot"),
                temporary("formats-named.graphml"), temporary("formats-named.dot")};
        std::ofstream ours(f.ours, std::ios::binary);
        ours << Vertices << '\n';
        for (const auto& [a, b] : edges)
            ours << a + 1 << ' ' << b + 1 << '\n';

        std::vector<std::string> names;
        for (int v = 0; v < Vertices; ++v)
            names.push_back("Пункт " + std::to_string(v + 1));
        const std::vector<std::string> none;
        const auto walk = [&edges](const EdgeVisitor& visit) {
            for (const auto& [a, b] : edges)
                visit(a, b);
        };
        const auto write = [&](GraphFormat format, const std::string& path,
                               const std::vector<std::string>& with) {
            const std::string problem =
                write_graph_file_as(format, path, GraphToWrite{Vertices, with, walk});
            if (!problem.empty())
                std::fprintf(stderr, "%s\n", problem.c_str());
        };
        write(GraphFormat::GraphMl, f.graphml, none);
        write(GraphFormat::Dot, f.dot, none);
        write(GraphFormat::GraphMl, f.named_graphml, names);
        write(GraphFormat::Dot, f.named_dot, names);
        return f;
    }();
    return made;
}

void Load(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        const GraphRead read = read_graph_file_any(path);
        if (!read.ok() || read.vertex_count != Vertices)
            state.SkipWithError(read.problem.message.c_str());
        benchmark::DoNotOptimize(read.edges->get_edge_count());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void Build(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        GraphRead read = read_graph_file_any(path);
        if (!read.ok() || read.vertex_count != Vertices)
            state.SkipWithError(read.problem.message.c_str());
        GRAPH graph(std::move(*read.edges));
        benchmark::DoNotOptimize(graph.get_edge_count());
    }
}

void BM_LoadOurs(benchmark::State& state) {
    Load(state, files().ours);
}
void BM_LoadGraphMl(benchmark::State& state) {
    Load(state, files().graphml);
}
void BM_LoadDot(benchmark::State& state) {
    Load(state, files().dot);
}
void BM_LoadGraphMlWithNames(benchmark::State& state) {
    Load(state, files().named_graphml);
}
void BM_LoadDotWithNames(benchmark::State& state) {
    Load(state, files().named_dot);
}

void BM_BuildOurs(benchmark::State& state) {
    Build(state, files().ours);
}
void BM_BuildGraphMl(benchmark::State& state) {
    Build(state, files().graphml);
}
void BM_BuildDot(benchmark::State& state) {
    Build(state, files().dot);
}

BENCHMARK(BM_LoadOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGraphMl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGraphMlWithNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDotWithNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildGraphMl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDot)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
