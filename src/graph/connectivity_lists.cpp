#include "connectivity_lists.h"

#include <algorithm>
#include <climits>
#include <new>

CONNECTIVITY_LISTS::CONNECTIVITY_LISTS(int n) {
    error = false;
    vertex_count = valid_vertex_count(n);
    edge_count = 0;
    lists.resize(static_cast<std::size_t>(vertex_count));
}

void CONNECTIVITY_LISTS::add_edge(int u, int v) {
    error = false;
    if (u < 0 || v < 0 || u >= vertex_count || v >= vertex_count) {
        error = true;
        return;
    }
    std::vector<int>& from = lists[static_cast<std::size_t>(u)];
    const auto place_in_from = std::lower_bound(from.begin(), from.end(), v);
    if (place_in_from != from.end() && *place_in_from == v) {
        return;
    }
    if (edge_count == INT_MAX) {
        throw std::bad_alloc();
    }
    const auto inserted = from.insert(place_in_from, v);
    // For a loop `to` is `from` itself, which now holds u once and receives it a second time.
    std::vector<int>& to = lists[static_cast<std::size_t>(v)];
    try {
        to.insert(std::lower_bound(to.begin(), to.end(), u), u);
    } catch (...) {
        // Keep the lists symmetric: take back the half that went in.
        from.erase(inserted);
        throw;
    }
    ++edge_count;
}
