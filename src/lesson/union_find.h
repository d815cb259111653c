#pragma once

// Disjoint sets of vertices, joined edge by edge: the components of a graph and the first edge that
// closes a cycle, in time all but linear in the edges.

#include <cstddef>
#include <numeric>
#include <vector>

class UnionFind {
public:
    explicit UnionFind(int n)
        : parent_(static_cast<std::size_t>(n < 0 ? 0 : n)), sets_(n < 0 ? 0 : n) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }

    int find(int x) {
        // Path halving: every other vertex on the way points to its grandparent.
        while (parent_[static_cast<std::size_t>(x)] != x) {
            int& up = parent_[static_cast<std::size_t>(x)];
            up = parent_[static_cast<std::size_t>(up)];
            x = up;
        }
        return x;
    }

    // Joins the sets of u and v; false when they were one set already.
    bool join(int u, int v) {
        u = find(u);
        v = find(v);
        if (u == v)
            return false;
        parent_[static_cast<std::size_t>(v)] = u;
        --sets_;
        return true;
    }

    int set_count() const { return sets_; }

private:
    std::vector<int> parent_;
    int sets_;
};
