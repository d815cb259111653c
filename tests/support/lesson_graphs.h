// The graphs for lessons (graphs/ in the source tree), each as the matrix the window makes of its
// file. GC_LESSON_GRAPHS names the folder.
#pragma once

#include "connectivity_matrix.h"
#include "file_path.h"
#include "graph_file.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct LessonGraph {
    std::string name;
    std::unique_ptr<CONNECTIVITY_MATRIX> matrix;
};

// Every lesson graph, by the name of its file.
inline std::vector<LessonGraph> LessonGraphs() {
    std::vector<LessonGraph> graphs;
    for (const auto& entry : std::filesystem::directory_iterator(GC_LESSON_GRAPHS)) {
        const GraphFileContents contents = read_graph_file(utf8_from_path(entry.path()));
        auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(contents.vertex_count);
        for (const EDGE& e : contents.edges->stored())
            matrix->cell(e.u, e.v) = 1;
        graphs.push_back({utf8_from_path(entry.path().filename()), std::move(matrix)});
    }
    std::sort(graphs.begin(), graphs.end(),
              [](const LessonGraph& a, const LessonGraph& b) { return a.name < b.name; });
    return graphs;
}
