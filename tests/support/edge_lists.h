// Edge lists of the graphs that tests walk the search through, as pairs of vertex indexes from 0.
#pragma once

#include "connectivity_matrix.h"

#include <memory>

#include <random>
#include <utility>
#include <vector>

using EdgeList = std::vector<std::pair<int, int>>;

// Every vertex joined to every other.
inline EdgeList CompleteEdges(int n) {
    EdgeList edges;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            edges.emplace_back(i, j);
    return edges;
}

// Each pair of vertices joined with probability `p`, drawn from `seed`; with `loops`, each vertex
// to itself too.
inline EdgeList RandomEdges(int n, double p, unsigned seed, bool loops) {
    std::mt19937 random(seed);
    std::bernoulli_distribution joined(p);
    EdgeList edges;
    for (int i = 0; i < n; ++i)
        for (int j = loops ? i : i + 1; j < n; ++j)
            if (joined(random))
                edges.emplace_back(i, j);
    return edges;
}

// The matrix of a graph of n vertices with the edges `edges`.
inline std::unique_ptr<CONNECTIVITY_MATRIX> MatrixOfEdges(int n, const EdgeList& edges) {
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
    for (const auto& [u, v] : edges)
        matrix->cell(u, v) = 1;
    return matrix;
}

// The pairs i <= j that `matrix` joins, loops included, by i, then by j.
inline EdgeList JoinedPairs(CONNECTIVITY_MATRIX& matrix) {
    EdgeList pairs;
    const int n = matrix.get_vertex_count();
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            if (matrix.cell(i, j) != 0)
                pairs.emplace_back(i, j);
    return pairs;
}
