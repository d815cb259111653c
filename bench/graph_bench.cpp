// Building the graph representations from 100,000 edges on 1,000 vertices, about a fifth of them
// repeats or reversals of earlier edges, as a large graph file gives them.
#include "edge_list.h"
#include "graph.h"
#include "peak_memory.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

namespace {

constexpr int kVertices = 1'000;
// Counts the edges offered, not those kept: repeats and edges that fail a range or duplicate check
// still use up one of the 100,000.
constexpr int kEdges = 100'000;

// Built on the first call and kept, so the edge list, the linear scan and the graph all get the
// same edges in the same order; the fixed seed repeats them in later runs.
const std::vector<EDGE>& input_edges() {
    static const std::vector<EDGE> edges = [] {
        std::mt19937 random(20240501);
        std::uniform_int_distribution<int> vertex(0, kVertices - 1);
        std::uniform_int_distribution<int> kind(0, 9);
        std::vector<EDGE> result;
        result.reserve(kEdges);
        while (result.size() < static_cast<std::size_t>(kEdges)) {
            const int k = kind(random);
            // Of the ten equally likely kinds, 0 copies an earlier edge, 1 copies it with its ends
            // swapped, and 2 to 9 draw a new one. The empty check matters: with no edges yet,
            // size() - 1 would wrap around to a huge index.
            if (k < 2 && !result.empty()) {
                // Made anew each time because the range of earlier edges grows with the result.
                std::uniform_int_distribution<std::size_t> earlier(0, result.size() - 1);
                const EDGE e = result[earlier(random)];
                result.push_back(k == 0 ? e : EDGE(e.v, e.u));
            } else {
                result.emplace_back(vertex(random), vertex(random));
            }
        }
        return result;
    }();
    return edges;
}

EDGE_LIST build_edge_list() {
    EDGE_LIST list(kVertices);
    for (const EDGE& e : input_edges()) {
        list.add_edge(e);
    }
    return list;
}

// The simple way, for comparison: the duplicate test compares a new edge with every stored one.
class LinearScanEdgeList {
public:
    explicit LinearScanEdgeList(int n) : vertex_count(n) {}

    void add_edge(EDGE e) {
        // With 1,000 vertices, 0 to 999 pass and 1,000 is dropped silently.
        if (e.u < 0 || e.v < 0 || e.u >= vertex_count || e.v >= vertex_count) {
            return;
        }
        // A new edge is compared with the whole list and a duplicate only up to its match, so
        // total work grows roughly with the square of the edges kept.
        for (const EDGE& stored : edges) {
            if (stored == e) {
                return;
            }
        }
        edges.push_back(e);
    }

    std::size_t size() const { return edges.size(); }

private:
    int vertex_count;
    std::vector<EDGE> edges;
};

void BM_EdgeList(benchmark::State& state) {
    int accepted = 0;
    for (auto _ : state) {
        EDGE_LIST list = build_edge_list();
        accepted = list.get_edge_count();
        benchmark::DoNotOptimize(list);
    }
    state.counters["edges"] = accepted;
}

void BM_LinearScanEdgeList(benchmark::State& state) {
    std::size_t accepted = 0;
    for (auto _ : state) {
        LinearScanEdgeList list(kVertices);
        for (const EDGE& e : input_edges()) {
            list.add_edge(e);
        }
        accepted = list.size();
        benchmark::DoNotOptimize(list);
    }
    // Checked after the timed loop: the comparison is fair only if both ways keep equally many
    // edges. Only the counts are compared.
    if (accepted != static_cast<std::size_t>(build_edge_list().get_edge_count())) {
        state.SkipWithError("the linear scan kept a different number of edges");
    }
    state.counters["edges"] = static_cast<double>(accepted);
}

void BM_Graph(benchmark::State& state) {
    // Built once outside the loop, so its time is not measured, though its memory stays resident
    // and counts in the peak.
    EDGE_LIST source = build_edge_list();
    ResetPeakResident();
    for (auto _ : state) {
        GRAPH graph(source);
        benchmark::DoNotOptimize(graph.get_matrix());
    }
    state.counters["edges"] = source.get_edge_count();
    state.counters["peak_MB"] = PeakResidentMB();
}

// What a large file costs after reading: the edge list and then the GRAPH built from it.
void BM_EdgeListAndGraph(benchmark::State& state) {
    ResetPeakResident();
    for (auto _ : state) {
        // The list is still alive while the graph is built, so the peak covers both together.
        EDGE_LIST source = build_edge_list();
        GRAPH graph(source);
        benchmark::DoNotOptimize(graph.get_matrix());
    }
    state.counters["peak_MB"] = PeakResidentMB();
}

} // namespace

BENCHMARK(BM_EdgeList)->Unit(benchmark::kMillisecond)->Repetitions(5);
// One pass per repetition, as the quadratic scan is slow.
BENCHMARK(BM_LinearScanEdgeList)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Graph)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_EdgeListAndGraph)->Unit(benchmark::kMillisecond)->Repetitions(5);

BENCHMARK_MAIN();
