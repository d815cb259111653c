/*
 * Exercises a square 0/1 matrix through cell(), which takes a pair of vertices in either order,
 * and compares the outcome with the raw row-major storage to show where a write really lands. The
 * error flag reflects the latest cell() call, so it has to be read before the next one.
 */
#include "connectivity_matrix.h"
#include "matrix_storage.h"

#include "graph_storage.h"

#include <gtest/gtest.h>

TEST(ConnectivityMatrix, NewMatrixIsAllZeros) {
    CONNECTIVITY_MATRIX m(4);
    EXPECT_EQ(matrix_storage(m), std::vector<int>(16, 0));
}

TEST(ConnectivityMatrix, BothOrdersOfAPairAddressTheCellAboveTheDiagonal) {
    CONNECTIVITY_MATRIX m(4);
    m.cell(2, 1) = 1;
    EXPECT_FALSE(m.error);
    EXPECT_EQ(m.cell(1, 2), 1);
    EXPECT_EQ(&m.cell(1, 2), &m.cell(2, 1));
    EXPECT_EQ(GRAPH_STORAGE::cell(m, 1, 2), 1);
    EXPECT_EQ(GRAPH_STORAGE::cell(m, 2, 1), 0);

    m.cell(3, 3) = 1;
    EXPECT_EQ(GRAPH_STORAGE::cell(m, 3, 3), 1);
    // Row-major with 4 columns: (1, 2) is element 1 * 4 + 2 = 6 and (3, 3) is element 15.
    EXPECT_EQ(matrix_storage(m), (std::vector<int>{0, 0, 0, 0, //
                                                   0, 0, 1, 0, //
                                                   0, 0, 0, 0, //
                                                   0, 0, 0, 1}));
}

TEST(ConnectivityMatrix, RefusedAccessHandsBackAScratchCellThatReadsZero) {
    CONNECTIVITY_MATRIX m(4);
    m.cell(0, 3) = 1;
    const std::vector<int> before = matrix_storage(m);

    int& scratch = m.cell(4, 0);
    EXPECT_TRUE(m.error);
    EXPECT_EQ(scratch, 0);
    scratch = 7;
    EXPECT_EQ(matrix_storage(m), before);
    EXPECT_EQ(m.get_vertex_count(), 4);
    // The scratch cell is emptied again by the next refusal, so a refused read never sees the 7.
    EXPECT_EQ(m.cell(0, 4), 0);
    EXPECT_TRUE(m.error);
    EXPECT_EQ(m.cell(0, 0), 0);
    EXPECT_FALSE(m.error);
}

TEST(ConnectivityMatrix, WritingCellsCountsNoEdge) {
    CONNECTIVITY_MATRIX m(3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            m.cell(i, j) = 1;
        }
    }
    EXPECT_EQ(m.get_edge_count(), 0);
    // Nine writes reach only six cells, because (i, j) and (j, i) share one; the three below the
    // diagonal stay 0.
    EXPECT_EQ(matrix_storage(m), (std::vector<int>{1, 1, 1, 0, 1, 1, 0, 0, 1}));
}
