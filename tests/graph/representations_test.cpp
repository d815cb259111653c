// What every graph representation shares: its counts, its error flag, refusing indexes outside
// the graph, and the empty graph it builds for a vertex count below 0.
#include "connectivity_lists.h"
#include "connectivity_matrix.h"
#include "edge_list.h"
#include "incidence_matrix.h"
#include "matrix_storage.h"

#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// How the suite reaches each representation: `touch` runs its one indexed operation on the pair
// (u, v), writing 1 through the matrix's cell; `storage` is everything it holds, as ints.
template <class T> struct Representation;

template <> struct Representation<CONNECTIVITY_MATRIX> {
    static void touch(CONNECTIVITY_MATRIX& g, int u, int v) { g.cell(u, v) = 1; }
    static std::vector<int> storage(const CONNECTIVITY_MATRIX& g) { return matrix_storage(g); }
};

template <> struct Representation<EDGE_LIST> {
    static void touch(EDGE_LIST& g, int u, int v) { g.add_edge(EDGE(u, v)); }
    static std::vector<int> storage(const EDGE_LIST& g) {
        std::vector<int> ends;
        for (int i = 0; i < g.edge_count; ++i) {
            ends.push_back(g.stored()[static_cast<std::size_t>(i)].u);
            ends.push_back(g.stored()[static_cast<std::size_t>(i)].v);
        }
        return ends;
    }
};

template <> struct Representation<CONNECTIVITY_LISTS> {
    static void touch(CONNECTIVITY_LISTS& g, int u, int v) { g.add_edge(u, v); }
    static std::vector<int> storage(const CONNECTIVITY_LISTS& g) {
        std::vector<int> lists;
        for (int i = 0; i < g.vertex_count; ++i) {
            lists.push_back(static_cast<int>(g.stored(i).size()));
            lists.insert(lists.end(), g.stored(i).begin(), g.stored(i).end());
        }
        return lists;
    }
};

template <> struct Representation<INCIDENCE_MATRIX> {
    static void touch(INCIDENCE_MATRIX& g, int u, int v) { g.add_edge(u, v); }
    static std::vector<int> storage(INCIDENCE_MATRIX g) {
        std::vector<int> cells;
        for (int i = 0; i < g.vertex_count; ++i) {
            for (int k = 0; k < g.edge_count; ++k) {
                cells.push_back(g.get_entry(i, k));
            }
        }
        return cells;
    }
};

template <class T> class AnyRepresentation : public testing::Test {
protected:
    static void touch(T& g, int u, int v) { Representation<T>::touch(g, u, v); }
    static std::vector<int> storage(const T& g) { return Representation<T>::storage(g); }
};

using AllRepresentations =
    testing::Types<CONNECTIVITY_MATRIX, EDGE_LIST, CONNECTIVITY_LISTS, INCIDENCE_MATRIX>;
TYPED_TEST_SUITE(AnyRepresentation, AllRepresentations);

const std::vector<std::pair<int, int>> kOutsideFourVertices = {
    {4, 0}, {0, 4}, {-1, 0}, {0, -1}, {4, 4}, {-1, -1}, {INT_MIN, 2}, {2, INT_MAX}};

TYPED_TEST(AnyRepresentation, NewGraphHasItsVerticesAndNoEdges) {
    for (const int n : {0, 1, 4, 100}) {
        SCOPED_TRACE(n);
        TypeParam g(n);
        EXPECT_FALSE(g.error);
        EXPECT_EQ(g.get_vertex_count(), n);
        EXPECT_EQ(g.get_edge_count(), 0);
        EXPECT_FALSE(g.error);
    }
}

TYPED_TEST(AnyRepresentation, NegativeVertexCountBuildsTheEmptyGraph) {
    for (const int n : {-1, -4, INT_MIN}) {
        SCOPED_TRACE(n);
        TypeParam g(n);
        EXPECT_EQ(g.get_vertex_count(), 0);
        EXPECT_EQ(g.get_edge_count(), 0);
        for (const auto& [u, v] :
             std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {-1, -1}, {n, n}}) {
            this->touch(g, u, v);
            EXPECT_TRUE(g.error) << u << ", " << v;
        }
        EXPECT_TRUE(this->storage(g).empty());
    }
}

