/*
 * Checks that a GRAPH built from an edge list holds the same graph in its edge list, neighbour
 * lists, incidence matrix and adjacency matrix, though each keeps repeats, reversals and loops
 * differently. The helpers build a list through add_edge and flatten the members into plain
 * vectors, so that whole members can be compared at once. Small fixed graphs pin down each
 * convention and what building does to the source list, whether copied or taken over. The last
 * test then compares all four members with a model worked out apart from them, over many random
 * lists.
 */
#include "graph.h"
#include "matrix_storage.h"

#include "graph_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// A GRAPH stays where it was built, like its matrix.
static_assert(!std::is_move_constructible_v<GRAPH>);
static_assert(!std::is_move_assignable_v<GRAPH>);

// Edges go in through add_edge, so the list applies its own checks to them and its error flag
// comes back with it.
EDGE_LIST make_list(int n, const std::vector<EDGE>& edges) {
    EDGE_LIST list(n);
    for (const EDGE& e : edges) {
        list.add_edge(e);
    }
    return list;
}

// Keeps the stored order and the direction of each edge, so a comparison also catches edges that
// were reordered or turned round.
std::vector<EDGE> edges_of(const EDGE_LIST& list) {
    std::vector<EDGE> edges;
    for (int i = 0; i < list.edge_count; ++i) {
        edges.push_back(list.stored()[static_cast<std::size_t>(i)]);
    }
    return edges;
}

// Gives one inner vector per vertex; a vertex without neighbours still has its empty one, so
// positions stay vertex numbers.
std::vector<std::vector<int>> lists_of(const CONNECTIVITY_LISTS& lists) {
    std::vector<std::vector<int>> all;
    for (int i = 0; i < lists.vertex_count; ++i) {
        all.push_back(lists.stored(i));
    }
    return all;
}

// The incidence matrix column by column, each column top to bottom.
std::vector<std::vector<int>> columns_of(INCIDENCE_MATRIX m) {
    std::vector<std::vector<int>> columns;
    for (int k = 0; k < m.edge_count; ++k) {
        std::vector<int> column;
        for (int i = 0; i < m.vertex_count; ++i) {
            column.push_back(m.get_entry(i, k));
        }
        columns.push_back(column);
    }
    return columns;
}

} // namespace

TEST(Graph, EachMemberTreatsRepeatsReversalsAndLoopsInItsOwnWay) {
    EDGE_LIST source = make_list(4, {{0, 1}, {1, 0}, {2, 2}});
    GRAPH g(source);

    EXPECT_FALSE(g.error);
    EXPECT_EQ(g.get_vertex_count(), 4);
    EXPECT_EQ(g.get_edge_count(), 3);

    const EDGE_LIST& edges = g.stored_edges();
    EXPECT_EQ(edges.vertex_count, 4);
    EXPECT_EQ(edges.edge_count, 3);
    EXPECT_FALSE(edges.error);
    // The edge list treats {0, 1} and {1, 0} as two edges, because direction counts here.
    EXPECT_EQ(edges_of(edges), (std::vector<EDGE>{{0, 1}, {1, 0}, {2, 2}}));

    const CONNECTIVITY_LISTS& lists = g.stored_lists();
    EXPECT_EQ(lists.vertex_count, 4);
    // The neighbour lists count joined pairs whatever the direction: {0, 1} and {1, 0} make one
    // and the loop at 2 the other, hence 2 and not 3.
    EXPECT_EQ(lists.edge_count, 2);
    // A loop stands twice in its own vertex's list, so every joined pair adds two entries in
    // total.
    EXPECT_EQ(lists_of(lists), (std::vector<std::vector<int>>{{1}, {0}, {2, 2}, {}}));

    const INCIDENCE_MATRIX& incidence = GRAPH_STORAGE::incidence(g);
    EXPECT_EQ(incidence.vertex_count, 4);
    EXPECT_EQ(incidence.edge_count, 3);
    // One column for each stored edge, so the reversed edge repeats the first column. The loop's
    // column holds a single 1, not a 2.
    EXPECT_EQ(columns_of(incidence),
              (std::vector<std::vector<int>>{{1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}}));

    CONNECTIVITY_MATRIX& matrix = g.get_matrix();
    EXPECT_EQ(matrix.get_vertex_count(), 4);
    // Building the GRAPH fills the cells without raising the matrix's own edge count, so 0 is
    // expected although cells are set.
    EXPECT_EQ(matrix.get_edge_count(), 0);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const bool joined = (i == 0 && j == 1) || (i == 1 && j == 0) || (i == 2 && j == 2);
            EXPECT_EQ(matrix.cell(i, j), joined ? 1 : 0) << i << ", " << j;
        }
    }
}

