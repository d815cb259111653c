#include "connectivity_lists.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <new>
#include <utility>

CONNECTIVITY_LISTS::CONNECTIVITY_LISTS(int n) {
    error = false;
    vertex_count = valid_vertex_count(n);
    edge_count = 0;
    lists.resize(static_cast<std::size_t>(vertex_count));
}

bool CONNECTIVITY_LISTS::ends_in_range(int u, int v) {
    error = u < 0 || v < 0 || u >= vertex_count || v >= vertex_count;
    return !error;
}

void CONNECTIVITY_LISTS::add_edge(int u, int v) {
    if (!ends_in_range(u, v)) {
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

void CONNECTIVITY_LISTS::remove_edge(int u, int v) {
    if (!ends_in_range(u, v)) {
        return;
    }
    std::vector<int>& from = lists[static_cast<std::size_t>(u)];
    const auto place_in_from = std::lower_bound(from.begin(), from.end(), v);
    if (place_in_from == from.end() || *place_in_from != v) {
        return;
    }
    // A loop's two entries lie side by side in its own list.
    from.erase(place_in_from, place_in_from + (u == v ? 2 : 1));
    if (u != v) {
        std::vector<int>& to = lists[static_cast<std::size_t>(v)];
        to.erase(std::lower_bound(to.begin(), to.end(), u));
    }
    --edge_count;
}

void CONNECTIVITY_LISTS::swap(CONNECTIVITY_LISTS& other) noexcept {
    std::swap(vertex_count, other.vertex_count);
    std::swap(edge_count, other.edge_count);
    std::swap(error, other.error);
    lists.swap(other.lists);
}

void CONNECTIVITY_LISTS::add_edges(std::span<const EDGE> edges) {
    error = false;
    const std::size_t n = lists.size();
    const auto in_range = [this](const EDGE& e) {
        return e.u >= 0 && e.v >= 0 && e.u < vertex_count && e.v < vertex_count;
    };

    // Every entry the lists will hold before repeats are removed. The entries already held come
    // along, so that joining again what is already joined shows up as a repeat like any other.
    std::size_t entries = 0;
    for (const std::vector<int>& list : lists) {
        entries += list.size();
    }
    for (const EDGE& e : edges) {
        if (in_range(e)) {
            entries += 2;
        } else {
            error = true;
        }
    }

    // A dense graph's pairs are marked in a table of one bit for every ordered pair, which is no
    // larger than the entries it stands for; each list is then read off its row in ascending order.
    // Sparser graphs sort their entries instead.
    const std::size_t words_per_row = (n + 63) / 64;
    std::vector<std::vector<int>> sorted =
        n * words_per_row * sizeof(std::uint64_t) <= entries * sizeof(int)
            ? lists_from_pairs(edges, words_per_row)
            : lists_from_entries(edges);

    std::size_t kept = 0;
    for (const std::vector<int>& list : sorted) {
        kept += list.size();
    }
    if (kept / 2 > static_cast<std::size_t>(INT_MAX)) {
        throw std::bad_alloc();
    }
    lists.swap(sorted);
    edge_count = static_cast<int>(kept / 2);
}

std::vector<std::vector<int>>
CONNECTIVITY_LISTS::lists_from_pairs(std::span<const EDGE> edges, std::size_t words_per_row) const {
    const std::size_t n = lists.size();
    std::vector<std::uint64_t> joined(n * words_per_row, 0);
    const auto join = [&](std::size_t i, std::size_t j) {
        joined[i * words_per_row + j / 64] |= std::uint64_t{1} << (j % 64);
    };
    for (std::size_t i = 0; i < n; ++i) {
        for (const int j : lists[i]) {
            join(i, static_cast<std::size_t>(j));
        }
    }
    for (const EDGE& e : edges) {
        if (e.u >= 0 && e.v >= 0 && e.u < vertex_count && e.v < vertex_count) {
            join(static_cast<std::size_t>(e.u), static_cast<std::size_t>(e.v));
            join(static_cast<std::size_t>(e.v), static_cast<std::size_t>(e.u));
        }
    }

    // Row i holds the neighbours of i, each once; a loop's i goes into the list twice.
    std::vector<std::vector<int>> sorted(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t* row = joined.data() + i * words_per_row;
        const bool loop = (row[i / 64] >> (i % 64) & 1) != 0;
        std::size_t size = loop ? 1 : 0;
        for (std::size_t w = 0; w < words_per_row; ++w) {
            size += static_cast<std::size_t>(std::popcount(row[w]));
        }
        std::vector<int>& list = sorted[i];
        list.resize(size);
        int* out = list.data();
        for (std::size_t w = 0; w < words_per_row; ++w) {
            for (std::uint64_t bits = row[w]; bits != 0; bits &= bits - 1) {
                const auto j =
                    static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
                *out++ = j;
                if (static_cast<std::size_t>(j) == i) {
                    *out++ = j;
                }
            }
        }
    }
    return sorted;
}

std::vector<std::vector<int>>
CONNECTIVITY_LISTS::lists_from_entries(std::span<const EDGE> edges) const {
    const std::size_t n = lists.size();
    const auto in_range = [this](const EDGE& e) {
        return e.u >= 0 && e.v >= 0 && e.u < vertex_count && e.v < vertex_count;
    };

    // The entries grouped by the list they go to: group i begins at start[i].
    std::vector<std::size_t> start(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        start[i + 1] = lists[i].size();
    }
    for (const EDGE& e : edges) {
        if (in_range(e)) {
            ++start[static_cast<std::size_t>(e.u) + 1];
            ++start[static_cast<std::size_t>(e.v) + 1];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        start[i + 1] += start[i];
    }
    std::vector<int> grouped(start[n]);
    {
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < n; ++i) {
            for (const int j : lists[i]) {
                grouped[next[i]++] = j;
            }
        }
        for (const EDGE& e : edges) {
            if (in_range(e)) {
                grouped[next[static_cast<std::size_t>(e.u)]++] = e.v;
                grouped[next[static_cast<std::size_t>(e.v)]++] = e.u;
            }
        }
    }

    // Sorted by handing each entry back: for i in ascending order, every j in group i puts i into
    // list j. The entries are symmetric (j is in group i as often as i is in group j), so list j
    // receives exactly the entries of group j, and in ascending order.
    std::vector<std::vector<int>> sorted(n);
    for (std::size_t j = 0; j < n; ++j) {
        sorted[j].reserve(start[j + 1] - start[j]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = start[i]; k < start[i + 1]; ++k) {
            sorted[static_cast<std::size_t>(grouped[k])].push_back(static_cast<int>(i));
        }
    }

    // Repeats removed: each neighbour once, except a vertex's own index, which a loop put in
    // twice and which stays twice.
    for (std::size_t j = 0; j < n; ++j) {
        std::vector<int>& list = sorted[j];
        const int own = static_cast<int>(j);
        std::size_t kept = 0;
        for (const int value : list) {
            const bool repeat = kept > 0 && list[kept - 1] == value;
            const bool second_loop_entry = value == own && (kept < 2 || list[kept - 2] != own);
            if (!repeat || second_loop_entry) {
                list[kept++] = value;
            }
        }
        list.resize(kept);
    }
    // Lists that lost repeats give back what they no longer need. shrink_to_fit may keep it when it
    // cannot move a list: that costs memory, never a list.
    for (std::vector<int>& list : sorted) {
        if (list.capacity() > list.size()) {
            list.shrink_to_fit();
        }
    }
    return sorted;
}
