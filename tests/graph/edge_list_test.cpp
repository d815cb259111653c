/*
 * Checks a list of ordered vertex pairs that keeps insertion order, drops exact repeats and
 * refuses ends or indices out of range by setting its error flag. The tests add edges, then
 * compare the stored sequence with a hand-written one or with a reference built from a std::set.
 * Accepted calls clear the flag and refused ones set it, so it is checked directly after the call
 * it belongs to.
 */
#include "edge_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// Reads stored() up to edge_count rather than calling get_edge(), so taking a snapshot works on a
// const list and leaves its error flag alone.
std::vector<EDGE> edges_of(const EDGE_LIST& list) {
    std::vector<EDGE> edges;
    for (int i = 0; i < list.edge_count; ++i) {
        edges.push_back(list.stored()[static_cast<std::size_t>(i)]);
    }
    return edges;
}

} // namespace

TEST(Edge, EqualityTakesTheOrderOfTheEnds) {
    EXPECT_EQ(EDGE(0, 1), EDGE(0, 1));
    EXPECT_NE(EDGE(0, 1), EDGE(1, 0));
    EXPECT_NE(EDGE(0, 1), EDGE(0, 2));
}

TEST(EdgeList, RepeatedPairIsIgnoredWhileReversalAndLoopAreNewEdges) {
    EDGE_LIST list(3);
    struct Step {
        EDGE edge;
        int count_after;
    };
    // The third step reverses the first and raises the count to 2; the loop (2, 2) makes it 3. The
    // last two steps repeat pairs already held, so it stays at 3 without an error.
    for (const Step& step : {Step{{0, 1}, 1}, Step{{0, 1}, 1}, Step{{1, 0}, 2}, Step{{2, 2}, 3},
                             Step{{1, 0}, 3}, Step{{2, 2}, 3}}) {
        SCOPED_TRACE(testing::Message() << step.edge.u << ", " << step.edge.v);
        list.add_edge(step.edge);
        EXPECT_FALSE(list.error);
        EXPECT_EQ(list.get_edge_count(), step.count_after);
    }
    EXPECT_EQ(list.get_edge(0), EDGE(0, 1));
    EXPECT_EQ(list.get_edge(1), EDGE(1, 0));
    EXPECT_EQ(list.get_edge(2), EDGE(2, 2));
    EXPECT_FALSE(list.error);
}

