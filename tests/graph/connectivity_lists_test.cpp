/*
 * Pins down how undirected edges join sorted neighbour lists, first singly through add_edge
 * against lists written out by hand, then in bulk through add_edges. The bulk cases carry no
 * expected lists: one_by_one computes them, so they lean on the add_edge tests before them. Both
 * paths are compared through lists_of, which turns a graph into plain nested vectors. The random
 * inputs have fixed seeds, so a failure repeats on the next run.
 */
#include "connectivity_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

using Lists = std::vector<std::vector<int>>;

// A vertex without neighbours gives an empty inner list, so a comparison also covers the number of
// vertices and which of them are isolated.
Lists lists_of(const CONNECTIVITY_LISTS& g) {
    Lists lists;
    for (int i = 0; i < g.vertex_count; ++i) {
        lists.push_back(g.stored(i));
    }
    return lists;
}

} // namespace

// An edge is entered at both of its ends but counted once. Vertex 0 gets 2 first and then 1, and
// must still list {1, 2}.
TEST(ConnectivityLists, JoinedPairsAreKeptSortedAndTheReverseIsIgnored) {
    CONNECTIVITY_LISTS g(4);
    g.add_edge(0, 2);
    g.add_edge(0, 1);
    EXPECT_EQ(lists_of(g), (Lists{{1, 2}, {0}, {0}, {}}));
    EXPECT_EQ(g.get_edge_count(), 2);

    // Edges have no direction here, so (2, 0) repeats (0, 2). A repeat is no error: the flag stays
    // down and nothing is entered.
    g.add_edge(2, 0);
    EXPECT_FALSE(g.error);
    EXPECT_EQ(lists_of(g), (Lists{{1, 2}, {0}, {0}, {}}));
    EXPECT_EQ(g.get_edge_count(), 2);
}

// With two entries for a loop, the lengths of the lists still add up to twice the edge count: {3}
// and {1, 3, 3} hold four entries for two edges.
TEST(ConnectivityLists, LoopPutsTheVertexTwiceIntoItsOwnList) {
    CONNECTIVITY_LISTS g(4);
    g.add_edge(1, 3);
    g.add_edge(3, 3);
    EXPECT_EQ(lists_of(g), (Lists{{}, {3}, {}, {1, 3, 3}}));
    EXPECT_EQ(g.get_edge_count(), 2);

    g.add_edge(3, 3);
    EXPECT_FALSE(g.error);
    EXPECT_EQ(lists_of(g), (Lists{{}, {3}, {}, {1, 3, 3}}));
    EXPECT_EQ(g.get_edge_count(), 2);
}

// Both the sequence of the edges and the order of their ends vary. In the first order vertex 1
// receives 3, 0, 2, and it must end as {0, 2, 3} like in the others.
TEST(ConnectivityLists, OrderOfInsertionDoesNotShow) {
    const std::vector<std::vector<std::pair<int, int>>> orders = {
        {{1, 3}, {1, 0}, {1, 2}},
        {{1, 2}, {3, 1}, {0, 1}},
        {{0, 1}, {1, 2}, {1, 3}},
    };
    for (const auto& order : orders) {
        CONNECTIVITY_LISTS g(4);
        for (const auto& [u, v] : order) {
            g.add_edge(u, v);
        }
        EXPECT_EQ(lists_of(g), (Lists{{1}, {0, 2, 3}, {1}, {1}}));
        EXPECT_EQ(g.get_edge_count(), 3);
    }
}

namespace {

struct BulkCase {
    const char* what;
    int n;
    // Joined singly in both graphs under comparison, so that add_edges also meets lists that are
    // not empty.
    std::vector<EDGE> before; // joined one by one first
    std::vector<EDGE> edges;  // then all at once
};

// The lists that joining `edges` one by one gives, after `before`.
CONNECTIVITY_LISTS one_by_one(const BulkCase& c) {
    CONNECTIVITY_LISTS g(c.n);
    for (const EDGE& e : c.before) {
        g.add_edge(e.u, e.v);
    }
    for (const EDGE& e : c.edges) {
        g.add_edge(e.u, e.v);
    }
    return g;
}

// Each pair i < j appears once, which makes n(n - 1)/2 edges: 36 for n = 9 and 21 for n = 7. There
// are no loops.
std::vector<EDGE> shuffled_complete_graph(int n, unsigned seed) {
    std::vector<EDGE> edges;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            edges.emplace_back(i, j);
        }
    }
    std::shuffle(edges.begin(), edges.end(), std::mt19937(seed));
    return edges;
}

