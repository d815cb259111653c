#pragma once

// The conditions of a construction task: what the graph a pupil builds must be, stated in Russian,
// and the check that says of each, in a sentence, whether it holds («Компонент: 2, а нужно 3.»).
//
// How loops count, here and in every sentence:
// - a loop is an edge: it counts among the edges;
// - a loop is a cycle (of one edge): a graph with a loop has a cycle and is neither a tree nor a
//   forest;
// - a vertex with a loop is not isolated, even when the loop is its only edge: an isolated vertex
//   has no edge at all.
//
// A check reads the graph's matrix once over its upper triangle and, for the conditions on the
// search, runs the search once for each method they name: time linear in the matrix's N * N
// cells, the search itself being so.

#include "connectivity_matrix.h"

#include <string>
#include <vector>

// The search a task is about.
enum class LessonMethod { DepthFirst, BreadthFirst };

// «Поиск в глубину», «Поиск в ширину»: the search as a sentence begins with it.
const char* method_title(LessonMethod method);

enum class ConditionKind {
    Vertices,       // the graph has `count` vertices
    Components,     // ... `count` connected components
    Edges,          // ... `count` edges, its loops among them
    Loop,           // it has a loop (`present`), or has none
    Cycle,          // it has a cycle, a loop being one, or has none
    Isolated,       // it has a vertex without any edge, or has none
    Tree,           // it is a tree: at least one vertex, connected, no cycle; or it is not
    Forest,         // it is a forest: no cycle; or it is not
    VisitsBefore,   // the search of `method` visits vertex `a` before vertex `b`
    FirstComponent, // the first component the search of `method` completes has `count` vertices
};

struct Condition {
    ConditionKind kind = ConditionKind::Vertices;
    // The number wanted: of vertices, components, edges, or the first component's vertices.
    long long count = 0;
    // For Loop, Cycle, Isolated, Tree and Forest: whether the graph must be so or must not.
    bool present = true;
    // For VisitsBefore: the two vertices, 0-based.
    int a = 0;
    int b = 0;
    // For VisitsBefore and FirstComponent.
    LessonMethod method = LessonMethod::DepthFirst;

    bool operator==(const Condition&) const = default;
};

// Whether the condition is about the search, and so names a method.
bool about_search(ConditionKind kind);

// The condition as a task states it: «Компонент связности: 3.»
std::string condition_statement(const Condition& condition);

struct ConditionCheck {
    bool holds = false;
    // Whether it holds, and what the graph has instead when it does not.
    std::string sentence;
};

// Checks each condition on the graph of `matrix`, in their order.
std::vector<ConditionCheck> check_conditions(const std::vector<Condition>& conditions,
                                             CONNECTIVITY_MATRIX& matrix);

// The order in which the search of `method` takes the vertices on `matrix`: the vertices as they
// are visited (put on the stack or into the queue), and the vertex counts of the components in the
// order they are completed. Computed by running the program's search itself; empty for a method
// the program cannot run.
struct VisitOrder {
    std::vector<int> visited;
    std::vector<int> component_sizes;
};
VisitOrder visit_order(CONNECTIVITY_MATRIX& matrix, LessonMethod method);
