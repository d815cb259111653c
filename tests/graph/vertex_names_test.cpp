// What a vertex is called: its name, or its number without names; and the names as vertex edits
// change them.
#include "vertex_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(VertexNames, AGraphWithoutNamesCallsItsVerticesByTheirNumbers) {
    const VertexNames none;
    EXPECT_FALSE(none.named());
    EXPECT_EQ(none.name(0), "1");
    EXPECT_EQ(none.name(99998), "99999");
    EXPECT_TRUE(none.list().empty());
    EXPECT_EQ(none.find("1"), -1);
    // Edits leave it without names.
    EXPECT_FALSE(none.with_added_vertex(3).named());
    EXPECT_FALSE(none.without_vertex(0).named());
    // No names at all is no names.
    EXPECT_FALSE(VertexNames(std::vector<std::string>{}).named());
}

TEST(VertexNames, AnAddedVertexTakesTheFirstFreeNumberAndARemovedOneComesBackInItsPlace) {
    const VertexNames names({"А", "5", "4"});
    // 4 and 5 are taken: the new vertex is 6.
    const VertexNames added = names.with_added_vertex(3);
    EXPECT_EQ(added.list(), (std::vector<std::string>{"А", "5", "4", "6"}));
    EXPECT_EQ(names.list().size(), 3u) << "a copy shares, but an edit makes its own names";
    const VertexNames removed = added.without_vertex(1);
    EXPECT_EQ(removed.list(), (std::vector<std::string>{"А", "4", "6"}));
    EXPECT_EQ(removed.with_vertex(1, "5").list(), added.list());
    // The last vertex gone leaves the graph with names still, for it to come back.
    const VertexNames one({"Ж"});
    const VertexNames empty = one.without_vertex(0);
    EXPECT_TRUE(empty.named());
    EXPECT_EQ(empty.with_vertex(0, "Ж").list(), one.list());
}

} // namespace
