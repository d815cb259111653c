// The methods a teacher chooses from: found by their ids, named as the menu names them.
#include "search_method.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchMethods, TheTwoRightMethodsAreFoundByTheirIds) {
    ASSERT_EQ(search_methods().size(), 2u);
    EXPECT_EQ(search_methods()[0], &DepthFirstSearch());
    EXPECT_EQ(find_search_method("dfs"), &DepthFirstSearch());
    EXPECT_EQ(find_search_method("bfs"), &BreadthFirstSearch());
    EXPECT_EQ(find_search_method("dfs-largest"), nullptr);
    EXPECT_EQ(find_search_method(""), nullptr);
    EXPECT_EQ(DepthFirstSearch().name(), "В глубину (стек)");
    EXPECT_EQ(BreadthFirstSearch().name(), "В ширину (очередь)");
    EXPECT_EQ(BreadthFirstSearch().line_caption(), "Очередь:");
}

} // namespace
