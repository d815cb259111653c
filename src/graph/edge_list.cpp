/*
 * Keeps edges in a vector and their ordered pairs in a set beside it, which must change together:
 * each stored edge has exactly one key. Additions test the set, make room in it, append the edge
 * and only then insert the key. The set starts as a hash table that doubles as it fills and turns
 * into a bit array once that is no larger; its lookups and updates branch on which form is in use.
 */
#include "edge_list.h"

#include <bit>
#include <climits>
#include <limits>
#include <new>
#include <utility>

namespace {

// No key is ever all ones: both halves of a key are vertex indexes, which are below 2^31.
constexpr std::uint64_t kFree = std::numeric_limits<std::uint64_t>::max();

// The first table, and the multiplier of Fibonacci hashing (2^64 divided by the golden ratio).
constexpr std::size_t kFirstSlots = 16;
constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;

} // namespace

std::size_t EDGE_LIST::PairSet::home(std::uint64_t key) const {
    // The top bits of the product pick the slot: 16 slots give shift 60, leaving four bits, 0 to
    // 15.
    return static_cast<std::size_t>((key * kSpread) >> shift);
}

bool EDGE_LIST::PairSet::contains(std::uint64_t key) const {
    if (bits) {
        const std::uint64_t b = bit(key);
        return (slots[static_cast<std::size_t>(b / 64)] >> (b % 64) & 1) != 0;
    }
    // Before the first make_room there is no table and shift is still 64, a shift home() must not
    // perform on a 64-bit value.
    if (slots.empty()) {
        return false;
    }
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = home(key);; i = (i + 1) & mask) {
        if (slots[i] == key) {
            return true;
        }
        if (slots[i] == kFree) {
            return false;
        }
    }
}

void EDGE_LIST::PairSet::make_room() {
    // At most half the slots fill, so every probe meets a free one and ends: 16 slots take 8 keys,
    // and the ninth doubles the table.
    if (bits || (count + 1) * 2 <= slots.size()) {
        return;
    }
    const std::size_t size = slots.empty() ? kFirstSlots : slots.size() * 2;
    if (size > slots.max_size()) {
        throw std::bad_alloc();
    }
    // Below 2^31 vertices the count of ordered pairs stays below 2^62.
    const std::uint64_t words = (vertices * vertices + 63) / 64;
    // With 40 vertices the 1600 pairs need 25 words: more than the first 16 slots, but within the
    // 32 of the next size, so the ninth key brings the bit array. Up to 32 vertices it is used
    // from the first key.
    if (words <= size) {
        PairSet dense(static_cast<int>(vertices));
        dense.bits = true;
        dense.slots.assign(static_cast<std::size_t>(words), 0);
        for (const std::uint64_t key : slots) {
            if (key != kFree) {
                dense.insert(key);
            }
        }
        *this = std::move(dense);
        return;
    }
    // Built aside because a new size changes every key's home; insert() also counts the keys
    // afresh.
    PairSet larger(static_cast<int>(vertices));
    larger.slots.assign(size, kFree);
    larger.shift = 64 - std::countr_zero(size);
    for (const std::uint64_t key : slots) {
        if (key != kFree) {
            larger.insert(key);
        }
    }
    *this = std::move(larger);
}

