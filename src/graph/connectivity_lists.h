#pragma once

#include "edge_list.h"
#include "graph_base.h"

#include <cstddef>
#include <span>
#include <vector>

// The adjacency lists of an undirected graph: for every vertex the ascending list of its
// neighbours.
//
// Joining u and v puts v into list u and u into list v, so the lists are symmetric and a loop
// (u, u) puts u twice into list u. A pair already joined, in either order, is ignored. Each list is
// kept sorted: add_edge inserts at the place a binary search finds, add_edges builds all lists
// afresh in one go.
class CONNECTIVITY_LISTS : public _graph {
public:
    explicit CONNECTIVITY_LISTS(int n);

    // Copied whole; never moved, which would leave the counts on an object without its lists.
    CONNECTIVITY_LISTS(const CONNECTIVITY_LISTS&) = default;
    CONNECTIVITY_LISTS& operator=(const CONNECTIVITY_LISTS&) = default;

    // Joins u and v unless an end is out of range (refused) or they are already joined (ignored).
    // Lists that already count the largest int of edges have no room for one more: std::bad_alloc.
    void add_edge(int u, int v);

    // Joins the ends of every edge in turn, with the same result as add_edge(e.u, e.v) for each of
    // them in order: out-of-range edges are refused (`error` is set if any was), pairs already
    // joined are ignored. Instead of inserting entry by entry, it builds every list afresh once:
    // a dense graph from a table of one bit per ordered pair (no larger than the entries), any
    // other by sorting all entries and removing the repeats once, in time in proportion to N plus
    // the entries. A failed allocation (std::bad_alloc) leaves the lists as they were; so do lists
    // that would count more than the largest int of edges.
    void add_edges(std::span<const EDGE> edges);

    // Parts u and v, joined or not; an end out of range is refused. Takes the entries out of the
    // two lists (both of a loop's), in time in proportion to their length; never fails.
    void remove_edge(int u, int v);

    // Exchanges everything with `other`.
    void swap(CONNECTIVITY_LISTS& other) noexcept;

    // List i as it is held, 0 <= i < vertex_count, read-only: the neighbours of vertex i in
    // ascending order.
    const std::vector<int>& stored(int i) const { return lists[static_cast<std::size_t>(i)]; }

private:
    // Clears `error`, or sets it when an end is outside the graph; true when both are inside.
    bool ends_in_range(int u, int v);

    // The lists after joining `edges` as well, made beside the present ones, which stay as they
    // are: from a table of one bit per ordered pair, `words_per_row` 64-bit words to a row, or by
    // sorting the entries and removing repeats.
    std::vector<std::vector<int>> lists_from_pairs(std::span<const EDGE> edges,
                                                   std::size_t words_per_row) const;
    std::vector<std::vector<int>> lists_from_entries(std::span<const EDGE> edges) const;

    std::vector<std::vector<int>> lists;
};
