#pragma once

// The common base of every graph representation: the two counts and the error flag.
//
// Every operation of a representation clears `error` first and sets it when it refuses its
// arguments (an index outside the graph). Refusals never throw; they change nothing and hand back a
// harmless result.
struct _graph {
    int vertex_count;
    int edge_count;
    bool error;

    int get_vertex_count() {
        error = false;
        return vertex_count;
    }

    int get_edge_count() {
        error = false;
        return edge_count;
    }
};

// A vertex count below 0 describes no graph; the representations build the empty graph for it
// instead of sizing storage from it.
inline int valid_vertex_count(int n) {
    return n < 0 ? 0 : n;
}

// What the tests of the graph classes read of how the classes hold a graph: declared a friend of
// each class, defined by the tests alone.
struct GRAPH_STORAGE;

// The most vertices a graph of the program may have: the random source's spin edit, editing by
// hand and the trace command all stop there.
constexpr int MaxVertices = 99999;