void EDGE_LIST::PairSet::insert(std::uint64_t key) noexcept {
    ++count;
    if (bits) {
        const std::uint64_t b = bit(key);
        slots[static_cast<std::size_t>(b / 64)] |= std::uint64_t{1} << (b % 64);
        return;
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t i = home(key);
    while (slots[i] != kFree) {
        i = (i + 1) & mask;
    }
    slots[i] = key;
}

void EDGE_LIST::PairSet::erase(std::uint64_t key) noexcept {
    --count;
    if (bits) {
        const std::uint64_t b = bit(key);
        slots[static_cast<std::size_t>(b / 64)] &= ~(std::uint64_t{1} << (b % 64));
        return;
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t gap = home(key);
    while (slots[gap] != key) {
        gap = (gap + 1) & mask;
    }
    for (std::size_t next = (gap + 1) & mask; slots[next] != kFree; next = (next + 1) & mask) {
        // A key may fill the gap unless its home lies after the gap, up to where it stands.
        const std::size_t its_home = home(slots[next]);
        // The second case is a run that wraps past the table's end. With 16 slots, gap 14 and next
        // 1, a key whose home is 15, 0 or 1 stays, while one with home 13 or 14 moves into the
        // gap.
        const bool home_after_gap = gap <= next ? (gap < its_home && its_home <= next)
                                                : (gap < its_home || its_home <= next);
        if (!home_after_gap) {
            slots[gap] = slots[next];
            gap = next;
        }
    }
    slots[gap] = kFree;
}

EDGE_LIST::EDGE_LIST(int n) : stored_pairs(valid_vertex_count(n)) {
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
    const std::uint64_t key = PairSet::key(e);
    if (stored_pairs.contains(key)) {
        return;
    }
    if (edge_count == INT_MAX) {
        throw std::bad_alloc();
    }
    // Everything that can fail comes before the first change, so a failed allocation leaves the
    // list as it was.
    stored_pairs.make_room();
    // If this throws, the set has at most gained room, not a key without an edge.
    edges.push_back(e);
    stored_pairs.insert(key);
    ++edge_count;
}

void EDGE_LIST::reserve_edges(int edges_in_all) {
    error = false;
    if (edges_in_all < 0) {
        error = true;
        return;
    }
    edges.reserve(static_cast<std::size_t>(edges_in_all));
}

EDGE& EDGE_LIST::get_edge(int i) {
    error = false;
    if (i < 0 || i >= edge_count) {
        error = true;
        // Reset on each refusal, since a caller may have written through the earlier reference.
        scratch_edge = EDGE(-1, -1);
        return scratch_edge;
    }
    return edges[static_cast<std::size_t>(i)];
}

int EDGE_LIST::find_edge(EDGE e) const {
    // The range test comes first: an outside index could address a bit beyond the array or another
    // pair's bit.
    if (e.u < 0 || e.v < 0 || e.u >= vertex_count || e.v >= vertex_count ||
        !stored_pairs.contains(PairSet::key(e))) {
        return -1;
    }
    // From the end: an edge added by hand, and taken back, stands there.
    for (std::size_t i = edges.size(); i-- > 0;) {
        if (edges[i] == e) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void EDGE_LIST::remove_edge_at(int position) {
    error = false;
    if (position < 0 || position >= edge_count) {
        error = true;
        return;
    }
    const auto at = static_cast<std::size_t>(position);
    // The key is read from the edge, so it must go before the last edge overwrites that position.
    stored_pairs.erase(PairSet::key(edges[at]));
    edges[at] = edges.back();
    edges.pop_back();
    --edge_count;
}

void EDGE_LIST::insert_edge_at(int position, EDGE e) {
    error = false;
    if (position < 0 || position > edge_count || e.u < 0 || e.v < 0 || e.u >= vertex_count ||
        e.v >= vertex_count) {
        error = true;
        return;
    }
    if (edge_count == INT_MAX) {
        throw std::bad_alloc();
    }
    stored_pairs.make_room();
    edges.push_back(e);
    // Removing position 1 from A B C D leaves A D C; appending B and swapping it with position 1
    // gives A B C D again.
    std::swap(edges[static_cast<std::size_t>(position)], edges.back());
    stored_pairs.insert(PairSet::key(e));
    ++edge_count;
}

void EDGE_LIST::swap(EDGE_LIST& other) noexcept {
    std::swap(vertex_count, other.vertex_count);
    std::swap(edge_count, other.edge_count);
    std::swap(error, other.error);
    edges.swap(other.edges);
    // The set must travel with its edges, and carries the vertex count that sets its row width.
    std::swap(stored_pairs, other.stored_pairs);
    std::swap(scratch_edge, other.scratch_edge);
}
