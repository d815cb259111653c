#include "graph_memory.h"

#include "edge_list.h"
#include "saturating.h"

#include <algorithm>
#include <vector>

namespace {

// The first table of 16 slots, there however few the edges.
constexpr std::uint64_t kPairSetFixedBytes = 16 * sizeof(std::uint64_t);

// A table that has doubled is at least a quarter full: a copy of it, made at its size, holds up to
// 4 slots per pair.
constexpr std::uint64_t kCopiedPairSetBytesPerEdge = 4 * sizeof(std::uint64_t);

std::uint64_t vertices(int n) {
    return n < 0 ? 0 : static_cast<std::uint64_t>(n);
}

} // namespace

std::uint64_t matrix_bytes(int n) {
    return saturating_multiply(saturating_multiply(vertices(n), vertices(n)), sizeof(int));
}

std::uint64_t graph_bytes_taking_edges(int n, std::uint64_t m) {
    // The incidence matrix makes room for all its columns at once: no slack.
    const std::uint64_t incidence = saturating_multiply(m, 2 * sizeof(int));
    // The lists are built in one go: every edge puts two ints into a grouped array and two into
    // the new lists, which are made beside the old (empty) ones with two offsets per vertex.
    const std::uint64_t lists =
        saturating_add(saturating_multiply(saturating_add(vertices(n), 1),
                                           2 * sizeof(std::vector<int>) + 2 * sizeof(std::size_t)),
                       saturating_multiply(m, 2 * 2 * sizeof(int)));
    return saturating_add(saturating_add(matrix_bytes(n), incidence), lists);
}

std::uint64_t graph_bytes(int n, std::uint64_t m) {
    // The GRAPH's copy of the edge list is made at its size, without a growing vector's slack.
    // Its pair set is never larger than a bit for every ordered pair of vertices, which it becomes
    // for a dense graph.
    const std::uint64_t pair_bits = saturating_multiply(vertices(n), vertices(n));
    const std::uint64_t bit_array = saturating_multiply(pair_bits / 64 + 1, sizeof(std::uint64_t));
    const std::uint64_t pair_set =
        std::min(saturating_multiply(m, kCopiedPairSetBytesPerEdge), bit_array);
    const std::uint64_t edge_list_copy = saturating_add(
        saturating_add(kPairSetFixedBytes, pair_set), saturating_multiply(m, sizeof(EDGE)));
    return saturating_add(graph_bytes_taking_edges(n, m), edge_list_copy);
}
