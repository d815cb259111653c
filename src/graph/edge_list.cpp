#include "edge_list.h"

#include <climits>
#include <new>

EDGE_LIST::EDGE_LIST(int n) {
    error = false;
    vertex_count = valid_vertex_count(n);
    edge_count = 0;
}

void EDGE_LIST::add_edge(EDGE e) {
    error = false;
    if (e.u < 0 || e.v < 0 || e.u >= vertex_count || e.v >= vertex_count) {
        error = true;
        return;
    }
    const std::uint64_t key = pair_key(e);
    if (stored_pairs.contains(key)) {
        return;
    }
    if (edge_count == INT_MAX) {
        throw std::bad_alloc();
    }
    // Both containers grow or neither does, so a failed allocation leaves the list as it was.
    const auto slot = stored_pairs.insert(key).first;
    try {
        edges.push_back(e);
    } catch (...) {
        stored_pairs.erase(slot);
        throw;
    }
    ++edge_count;
}

EDGE& EDGE_LIST::get_edge(int i) {
    error = false;
    if (i < 0 || i >= edge_count) {
        error = true;
        scratch_edge = EDGE(-1, -1);
        return scratch_edge;
    }
    return edges[static_cast<std::size_t>(i)];
}