TYPED_TEST(AnyRepresentation, ZeroVerticesRefuseEveryIndex) {
    TypeParam g(0);
    for (const auto& [u, v] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {-1, -1}}) {
        this->touch(g, u, v);
        EXPECT_TRUE(g.error) << u << ", " << v;
    }
    EXPECT_EQ(g.get_edge_count(), 0);
    EXPECT_TRUE(this->storage(g).empty());
}

TYPED_TEST(AnyRepresentation, IndexOutsideTheGraphIsRefusedAndChangesNothing) {
    TypeParam g(4);
    this->touch(g, 0, 1);
    this->touch(g, 3, 3);
    const std::vector<int> before = this->storage(g);
    const int edges_before = g.edge_count;
    for (const auto& [u, v] : kOutsideFourVertices) {
        SCOPED_TRACE(testing::Message() << u << ", " << v);
        this->touch(g, u, v);
        EXPECT_TRUE(g.error);
        EXPECT_EQ(this->storage(g), before);
        EXPECT_EQ(g.get_vertex_count(), 4);
        EXPECT_EQ(g.get_edge_count(), edges_before);
    }
}

TYPED_TEST(AnyRepresentation, NextOperationClearsTheErrorFlag) {
    using Operation = void (*)(TypeParam&);
    const std::vector<std::pair<const char*, Operation>> operations = {
        {"get_vertex_count", [](TypeParam& g) { g.get_vertex_count(); }},
        {"get_edge_count", [](TypeParam& g) { g.get_edge_count(); }},
        {"a new pair", [](TypeParam& g) { Representation<TypeParam>::touch(g, 2, 1); }},
        {"a pair done before", [](TypeParam& g) { Representation<TypeParam>::touch(g, 0, 1); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        TypeParam g(4);
        this->touch(g, 0, 1);
        this->touch(g, 0, 4);
        ASSERT_TRUE(g.error);
        operation(g);
        EXPECT_FALSE(g.error);
    }
}

// The representations that count edges: one that already counts the largest int has no room
// for another and says so as running out of memory, instead of wrapping the count.
template <class T> class CountingRepresentation : public AnyRepresentation<T> {};

using CountingRepresentations = testing::Types<EDGE_LIST, CONNECTIVITY_LISTS, INCIDENCE_MATRIX>;
TYPED_TEST_SUITE(CountingRepresentation, CountingRepresentations);

TYPED_TEST(CountingRepresentation, FullEdgeCountTakesNoFurtherEdge) {
    TypeParam g(3);
    this->touch(g, 0, 1);
    const std::vector<int> before = this->storage(g);
    g.edge_count = INT_MAX;
    EXPECT_THROW(this->touch(g, 1, 2), std::bad_alloc);
    EXPECT_EQ(g.edge_count, INT_MAX);
    g.edge_count = 1;
    EXPECT_EQ(this->storage(g), before);
}

// A graph is copied whole when it is moved from: the source keeps its counts and everything it
// holds, and the two go on independently.
TYPED_TEST(CountingRepresentation, MovingFromAGraphLeavesItWhole) {
    TypeParam g(4);
    this->touch(g, 0, 1);
    this->touch(g, 3, 3);
    const std::vector<int> before = this->storage(g);

    TypeParam moved(std::move(g));
    TypeParam assigned(1);
    assigned = std::move(moved);
    for (TypeParam* graph : {&g, &moved, &assigned}) {
        EXPECT_EQ(graph->get_vertex_count(), 4);
        EXPECT_EQ(graph->get_edge_count(), 2);
        EXPECT_EQ(this->storage(*graph), before);
    }
    this->touch(g, 2, 1);
    EXPECT_EQ(g.get_edge_count(), 3);
    EXPECT_EQ(this->storage(assigned), before);
}

// The matrix is never copied or moved: a moved-from matrix would keep N without its cells.
static_assert(!std::is_move_constructible_v<CONNECTIVITY_MATRIX>);
static_assert(!std::is_move_assignable_v<CONNECTIVITY_MATRIX>);

} // namespace
