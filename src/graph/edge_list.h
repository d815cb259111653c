#pragma once

#include "graph_base.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// One edge: an ordered pair of 0-based vertex indexes. (1, 0) is not the same edge as (0, 1).
struct EDGE {
    int u;
    int v;

    EDGE(int u, int v) : u(u), v(v) {}

    bool operator==(const EDGE&) const = default;
};

// The edges of a graph in the order they were accepted.
//
// An edge with an end outside 0..N-1 is refused (`error` set); an edge equal to one already stored
// is ignored (`error` clear); an edge and its reverse, and a loop, are separate edges. The
// duplicate test looks the ordered pair up in a set kept beside the edges, so building a list of M
// edges takes time in proportion to M. A copy has its own edges and its own set.
class EDGE_LIST : public _graph {
public:
    explicit EDGE_LIST(int n);

    // Copied whole; never moved, which would leave the counts on an object without its edges.
    EDGE_LIST(const EDGE_LIST&) = default;
    EDGE_LIST& operator=(const EDGE_LIST&) = default;

    // Exchanges everything with `other`: counts, edges and the set of their pairs, without copying
    // an edge.
    void swap(EDGE_LIST& other) noexcept;

    // Adds `e` unless an end is out of range (refused) or `e` is already stored (ignored). A list
    // that already counts the largest int of edges has no room for one more: std::bad_alloc.
    void add_edge(EDGE e);

    // Where `e` is stored, or -1 when it is not: the pair set answers at once for an edge that is
    // not there, a scan of the edges from the last one back finds one that is.
    int find_edge(EDGE e) const;
    // Removes the edge at `position`, 0 <= position < edge_count, the last edge taking its place;
    // never fails. An index outside the list is refused.
    void remove_edge_at(int position);
    // Undoes remove_edge_at(position): `e`, which must not be stored, goes back to `position`
    // (0..edge_count) and the edge there back to the end. A failed allocation (std::bad_alloc)
    // leaves the list as it was; a position outside 0..edge_count or an end out of range is
    // refused.
    void insert_edge_at(int position, EDGE e);

    // Makes room for `edges` edges in all, so that adding them does not move the list; what the
    // list holds does not change. A negative number is refused.
    void reserve_edges(int edges);

    // The i-th accepted edge, counting from 0. An index outside 0..edge_count-1 is refused: `error`
    // is set and the reference is to a scratch edge that reads (-1, -1) and is none of the edges.
    // Writing through a reference to a stored edge would bypass the duplicate test; nothing does.
    EDGE& get_edge(int i);

    // All stored edges in the order of acceptance, read-only.
    std::span<const EDGE> stored() const { return edges; }

private:
    // The ordered pairs of the stored edges, each packed into one 64-bit key: open addressing with
    // linear probing in a table of a power of two slots, kept at most half full. Once such a table
    // would take as much memory as one bit for every ordered pair of the graph's vertices, the set
    // becomes that bit array instead: a dense graph's pairs then cost a bit each, not 16 bytes.
    class PairSet {
    public:
        explicit PairSet(int vertex_count) : vertices(static_cast<std::uint64_t>(vertex_count)) {}

        static std::uint64_t key(EDGE e) {
            return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.u)) << 32) |
                   static_cast<std::uint32_t>(e.v);
        }

        bool contains(std::uint64_t key) const;
        // Makes room for one more key; throws std::bad_alloc and changes nothing when it cannot.
        void make_room();
        // Adds a key that is not in the set, into the room that make_room() made.
        void insert(std::uint64_t key) noexcept;
        // Removes a key that is in the set. The keys after it in its run of slots move back into
        // the gap where their home allows, so that no search stops short of them.
        void erase(std::uint64_t key) noexcept;

    private:
        std::size_t home(std::uint64_t key) const;
        // The bit of the pair `key` in the bit array: row u, column v.
        std::uint64_t bit(std::uint64_t key) const {
            return (key >> 32) * vertices + (key & 0xFFFFFFFFu);
        }

        std::vector<std::uint64_t> slots;
        std::size_t count = 0;
        int shift = 64;
        std::uint64_t vertices;
        bool bits = false; // `slots` is the bit array, one bit per ordered pair
    };

    std::vector<EDGE> edges;
    PairSet stored_pairs{0};
    EDGE scratch_edge{-1, -1};
};
