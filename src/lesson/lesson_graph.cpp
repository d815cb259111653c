/*
 * Converts between a lesson's edge list and the adjacency matrix, and counts components and search
 * steps from the edge list alone, without building a matrix.
 */
#include "lesson_graph.h"

#include "union_find.h"

#include <algorithm>
#include <cstddef>

void put_in_order(std::vector<std::pair<int, int>>& edges) {
    for (auto& [u, v] : edges)
        if (v < u)
            std::swap(u, v);
    std::sort(edges.begin(), edges.end());
    // std::unique drops only neighbouring repeats, so it must follow the flip and the sort: (2, 1)
    // and (1, 2) both become (1, 2) and leave one edge.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
}

int component_count(const LessonGraph& graph) {
    UnionFind sets(graph.vertex_count);
    for (const auto& [u, v] : graph.edges)
        sets.join(u, v);
    return sets.set_count();
}

long long search_step_count(const LessonGraph& graph) {
    return 2LL * graph.vertex_count + component_count(graph) + 1;
}

std::unique_ptr<CONNECTIVITY_MATRIX> matrix_of(const LessonGraph& graph) {
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(graph.vertex_count);
    for (const auto& [u, v] : graph.edges)
        matrix->cell(u, v) = 1;
    return matrix;
}

LessonGraph graph_of(CONNECTIVITY_MATRIX& matrix) {
    LessonGraph graph;
    graph.vertex_count = matrix.get_vertex_count();
    // Ascending rows, each read from the diagonal on, give the edges already as put_in_order would
    // leave them.
    for (int i = 0; i < graph.vertex_count; ++i)
        for (int j = i; j < graph.vertex_count; ++j)
            if (matrix.cell(i, j) != 0)
                graph.edges.emplace_back(i, j);
    return graph;
}
