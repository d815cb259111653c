#include "graph_storage.h"
// The random graph: the draws, the rule that joins a pair, their order, and the seeding.
#include "app_fixture.h"
#include "fed_draws.h"
#include "random_graph.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

class RandomGraph : public AppFixture {
protected:
    void TearDown() override {
        fed_.reset();
        AppFixture::TearDown();
    }

    // Hands out `draws` in order and counts every draw taken.
    void FeedDraws(std::vector<int> draws) {
        fed_.reset();
        fed_.emplace(std::move(draws));
    }
    std::size_t Taken() const { return fed_->Taken(); }

    static void CreateRandomGraph(int n, int v) {
        Form1->CSpinEdit4->SetValue(n);
        Form1->CSpinEdit1->SetValue(v);
        Form1->Button1->Click();
    }

    // The edges of the current graph as pairs i < j.
    static std::vector<std::pair<int, int>> Edges() {
        std::vector<std::pair<int, int>> edges;
        const int n = CurrentMatrix->get_vertex_count();
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (CurrentMatrix->cell(i, j) != 0)
                    edges.emplace_back(i, j);
        return edges;
    }

    std::optional<FedDraws> fed_;
};

// The last draw that joins a pair, for each telling percentage: r / 32767 <= v / 100.
struct Boundary {
    int v;
    int last_joining;
};

TEST_F(RandomGraph, JoinsAPairExactlyWhenItsDrawIsWithinThePercentage) {
    for (const Boundary& b : {Boundary{0, 0}, Boundary{1, 327}, Boundary{20, 6553},
                              Boundary{50, 16383}, Boundary{100, 32767}}) {
        SCOPED_TRACE("v = " + std::to_string(b.v));
        FeedDraws({b.last_joining});
        CreateRandomGraph(2, b.v);
        EXPECT_EQ(CurrentMatrix->cell(0, 1), 1) << "draw " << b.last_joining;
        if (b.last_joining < 32767) {
            FeedDraws({b.last_joining + 1});
            CreateRandomGraph(2, b.v);
            EXPECT_EQ(CurrentMatrix->cell(0, 1), 0) << "draw " << b.last_joining + 1;
        }
    }
}

// The scaled draw against v * 0.01 decides as the exact integer rule r * 100 <= v * 32767 does,
// for every draw and every percentage.
TEST_F(RandomGraph, ScaledDrawAgreesWithTheIntegerRuleEverywhere) {
    int next = 0;
    const InjectedDraws counting([&next] { return next++; });
    for (int r = 0; r <= 32767; ++r) {
        const double x = RandomUnit();
        for (int v = 0; v <= 100; ++v)
            ASSERT_EQ(x <= v * 0.01, r * 100 <= v * 32767) << "r = " << r << ", v = " << v;
    }
    next = 0;
    EXPECT_EQ(RandomUnit(), 0.0);
    next = 32767;
    EXPECT_EQ(RandomUnit(), 1.0);
}

// One draw per pair, in the order (0,1), (0,2), (0,3), (1,2), (1,3), (2,3); nothing on the
// diagonal, and only the stored cell above it is written.
TEST_F(RandomGraph, DrawsOncePerPairInRowOrder) {
    FeedDraws({0, 32767, 32767, 32767, 32767, 6553});
    CreateRandomGraph(4, 20);
    EXPECT_EQ(Taken(), 6u);
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(CurrentMatrix->cell(i, i), 0);
        for (int j = 0; j < i; ++j)
            EXPECT_EQ(GRAPH_STORAGE::cell(*CurrentMatrix, i, j), 0) << i << ", " << j;
    }
    EXPECT_EQ(CurrentMatrix->cell(3, 2), 1);
}

TEST_F(RandomGraph, OneVertexTakesNoDrawButSeedsTheGenerator) {
    RandomSeeded = false;
    FeedDraws({});
    CreateRandomGraph(1, 100);
    EXPECT_EQ(Taken(), 0u);
    EXPECT_TRUE(RandomSeeded);
    EXPECT_EQ(CurrentMatrix->get_vertex_count(), 1);
    EXPECT_EQ(VisitMarks, std::vector<int>{0});
}

TEST_F(RandomGraph, CompleteAtOneHundredPercentEmptyAtZeroBarTheDrawZero) {
    CreateRandomGraph(30, 100);
    EXPECT_EQ(Edges().size(), 30u * 29 / 2);
    FeedDraws(std::vector<int>(30 * 29 / 2, 1));
    CreateRandomGraph(30, 0);
    EXPECT_TRUE(Edges().empty());
}

// Seeded at the first graph only: two graphs made within the same second still differ.
TEST_F(RandomGraph, IsSeededOnceSoGraphsInARowDiffer) {
    CreateRandomGraph(40, 50);
    const auto first = Edges();
    CreateRandomGraph(40, 50);
    EXPECT_NE(Edges(), first);
}

TEST_F(RandomGraph, SameSeedGivesTheSameGraph) {
    RandomSeeded = true;
    SeedRandom(20260101);
    CreateRandomGraph(50, 30);
    const auto first = Edges();
    SeedRandom(20260101);
    CreateRandomGraph(50, 30);
    EXPECT_EQ(Edges(), first);
    SeedRandom(20260102);
    CreateRandomGraph(50, 30);
    EXPECT_NE(Edges(), first);
}

// The generator's own draws: whole numbers 0..32767, spread evenly.
TEST_F(RandomGraph, GeneratorDrawsFifteenBitsEvenly) {
    SeedRandom(7);
    constexpr int Draws = 1 << 20;
    std::array<int, 32> buckets{};
    int lowest = 32767;
    int highest = 0;
    for (int k = 0; k < Draws; ++k) {
        const int r = RandomDraw();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        ++buckets[static_cast<std::size_t>(r / 1024)];
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 32767);
    for (const int count : buckets)
        EXPECT_NEAR(count, Draws / 32, Draws / 32 / 20); // within 5 %
}

} // namespace
