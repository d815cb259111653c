#include "incidence_matrix.h"

#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <string>
#include <vector>

namespace {

// Each row as its entries side by side, "110" for a row with three columns.
std::vector<std::string> rows_of(const INCIDENCE_MATRIX& m) {
    std::vector<std::string> rows;
    for (int i = 0; i < m.vertex_count; ++i) {
        std::string row;
        for (int k = 0; k < m.edge_count; ++k) {
            row += std::to_string(m.stored(i, k));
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

TEST(IncidenceMatrix, RoomBeyondWhatMemoryCanAddressIsOutOfMemory) {
    // (2^31 - 1)^2 ints are more than a vector can hold on any 64-bit system.
    INCIDENCE_MATRIX m(INT_MAX);
    EXPECT_THROW(m.reserve_edges(INT_MAX), std::bad_alloc);
    EXPECT_EQ(m.get_vertex_count(), INT_MAX);
    EXPECT_EQ(m.get_edge_count(), 0);
}