TEST(Graph, ListWithoutEdgesGivesEmptyMembers) {
    // A negative count reaches the members as the empty graph the edge list made of it.
    struct Case {
        int n;
        int vertices;
    };
    for (const Case c : {Case{5, 5}, Case{0, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.n);
        EDGE_LIST source(c.n);
        GRAPH g(source);
        EXPECT_EQ(g.get_vertex_count(), c.vertices);
        EXPECT_EQ(g.get_edge_count(), 0);
        // The storage is the full square: 25 zeros for five vertices, and an empty vector for
        // counts 0 and -3.
        EXPECT_EQ(matrix_storage(g.get_matrix()),
                  std::vector<int>(static_cast<std::size_t>(c.vertices * c.vertices), 0));
        EXPECT_EQ(g.get_matrix().vertex_count, c.vertices);
        EXPECT_EQ(lists_of(g.stored_lists()),
                  std::vector<std::vector<int>>(static_cast<std::size_t>(c.vertices)));
        EXPECT_EQ(g.stored_lists().edge_count, 0);
        EXPECT_EQ(GRAPH_STORAGE::incidence(g).vertex_count, c.vertices);
        EXPECT_EQ(GRAPH_STORAGE::incidence(g).edge_count, 0);
        EXPECT_EQ(g.stored_edges().vertex_count, c.vertices);
        EXPECT_EQ(g.stored_edges().edge_count, 0);
    }
}

TEST(Graph, SourceKeepsItsEdgesAndEndsWithAClearFlag) {
    EDGE_LIST source = make_list(3, {{0, 1}, {2, 1}});
    // Vertices run from 0 to 2 here, so the end 3 is refused; the list keeps its two edges and
    // only raises its flag.
    source.add_edge(EDGE(3, 0));
    ASSERT_TRUE(source.error);

    GRAPH g(source);
    // Even when it only copies, building from a list writes to that list: it clears the flag.
    EXPECT_FALSE(source.error);
    EXPECT_EQ(source.vertex_count, 3);
    EXPECT_EQ(edges_of(source), (std::vector<EDGE>{{0, 1}, {2, 1}}));
    EXPECT_FALSE(g.stored_edges().error);

    // The GRAPH holds a copy: what the source takes later does not reach it.
    source.add_edge(EDGE(2, 2));
    EXPECT_EQ(g.stored_edges().edge_count, 2);
}

// GIVEN a list with a refused edge behind it, WHEN a GRAPH takes it over, THEN the GRAPH holds
// what a copy of it gives, and the list is the empty list of as many vertices, its flag clear.
TEST(Graph, TakenOverListGivesWhatACopyGivesAndIsLeftEmpty) {
    const std::vector<EDGE> edges = {{0, 1}, {1, 0}, {2, 2}, {3, 1}, {1, 3}};
    EDGE_LIST copied = make_list(5, edges);
    EDGE_LIST taken = make_list(5, edges);
    // Raises the flag before the list is handed over, so that the checks below can see it cleared
    // on both sides.
    taken.add_edge(EDGE(7, 0));
    ASSERT_TRUE(taken.error);

    GRAPH from_copy(copied);
    GRAPH from_taken(std::move(taken));
    EXPECT_FALSE(from_taken.error);
    EXPECT_EQ(from_taken.get_vertex_count(), 5);
    EXPECT_EQ(from_taken.get_edge_count(), 5);
    EXPECT_EQ(edges_of(from_taken.stored_edges()), edges);
    EXPECT_EQ(from_taken.stored_edges().vertex_count, 5);
    EXPECT_EQ(lists_of(from_taken.stored_lists()), lists_of(from_copy.stored_lists()));
    EXPECT_EQ(from_taken.stored_lists().edge_count, from_copy.stored_lists().edge_count);
    EXPECT_EQ(columns_of(GRAPH_STORAGE::incidence(from_taken)),
              columns_of(GRAPH_STORAGE::incidence(from_copy)));
    EXPECT_EQ(matrix_storage(from_taken.get_matrix()), matrix_storage(from_copy.get_matrix()));

    // Reading the list after the move is intended: the GRAPH leaves it in a defined state, with
    // its vertex count kept.
    EXPECT_EQ(taken.vertex_count, 5);
    EXPECT_EQ(taken.edge_count, 0);
    EXPECT_FALSE(taken.error);
    EXPECT_TRUE(taken.stored().empty());
    // The pairs went with the edges: the emptied list takes them again, and the GRAPH's list still
    // refuses a repeat.
    taken.add_edge(EDGE(0, 1));
    EXPECT_EQ(taken.edge_count, 1);
    // stored_edges() gives a const reference, and add_edge needs a list it may change. This
    // reaches the GRAPH's own list, not a copy, which shows that the record of known pairs moved
    // along with the edges.
    EDGE_LIST& own = const_cast<EDGE_LIST&>(from_taken.stored_edges());
    own.add_edge(EDGE(0, 1));
    EXPECT_EQ(own.edge_count, 5);
}

TEST(Graph, GetMatrixHandsOutTheSameMatrixEveryTime) {
    EDGE_LIST source(3);
    GRAPH g(source);
    CONNECTIVITY_MATRIX& first = g.get_matrix();
    CONNECTIVITY_MATRIX& second = g.get_matrix();
    EXPECT_EQ(&first, &second);
    // Written as (2, 0) and read as (0, 2): cell() takes the two ends in either order.
    first.cell(2, 0) = 1;
    EXPECT_EQ(second.cell(0, 2), 1);
    EXPECT_FALSE(g.error);
}

// GIVEN random edge lists with repeats, reversals, loops and ends outside the graph,
// WHEN a GRAPH is built from each,
// THEN its four members hold the same graph, each in the way its representation keeps it.
TEST(Graph, MembersAgreeOnRandomEdgeLists) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto below = [&random](int bound) {
            // The distribution includes both its ends, hence bound - 1. The bound must be at least
            // 1, which is why the picks from offered below first check that it is not empty.
            return std::uniform_int_distribution<int>(0, bound - 1)(random);
        };
        // From 0 to 9 vertices, so the graph with no vertices is among the cases.
        const int n = below(10);
        EDGE_LIST source(n);
        std::vector<EDGE> offered;
        const int attempts = below(50);
        for (int a = 0; a < attempts; ++a) {
            // Each end falls between -1 and n, one step outside the range on either side. With n =
            // 3 that is -1 to 3, of which 0, 1 and 2 are valid.
            EDGE e(below(n + 2) - 1, below(n + 2) - 1);
            // Kind 0 offers an earlier edge again and kind 1 offers one reversed; the other two
            // keep the fresh edge. Earlier edges may themselves be out of range, so refused edges
            // are repeated too.
            const int kind = below(4);
            if (kind == 0 && !offered.empty()) {
                e = offered[static_cast<std::size_t>(below(static_cast<int>(offered.size())))];
            } else if (kind == 1 && !offered.empty()) {
                const EDGE earlier =
                    offered[static_cast<std::size_t>(below(static_cast<int>(offered.size())))];
                e = EDGE(earlier.v, earlier.u);
            }
            offered.push_back(e);
            source.add_edge(e);
        }

        // What each member should hold, worked out from the offered edges alone.
        std::vector<EDGE> accepted;
        // Pairs are kept lowest end first, so an edge and its reversal fall together: {3, 1} and
        // {1, 3} are both stored as {1, 3}.
        std::set<std::pair<int, int>> joined;
        for (const EDGE& e : offered) {
            const bool in_range = e.u >= 0 && e.v >= 0 && e.u < n && e.v < n;
            // Only an exact repeat is dropped. A reversal is accepted as another edge but adds
            // nothing to joined.
            if (in_range && std::find(accepted.begin(), accepted.end(), e) == accepted.end()) {
                accepted.push_back(e);
                joined.insert(std::minmax(e.u, e.v));
            }
        }
        const int m = static_cast<int>(accepted.size());

        GRAPH g(source);
        // These two stop the test on a mismatch, because the loops below index the members by n
        // and m.
        ASSERT_EQ(g.get_vertex_count(), n);
        ASSERT_EQ(g.get_edge_count(), m);
        EXPECT_EQ(edges_of(g.stored_edges()), accepted);

        CONNECTIVITY_MATRIX& matrix = g.get_matrix();
        EXPECT_EQ(matrix.get_edge_count(), 0);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                // GRAPH_STORAGE::cell shows the cells as stored, and only those on or above the
                // diagonal are used. For the pair {1, 3}, cell (1, 3) is 1 while (3, 1) stays 0,
                // unlike what the matrix's own cell() gives.
                const int expected = i <= j && joined.contains({i, j}) ? 1 : 0;
                EXPECT_EQ(GRAPH_STORAGE::cell(matrix, i, j), expected) << i << ", " << j;
            }
        }

        const CONNECTIVITY_LISTS& lists = g.stored_lists();
        EXPECT_EQ(lists.edge_count, static_cast<int>(joined.size()));
        std::size_t entries = 0;
        for (int i = 0; i < n; ++i) {
            const std::vector<int>& list = lists.stored(i);
            EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << i;
            entries += list.size();
            for (int j = 0; j < n; ++j) {
                const auto times = std::count(list.begin(), list.end(), j);
                const bool edge = joined.contains(std::minmax(i, j));
                EXPECT_EQ(times, edge ? (i == j ? 2 : 1) : 0) << i << ", " << j;
            }
        }
        // Two ends for each pair, loops included. Together with the counts above, this rules out
        // stray entries that name no vertex of the graph.
        EXPECT_EQ(entries, 2 * joined.size());

        INCIDENCE_MATRIX incidence = GRAPH_STORAGE::incidence(g);
        ASSERT_EQ(incidence.edge_count, m);
        for (int k = 0; k < m; ++k) {
            const EDGE e = accepted[static_cast<std::size_t>(k)];
            for (int i = 0; i < n; ++i) {
                // Column k belongs to the k-th accepted edge, so the order of acceptance matters
                // here. For a loop both conditions hold at the same vertex, and the entry is still
                // 1.
                EXPECT_EQ(incidence.get_entry(i, k), i == e.u || i == e.v ? 1 : 0)
                    << i << ", " << k;
            }
        }
    }
}
