#include "connectivity_lists.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Lists = std::vector<std::vector<int>>;

Lists lists_of(const CONNECTIVITY_LISTS& g) {
    Lists lists;
    for (int i = 0; i < g.vertex_count; ++i) {
        lists.push_back(g.stored(i));
    }
    return lists;
}

} // namespace

TEST(ConnectivityLists, JoinedPairsAreKeptSortedAndTheReverseIsIgnored) {
    CONNECTIVITY_LISTS g(4);
    g.add_edge(0, 2);
    g.add_edge(0, 1);
    EXPECT_EQ(lists_of(g), (Lists{{1, 2}, {0}, {0}, {}}));
    EXPECT_EQ(g.get_edge_count(), 2);

    g.add_edge(2, 0);
    EXPECT_FALSE(g.error);
    EXPECT_EQ(lists_of(g), (Lists{{1, 2}, {0}, {0}, {}}));
    EXPECT_EQ(g.get_edge_count(), 2);
}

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
