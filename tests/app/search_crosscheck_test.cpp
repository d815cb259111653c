// The step machine against an independent count of the components, on seeded random graphs.
#include "app_fixture.h"
#include "search_probe.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/connected_components.hpp>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;

struct Components {
    int count = 0;
    std::vector<int> rank; // per vertex: its component's place in the order of lowest vertices
};

// Fills the graph from cells with j >= i only, so each pair is added at most once; a loop becomes
// a self-edge, which joins nothing.
Components BoostComponents(CONNECTIVITY_MATRIX& matrix) {
    const int n = matrix.get_vertex_count();
    BoostGraph graph(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            if (matrix.cell(i, j) != 0)
                boost::add_edge(static_cast<std::size_t>(i), static_cast<std::size_t>(j), graph);
    std::vector<int> id(static_cast<std::size_t>(n));
    Components result;
    result.count = boost::connected_components(graph, id.data());
    // Number the components by their lowest vertex, whatever numbering the library chose.
    std::vector<int> rank_of_id(static_cast<std::size_t>(n), -1);
    int next_rank = 0;
    for (int v = 0; v < n; ++v) {
        // A reference into the table, so the rank set at a component's lowest vertex is found
        // again by its later ones: ids 1, 0, 1 give ranks 0, 1, 0.
        int& rank = rank_of_id[static_cast<std::size_t>(id[static_cast<std::size_t>(v)])];
        if (rank < 0)
            rank = next_rank++;
        result.rank.push_back(rank);
    }
    return result;
}

// What must hold between any two steps: the stack holds exactly the vertices marked as on it, each
// entry joined to the one below, and every square shows its vertex's mark.
void ExpectInvariants(CONNECTIVITY_MATRIX& matrix) {
    const std::vector<int>& stack = *SearchStack;
    std::set<int> on_stack(stack.begin(), stack.end());
    // A vertex stacked twice would make the set smaller than the stack.
    ASSERT_EQ(on_stack.size(), stack.size());
    for (std::size_t k = 1; k < stack.size(); ++k)
        ASSERT_NE(matrix.cell(stack[k - 1], stack[k]), 0);
    // The colour of a finished vertex is not checked here, as it depends on its component; the
    // test compares it once the search has ended.
    for (std::size_t v = 0; v < VisitMarks.size(); ++v) {
        ASSERT_EQ(on_stack.count(static_cast<int>(v)) == 1, VisitMarks[v] == OnStack);
        if (VisitMarks[v] == Unvisited) {
            ASSERT_EQ(VertexPanels[v]->Color(), clLime);
        }
        if (VisitMarks[v] == OnStack) {
            ASSERT_EQ(VertexPanels[v]->Color(), clRed);
        }
    }
}

} // namespace

using SearchCrossCheck = AppFixture;

TEST_F(SearchCrossCheck, RandomGraphsAgreeWithBoost) {
    // The fixed seed repeats the same draws on every run, so a failing graph can be met again.
    std::mt19937 random(20261215);
    const double densities[] = {0.0, 0.01, 0.03, 0.08, 0.2, 0.5, 1.0};
    for (int graph = 0; graph < 300; ++graph) {
        // Every tenth graph has up to 149 vertices, the others up to 39; 0 can come up too.
        const int n =
            graph % 10 == 0 ? static_cast<int>(random() % 150) : static_cast<int>(random() % 40);
        const double density = densities[random() % std::size(densities)];
        auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
        std::bernoulli_distribution joined(density);
        for (int i = 0; i < n; ++i)
            for (int j = i; j < n; ++j)
                matrix->cell(i, j) = joined(random) ? 1 : 0;
        SCOPED_TRACE("graph " + std::to_string(graph) + ": " + std::to_string(n) +
                     " vertices, density " + std::to_string(density));
        const Components expected = BoostComponents(*matrix);
        // The pointer is empty once moved into AdoptMatrix, so the checks after each step reach
        // the matrix through this reference.
        CONNECTIVITY_MATRIX& current = *matrix;
        // The previous graph's result box would otherwise still be counted, and the loop would end
        // before its first step.
        Modal().Clear();
        AdoptMatrix(std::move(matrix));

        // A push and a pop per vertex, one empty-stack step per component and the final step: 3
        // vertices in 2 components take 9, no vertices take 1.
        const int all_steps = 2 * n + expected.count + 1;
        int steps = 0;
        while (ResultBoxes() == 0 && steps < all_steps) {
            SearchStep();
            ++steps;
            // A failed ASSERT inside the helper only leaves the helper; this wrapper ends the test
            // as well.
            ASSERT_NO_FATAL_FAILURE(ExpectInvariants(current));
        }
        ASSERT_EQ(ResultBoxes(), 1);
        EXPECT_EQ(steps, all_steps);
        EXPECT_EQ(Modal().shown.back().text, ResultPrefix + std::to_string(expected.count));
        for (int v = 0; v < n; ++v) {
            const auto i = static_cast<std::size_t>(v);
            // The colours go round a table of twelve: rank 12 has the colour of rank 0.
            ASSERT_EQ(VertexPanels[i]->Color(), ComponentColors[expected.rank[i] % 12])
                << "vertex " << v + 1;
        }
    }
}
