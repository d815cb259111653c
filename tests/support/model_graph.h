// A graph as a plain set of unordered pairs, and the edits by hand worked out on it: the reference
// that the edited representations and windows are held to.
#pragma once

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

struct ModelGraph {
    int n = 0;
    // The lower end first; (v, v) is the loop of v.
    std::set<std::pair<int, int>> edges;

    static std::pair<int, int> Pair(int u, int v) { return {std::min(u, v), std::max(u, v)}; }
    bool Joined(int u, int v) const { return edges.count(Pair(u, v)) == 1; }

    // The adjacency list of i as CONNECTIVITY_LISTS keeps it: ascending, i twice for its loop.
    std::vector<int> List(int i) const {
        std::vector<int> list;
        for (int j = 0; j < n; ++j)
            if (Joined(i, j))
                list.insert(list.end(), i == j ? 2 : 1, j);
        return list;
    }
};

// One edit: the edge u–v toggled, a vertex added as the last, or vertex u removed with those above
// it numbered one lower.
struct ModelEdit {
    enum Kind { Toggle, AddVertex, RemoveVertex } kind;
    int u = 0;
    int v = 0;
};

inline void Apply(ModelGraph& g, const ModelEdit& edit) {
    switch (edit.kind) {
    case ModelEdit::Toggle:
        if (!g.edges.erase(ModelGraph::Pair(edit.u, edit.v)))
            g.edges.insert(ModelGraph::Pair(edit.u, edit.v));
        break;
    case ModelEdit::AddVertex:
        ++g.n;
        break;
    case ModelEdit::RemoveVertex: {
        std::set<std::pair<int, int>> kept;
        const auto lower = [&](int x) { return x > edit.u ? x - 1 : x; };
        for (const auto& [a, b] : g.edges)
            if (a != edit.u && b != edit.u)
                kept.insert({lower(a), lower(b)});
        g.edges = std::move(kept);
        --g.n;
        break;
    }
    }
}

// The graph that the first `count` of `edits` make from `first`.
inline ModelGraph AfterEdits(ModelGraph g, const std::vector<ModelEdit>& edits, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k)
        Apply(g, edits[k]);
    return g;
}
