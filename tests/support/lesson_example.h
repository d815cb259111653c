#pragma once

// The small graph the lesson tests share: the path 1–2–3 and vertex 4 alone. Its depth-first
// search has 1 2 3 on the stack after three steps and takes 11 steps in all; it has two
// components.

#include "lesson_graph.h"

inline LessonGraph PathAndOne() {
    LessonGraph graph;
    graph.vertex_count = 4;
    graph.edges = {{0, 1}, {1, 2}};
    return graph;
}
