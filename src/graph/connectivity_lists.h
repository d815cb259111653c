#pragma once

#include "graph_base.h"

#include <cstddef>
#include <vector>

// The adjacency lists of an undirected graph: for every vertex the ascending list of its
// neighbours.
//
// Joining u and v puts v into list u and u into list v, so the lists are symmetric and a loop
// (u, u) puts u twice into list u. A pair already joined, in either order, is ignored. Each list is
// kept sorted by inserting at the place a binary search finds.
class CONNECTIVITY_LISTS : public _graph {
public:
    explicit CONNECTIVITY_LISTS(int n);

    // Copied whole; never moved, which would leave the counts on an object without its lists.
    CONNECTIVITY_LISTS(const CONNECTIVITY_LISTS&) = default;
    CONNECTIVITY_LISTS& operator=(const CONNECTIVITY_LISTS&) = default;

    // Joins u and v unless an end is out of range (refused) or they are already joined (ignored).
    // Lists that already count the largest int of edges have no room for one more: std::bad_alloc.
    void add_edge(int u, int v);

    // List i as it is held, 0 <= i < vertex_count, read-only: the neighbours of vertex i in
    // ascending order.
    const std::vector<int>& stored(int i) const { return lists[static_cast<std::size_t>(i)]; }

private:
    std::vector<std::vector<int>> lists;
};