TEST(EdgeList, RefusedGetEdgeHandsBackTheScratchEdge) {
    EDGE_LIST list(3);
    list.add_edge(EDGE(0, 1));
    list.add_edge(EDGE(1, 0));
    list.add_edge(EDGE(2, 2));
    const std::vector<EDGE> before = edges_of(list);
    // With three edges the valid indices are 0 to 2, so 3 is the first one past the end; the two
    // int limits would expose index arithmetic that overflows.
    for (const int i : {3, -1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(i);
        EDGE& scratch = list.get_edge(i);
        EXPECT_TRUE(list.error);
        EXPECT_EQ(scratch, EDGE(-1, -1));
        // The write is made on each pass, and the next pass expects (-1, -1) again, so a refusal
        // has to reset the scratch edge before handing it out.
        scratch = EDGE(0, 2);
        EXPECT_EQ(edges_of(list), before);
        EXPECT_EQ(list.get_edge_count(), 3);
        EXPECT_EQ(list.get_vertex_count(), 3);
    }
    // The written (0, 2) is not an edge of the list: it can still be added, as a fourth edge.
    list.add_edge(EDGE(0, 2));
    EXPECT_EQ(list.get_edge_count(), 4);
}

TEST(EdgeList, ReservingRoomChangesNothingThatShows) {
    EDGE_LIST list(3);
    list.add_edge(EDGE(0, 2));
    list.reserve_edges(1000);
    EXPECT_FALSE(list.error);
    EXPECT_EQ(edges_of(list), (std::vector<EDGE>{{0, 2}}));
    list.add_edge(EDGE(0, 2));
    list.add_edge(EDGE(1, 1));
    EXPECT_EQ(edges_of(list), (std::vector<EDGE>{{0, 2}, {1, 1}}));

    list.reserve_edges(-1);
    EXPECT_TRUE(list.error);
    EXPECT_EQ(edges_of(list), (std::vector<EDGE>{{0, 2}, {1, 1}}));
}

TEST(EdgeList, CopyIsIndependentAndKeepsItsDuplicateTest) {
    EDGE_LIST original(3);
    original.add_edge(EDGE(0, 1));
    original.add_edge(EDGE(1, 2));
    // Vertex 5 does not exist among three, so this edge is refused and leaves the flag set, which
    // lets the test see that a copy carries the flag too.
    original.add_edge(EDGE(5, 5));
    ASSERT_TRUE(original.error);

    EDGE_LIST copy = original;
    EXPECT_EQ(copy.vertex_count, 3);
    EXPECT_EQ(copy.edge_count, 2);
    EXPECT_TRUE(copy.error);
    EXPECT_EQ(edges_of(copy), (std::vector<EDGE>{{0, 1}, {1, 2}}));

    copy.add_edge(EDGE(1, 2));
    copy.add_edge(EDGE(2, 0));
    EXPECT_EQ(edges_of(copy), (std::vector<EDGE>{{0, 1}, {1, 2}, {2, 0}}));
    EXPECT_EQ(edges_of(original), (std::vector<EDGE>{{0, 1}, {1, 2}}));

    // And the other way round: what the original takes later does not reach the copy.
    original.add_edge(EDGE(2, 1));
    EXPECT_EQ(copy.get_edge_count(), 3);
    // Counting this pair as new proves that the copy does not share the original's record of known
    // pairs, which already holds (2, 1).
    copy.add_edge(EDGE(2, 1));
    EXPECT_EQ(copy.get_edge_count(), 4);
}

TEST(EdgeList, EndsAnywhereInTheIntRangeMakeDistinctPairs) {
    const int top = INT_MAX - 1;
    EDGE_LIST list(INT_MAX);
    // With INT_MAX vertices the highest one is INT_MAX - 1. A pair key such as u * n + v would
    // overflow an int here, and distinct pairs could then be mistaken for repeats.
    const std::vector<EDGE> distinct = {{top, 0}, {0, top}, {top, top}, {0, 0}, {1, top}, {top, 1}};
    for (const EDGE& e : distinct) {
        list.add_edge(e);
        list.add_edge(e);
    }
    EXPECT_EQ(edges_of(list), distinct);
    list.add_edge(EDGE(INT_MAX, 0));
    EXPECT_TRUE(list.error);
}

// GIVEN many random edges on a few hundred vertices, a third of them repeats or reversals,
// THEN the list keeps the first of each ordered pair, in order, as a plain search would.
TEST(EdgeList, KeepsTheFirstOfEveryOrderedPairOverManyEdges) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> vertex(0, 299);
    EDGE_LIST list(300);
    std::vector<EDGE> offered;
    std::vector<EDGE> expected;
    std::set<std::pair<int, int>> seen;
    for (int a = 0; a < 30'000; ++a) {
        // The order in which the two arguments are drawn is unspecified in C++, so the edges may
        // differ between compilers. The test does not mind, since the expected list is built from
        // the same e.
        EDGE e(vertex(random), vertex(random));
        if (a % 3 == 1) {
            // Scales a number from 0 to 299 to an index into offered: at most 299 * size / 300,
            // which is below size. The vector is not empty here, because a = 0 takes neither
            // branch and stores an edge first.
            e = offered[static_cast<std::size_t>(vertex(random)) * offered.size() / 300];
        } else if (a % 3 == 2) {
            const EDGE earlier =
                offered[static_cast<std::size_t>(vertex(random)) * offered.size() / 300];
            e = EDGE(earlier.v, earlier.u);
        }
        offered.push_back(e);
        if (seen.insert({e.u, e.v}).second) {
            expected.push_back(e);
        }
        list.add_edge(e);
    }
    EXPECT_EQ(list.get_edge_count(), static_cast<int>(expected.size()));
    EXPECT_EQ(edges_of(list), expected);
}