// Returns more than `count` edges: two of each four rounds append an extra one, so a count of 3000
// gives 4500. The ends are drawn independently, so loops turn up too.
std::vector<EDGE> random_edges(int n, int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> vertex(0, n - 1);
    std::vector<EDGE> edges;
    for (int k = 0; k < count; ++k) {
        const EDGE e(vertex(random), vertex(random));
        edges.push_back(e);
        if (k % 4 == 1) {
            edges.emplace_back(e.v, e.u);
        } else if (k % 4 == 2) {
            // The draw lies below n, so once the list is longer than n the repeats come from its
            // first n entries. The modulo matters while the list is still short, and the edge just
            // pushed may be the one repeated.
            edges.push_back(edges[static_cast<std::size_t>(vertex(random)) % edges.size()]);
        }
    }
    return edges;
}

} // namespace

// GIVEN the same edges joined one by one and all at once,
// THEN the lists are the same, entry for entry, with the same edge count.
TEST(ConnectivityLists, AllAtOnceGivesTheListsOfOneByOne) {
    std::vector<EDGE> reversed_complete = shuffled_complete_graph(7, 3);
    for (EDGE& e : reversed_complete) {
        e = EDGE(e.v, e.u);
    }
    // The second shuffle has another seed, so the reversal of a pair stands at an unrelated place.
    // The 42 entries must come down to 21 edges.
    std::vector<EDGE> both_ways = shuffled_complete_graph(7, 4);
    for (const EDGE& e : shuffled_complete_graph(7, 5)) {
        both_ways.emplace_back(e.v, e.u);
    }
    const BulkCase cases[] = {
        {"nothing", 4, {}, {}},
        {"a shuffled complete graph", 9, {}, shuffled_complete_graph(9, 1)},
        {"its pairs reversed", 7, {}, reversed_complete},
        {"every pair both ways", 7, {}, both_ways},
        {"repeats", 5, {}, {{0, 3}, {0, 3}, {3, 0}, {0, 3}, {4, 1}, {1, 4}, {4, 1}}},
        {"descending ends", 6, {}, {{5, 4}, {5, 3}, {4, 3}, {5, 0}, {3, 0}, {2, 1}, {5, 1}}},
        {"loops, a loop repeated, loops beside neighbours",
         5,
         {},
         {{2, 2}, {2, 1}, {2, 2}, {3, 2}, {0, 0}, {1, 2}, {4, 4}, {4, 3}, {3, 4}, {4, 4}}},
        {"a loop only", 1, {}, {{0, 0}, {0, 0}}},
        {"on top of lists already joined, partly again",
         5,
         {{0, 1}, {3, 3}, {4, 2}},
         {{1, 0}, {3, 3}, {2, 4}, {2, 3}, {3, 2}, {0, 4}, {1, 1}}},
        {"many random edges with reversals and repeats", 60, {}, random_edges(60, 3000, 6)},
        // Rows of the pair table that take several words, the last one partly.
        {"a dense graph of 150 vertices with loops",
         150,
         {{149, 149}, {64, 63}},
         random_edges(150, 9000, 7)},
        {"sparse random edges", 2000, {{7, 9}}, random_edges(2000, 3000, 8)},
    };
    for (const BulkCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CONNECTIVITY_LISTS expected = one_by_one(c);
        CONNECTIVITY_LISTS g(c.n);
        // `before` goes in the same way as in one_by_one, which leaves the joining of `edges` as
        // the one difference between the two graphs.
        for (const EDGE& e : c.before) {
            g.add_edge(e.u, e.v);
        }
        g.add_edges(c.edges);
        EXPECT_FALSE(g.error);
        EXPECT_EQ(lists_of(g), lists_of(expected));
        EXPECT_EQ(g.edge_count, expected.edge_count);
        EXPECT_EQ(g.vertex_count, c.n);
    }
}

// Edges with an end outside the graph are refused among the others: the flag says that one was,
// and the rest are joined as one by one.
TEST(ConnectivityLists, AllAtOnceRefusesEdgesOutsideTheGraph) {
    // With four vertices the valid ends are 0 to 3. Four edges fail, by 4 or -1 in first or second
    // place, and (0, 1), (2, 3) and (3, 3) remain.
    const std::vector<EDGE> edges = {{0, 1}, {4, 0}, {2, 3}, {-1, 2}, {0, 4}, {3, 3}, {2, -1}};
    CONNECTIVITY_LISTS g(4);
    g.add_edges(edges);
    EXPECT_TRUE(g.error);
    EXPECT_EQ(lists_of(g), (Lists{{1}, {0}, {3}, {2, 3, 3}}));
    EXPECT_EQ(g.edge_count, 3);

    // Without vertices no end is valid, so the whole batch is refused.
    CONNECTIVITY_LISTS none(0);
    none.add_edges(edges);
    EXPECT_TRUE(none.error);
    EXPECT_EQ(none.edge_count, 0);

    // The next operation clears the flag.
    g.add_edges({});
    EXPECT_FALSE(g.error);
    EXPECT_EQ(g.edge_count, 3);
}
