#include "incidence_matrix.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each row as its entries side by side, "110" for a row with three columns.
std::vector<std::string> rows_of(INCIDENCE_MATRIX m) {
    std::vector<std::string> rows;
    for (int i = 0; i < m.vertex_count; ++i) {
        std::string row;
        for (int k = 0; k < m.edge_count; ++k) {
            row += std::to_string(m.get_entry(i, k));
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(IncidenceMatrix, EveryEdgeAppendsItsColumn) {
    INCIDENCE_MATRIX m(3);
    EXPECT_EQ(rows_of(m), (std::vector<std::string>{"", "", ""}));
    struct Step {
        int u, v;
        std::vector<std::string> rows;
    };
    const std::vector<Step> steps = {
        {0, 1, {"1", "1", "0"}},
        {1, 2, {"10", "11", "01"}},
        {2, 2, {"100", "110", "011"}},
        // No duplicate test: a repeat and a reversal are further, equal columns.
        {0, 1, {"1001", "1101", "0110"}},
        {1, 0, {"10011", "11011", "01100"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.u << ", " << step.v);
        m.add_edge(step.u, step.v);
        EXPECT_FALSE(m.error);
        EXPECT_EQ(rows_of(m), step.rows);
    }
    EXPECT_EQ(m.get_edge_count(), 5);
}

// GIVEN random edges with repeats, reversals, loops and indexes outside the graph,
// WHEN they are added one by one,
// THEN every entry reads as in the N x M matrix built by the definition: a column per accepted
// edge, 1 in the rows of its ends.
TEST(IncidenceMatrix, EveryEntryReadsAsTheDenseMatrix) {
    for (const int n : {1, 2, 7, 40}) {
        SCOPED_TRACE(n);
        std::mt19937 random(static_cast<unsigned>(n));
        std::uniform_int_distribution<int> end(-1, n);
        INCIDENCE_MATRIX m(n);
        std::vector<std::vector<int>> dense(static_cast<std::size_t>(n));
        for (int a = 0; a < 3 * n + 5; ++a) {
            const int u = end(random);
            const int v = a % 4 == 0 ? u : end(random);
            m.add_edge(u, v);
            const bool in_range = u >= 0 && v >= 0 && u < n && v < n;
            EXPECT_EQ(m.error, !in_range);
            if (!in_range) {
                continue;
            }
            for (int i = 0; i < n; ++i) {
                dense[static_cast<std::size_t>(i)].push_back(i == u || i == v ? 1 : 0);
            }
        }
        ASSERT_EQ(m.get_edge_count(), static_cast<int>(dense[0].size()));
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < m.edge_count; ++k) {
                EXPECT_EQ(m.get_entry(i, k),
                          dense[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)])
                    << i << ", " << k;
                EXPECT_FALSE(m.error);
            }
        }
    }
}

TEST(IncidenceMatrix, EntryOutsideTheMatrixIsRefused) {
    INCIDENCE_MATRIX m(3);
    m.add_edge(0, 2);
    m.add_edge(1, 1);
    for (const auto& [vertex, edge] : std::vector<std::pair<int, int>>{
             {-1, 0}, {3, 0}, {0, -1}, {0, 2}, {INT_MIN, 1}, {2, INT_MAX}}) {
        SCOPED_TRACE(testing::Message() << vertex << ", " << edge);
        EXPECT_EQ(m.get_entry(vertex, edge), 0);
        EXPECT_TRUE(m.error);
        EXPECT_EQ(m.get_entry(1, 1), 1);
        EXPECT_FALSE(m.error);
    }
    EXPECT_EQ(rows_of(m), (std::vector<std::string>{"10", "01", "10"}));
}

TEST(IncidenceMatrix, ReservingRoomChangesNothingThatShows) {
    INCIDENCE_MATRIX m(3);
    m.add_edge(0, 2);
    m.reserve_edges(1000);
    EXPECT_FALSE(m.error);
    EXPECT_EQ(rows_of(m), (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_EQ(m.get_edge_count(), 1);
    m.add_edge(1, 1);
    EXPECT_EQ(rows_of(m), (std::vector<std::string>{"10", "01", "10"}));

    m.reserve_edges(-1);
    EXPECT_TRUE(m.error);
    EXPECT_EQ(rows_of(m), (std::vector<std::string>{"10", "01", "10"}));
}

// A column takes no room per vertex: edges of a graph with the largest int of vertices fit.
TEST(IncidenceMatrix, ColumnsOfAnyNumberOfVerticesFit) {
    INCIDENCE_MATRIX m(INT_MAX);
    m.reserve_edges(2);
    m.add_edge(INT_MAX - 1, 0);
    m.add_edge(7, 7);
    EXPECT_FALSE(m.error);
    EXPECT_EQ(m.get_edge_count(), 2);
    EXPECT_EQ(m.get_entry(INT_MAX - 1, 0), 1);
    EXPECT_EQ(m.get_entry(0, 0), 1);
    EXPECT_EQ(m.get_entry(7, 0), 0);
    EXPECT_EQ(m.get_entry(7, 1), 1);
    EXPECT_EQ(m.get_entry(INT_MAX - 1, 1), 0);
}
