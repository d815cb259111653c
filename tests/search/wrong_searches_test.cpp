// The wrong searches, each deciding from the state of a right method what a pupil with its
// misconception would do there, and each a search that can be run and taken back like the right
// ones.
#include "wrong_searches.h"

#include "edge_lists.h"
#include "search_snapshot.h"
#include "step_effect.h"
#include "step_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// 1–2, 1–4, 2–3, 2–5, 4–6, a loop at 3, and 7 alone.
constexpr int BranchingVertices = 7;
const EdgeList BranchingEdges = {{0, 1}, {0, 3}, {1, 2}, {1, 4}, {3, 5}, {2, 2}};

// The state of `method` after its first `steps` steps on `matrix`.
ComponentSearch After(const SearchMethod& method, CONNECTIVITY_MATRIX& matrix, std::size_t steps) {
    ComponentSearch search;
    search.method = &method;
    search.start(matrix.get_vertex_count());
    for (std::size_t k = 0; k < steps; ++k)
        search.step(matrix);
    return search;
}

struct DecisionCase {
    const SearchMethod& right;
    std::size_t steps; // of the right method, before the decision
    Misconception misconception;
    StepBranch branch;
    int vertex; // counted from 1; 0 for none
};

// GIVEN the states of each right method on a graph that branches, WHEN each wrong search decides
// its next step there, THEN it is what its misconception does, from the same marks and line, and
// the state is left as it was. Depth-first, after 1, 2 (stack 1 2): the lowest neighbour 3 is
// right; the queue's front 1 would take 4, the largest neighbour is 5, the visited one is 1. After
// stack 1 2 3: 3 is finished; the lowest unvisited vertex anywhere is 4. Breadth-first, queue 2 4:
// 3 is right; the back 4 would take 6. The root, the empty line and the end are the same for all.
TEST(WrongSearch, DecidesFromTheRightMethodsStateWhatItsMisconceptionDoes) {
    const auto matrix = MatrixOfEdges(BranchingVertices, BranchingEdges);
    const SearchMethod& dfs = DepthFirstSearch();
    const SearchMethod& bfs = BreadthFirstSearch();
    using M = Misconception;
    using B = StepBranch;
    const DecisionCase cases[] = {
        // Depth-first, stack 1 2: the right step takes 3 in.
        {dfs, 2, M::OtherMethod, B::Advance, 4},
        {dfs, 2, M::LargestFirst, B::Advance, 5},
        {dfs, 2, M::NoGoingBack, B::Advance, 3},
        {dfs, 2, M::VisitedVertex, B::Advance, 1},
        {dfs, 2, M::EarlyFinish, B::Retreat, 2},
        // Stack 1 2 3: the right step finishes 3.
        {dfs, 3, M::OtherMethod, B::Advance, 4},
        {dfs, 3, M::LargestFirst, B::Retreat, 3},
        {dfs, 3, M::NoGoingBack, B::Advance, 4},
        {dfs, 3, M::VisitedVertex, B::Advance, 2},
        {dfs, 3, M::EarlyFinish, B::Retreat, 3},
        // Stack 1 4 6: the right step finishes 6; the bottom has nothing left either.
        {dfs, 9, M::OtherMethod, B::Retreat, 1},
        {dfs, 9, M::NoGoingBack, B::Advance, 7},
        {dfs, 9, M::VisitedVertex, B::Advance, 4},
        // Stack 1, after 2 is finished: 2 is what the visited search takes.
        {dfs, 7, M::VisitedVertex, B::Advance, 2},
        {dfs, 7, M::OtherMethod, B::Advance, 4},
        // Breadth-first, queue 1 2: the right step puts 4 at the back.
        {bfs, 2, M::OtherMethod, B::Advance, 3},
        {bfs, 2, M::LargestFirst, B::Advance, 4},
        {bfs, 2, M::NoGoingBack, B::Advance, 3},
        // The back, 2, is left out: 4 is unvisited, and taken in as the right search does.
        {bfs, 2, M::VisitedVertex, B::Advance, 4},
        {bfs, 2, M::EarlyFinish, B::Retreat, 1},
        // Queue 2 4: the right step puts 3 at the back.
        {bfs, 4, M::OtherMethod, B::Advance, 6},
        {bfs, 4, M::LargestFirst, B::Advance, 5},
        {bfs, 4, M::NoGoingBack, B::Advance, 3},
        {bfs, 4, M::VisitedVertex, B::Advance, 1},
        {bfs, 4, M::EarlyFinish, B::Retreat, 2},
        // Queue 2 4 3: the right step puts 5 at the back; the back, 3, has nothing left.
        {bfs, 5, M::OtherMethod, B::Retreat, 3},
        {bfs, 5, M::VisitedVertex, B::Advance, 1},
        // Queue 3 5 6: the right step finishes 3.
        {bfs, 9, M::OtherMethod, B::Retreat, 6},
        {bfs, 9, M::LargestFirst, B::Retreat, 3},
        {bfs, 9, M::NoGoingBack, B::Advance, 7},
        {bfs, 9, M::VisitedVertex, B::Advance, 2},
        // The first root, the empty line and the end.
        {dfs, 0, M::NoGoingBack, B::NewRoot, 1},
        {bfs, 0, M::LargestFirst, B::NewRoot, 1},
        {dfs, 12, M::EarlyFinish, B::EmptyStack, 0},
        {bfs, 12, M::OtherMethod, B::EmptyStack, 0},
        {dfs, 13, M::LargestFirst, B::NewRoot, 7},
        {bfs, 16, M::VisitedVertex, B::Final, 0},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(std::string(c.right.id()) + " after " + std::to_string(c.steps) +
                     " steps, misconception " + std::to_string(static_cast<int>(c.misconception)));
        const ComponentSearch search = After(c.right, *matrix, c.steps);
        const ComponentSearch before = search;
        const StepOutcome step = wrong_search(c.right, c.misconception).next_step(search, *matrix);
        EXPECT_EQ(step.branch, c.branch);
        EXPECT_EQ(step.vertex, c.vertex - 1);
        EXPECT_EQ(search.marks, before.marks);
        EXPECT_EQ(*search.stack, *before.stack);
        EXPECT_EQ(search.head, before.head);
        EXPECT_EQ(search.state.currentVertex, before.state.currentVertex);
    }
}

TEST(WrongSearch, TheOtherMethodsOrderIsTheOtherRightMethod) {
    EXPECT_EQ(&wrong_search(DepthFirstSearch(), Misconception::OtherMethod), &BreadthFirstSearch());
    EXPECT_EQ(&wrong_search(BreadthFirstSearch(), Misconception::OtherMethod), &DepthFirstSearch());
}

// What a run of `method` on `matrix` made: its steps, each vertex's component (-1 for one never
// finished) and the order in which vertices were taken in. Stops after `most` steps; on the way,
// every state is recorded, each line is checked against the one the history works out from the
// steps, and at the end the history goes back to the start through every state.
// GIVEN the state the largest neighbour first leaves after the root and one vertex (breadth-first,
// the queue 1 4), WHEN the right method decides there, THEN it takes the front's lowest unvisited
// neighbour, 2, below the vertex last taken in: it reads the state by its rule alone.
TEST(WrongSearch, TheRightMethodDecidesFromAWrongSearchsStateByItsRule) {
    const auto matrix = MatrixOfEdges(BranchingVertices, BranchingEdges);
    for (const SearchMethod* right : search_methods()) {
        SCOPED_TRACE(std::string(right->id()));
        const ComponentSearch search =
            After(wrong_search(*right, Misconception::LargestFirst), *matrix, 2);
        ASSERT_EQ(std::vector<int>(search.line().begin(), search.line().end()),
                  (std::vector<int>{0, 3}));
        const StepOutcome step = right->next_step(search, *matrix);
        EXPECT_EQ(step.branch, StepBranch::Advance);
        EXPECT_EQ(step.vertex, right == &DepthFirstSearch() ? 5 : 1);
    }
}

struct SearchRun {
    std::vector<StepOutcome> steps;
    std::vector<int> component;
    std::vector<int> taken_in;
};

SearchRun RunAndTakeBack(const SearchMethod& method, CONNECTIVITY_MATRIX& matrix,
                         std::size_t most) {
    const int n = matrix.get_vertex_count();
    ComponentSearch search;
    search.method = &method;
    search.start(n);
    StepHistory history;
    history.clear();
    SearchRun run;
    run.component.assign(static_cast<std::size_t>(n), -1);
    std::vector<SearchSnapshot> states{Snapshot(search)};
    while (run.steps.size() < most && !history.finished()) {
        const StepOutcome step = history.forward(search, matrix);
        run.steps.push_back(step);
        if (step.branch == StepBranch::Retreat)
            run.component[static_cast<std::size_t>(step.vertex)] = search.state.componentCount;
        if ((step.branch == StepBranch::NewRoot || step.branch == StepBranch::Advance) &&
            std::find(run.taken_in.begin(), run.taken_in.end(), step.vertex) == run.taken_in.end())
            run.taken_in.push_back(step.vertex);
        states.push_back(Snapshot(search));
        EXPECT_EQ(history.stack_after(history.position(), method), states.back().stack)
            << "after step " << history.position();
    }
    while (history.position() > 0) {
        history.back(search);
        EXPECT_EQ(Snapshot(search), states[history.position()])
            << "back to step " << history.position();
    }
    return run;
}

std::vector<int> Range(int n) {
    std::vector<int> numbers;
    for (int v = 0; v < n; ++v)
        numbers.push_back(v);
    return numbers;
}

// GIVEN a graph that branches and a random one, WHEN each wrong search that ends is run whole in
// either method and taken back, THEN it ends as its misconception makes it: the largest neighbour
// first finds the right components in another order of visits; no going back takes the vertices
// in by their numbers and counts one component; finishing at once counts every vertex as one.
// Every state comes back on the way back, and the line is the one worked out from the steps.
TEST(WrongSearch, TheSearchesThatEndEndAsTheirMisconceptionMakesThem) {
    const auto branching = MatrixOfEdges(BranchingVertices, BranchingEdges);
    const auto random = MatrixOfEdges(30, RandomEdges(30, 0.1, 4, true));
    for (CONNECTIVITY_MATRIX* matrix : {branching.get(), random.get()}) {
        const int n = matrix->get_vertex_count();
        for (const SearchMethod* right : search_methods()) {
            SCOPED_TRACE(std::to_string(n) + " vertices, " + std::string(right->id()));
            const SearchRun proper = RunAndTakeBack(*right, *matrix, 1000);
            const int components =
                proper.steps.empty()
                    ? 0
                    : *std::max_element(proper.component.begin(), proper.component.end()) + 1;

            const SearchRun largest =
                RunAndTakeBack(wrong_search(*right, Misconception::LargestFirst), *matrix, 1000);
            EXPECT_EQ(largest.component, proper.component);
            EXPECT_NE(largest.taken_in, proper.taken_in);
            EXPECT_EQ(largest.steps.size(), static_cast<std::size_t>(2 * n + components + 1));

            const SearchRun jump =
                RunAndTakeBack(wrong_search(*right, Misconception::NoGoingBack), *matrix, 1000);
            EXPECT_EQ(jump.taken_in, Range(n));
            EXPECT_EQ(jump.component, std::vector<int>(static_cast<std::size_t>(n), 0));
            EXPECT_EQ(jump.steps.size(), static_cast<std::size_t>(2 * n + 2));

            const SearchRun early =
                RunAndTakeBack(wrong_search(*right, Misconception::EarlyFinish), *matrix, 1000);
            EXPECT_EQ(early.component, Range(n));
            EXPECT_EQ(early.steps.size(), static_cast<std::size_t>(3 * n + 1));
        }
    }
}

// GIVEN the graph that branches, WHEN the search that takes visited vertices is run, THEN it takes
// in unvisited neighbours as the right search does until the lowest one left is visited (1 from 2
// on the stack 1 2; 2 from the front 1 of the queue 1 2 4), then takes that one again and again: a
// vertex taken again changes nothing, so it never ends. Taking its steps back gives every state
// again.
TEST(WrongSearch, TakingVisitedVerticesGoesRoundInCircles) {
    const auto matrix = MatrixOfEdges(BranchingVertices, BranchingEdges);
    const struct {
        const SearchMethod& right;
        std::vector<int> taken_in;
        int again;
    } cases[] = {
        {DepthFirstSearch(), {0, 1}, 0},
        {BreadthFirstSearch(), {0, 1, 3}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.right.id()));
        const SearchRun run =
            RunAndTakeBack(wrong_search(c.right, Misconception::VisitedVertex), *matrix, 12);
        ASSERT_EQ(run.steps.size(), 12u);
        EXPECT_EQ(run.taken_in, c.taken_in);
        for (std::size_t k = c.taken_in.size(); k < run.steps.size(); ++k) {
            EXPECT_EQ(run.steps[k].branch, StepBranch::Advance) << k;
            EXPECT_EQ(run.steps[k].vertex, c.again) << k;
        }
    }
}

} // namespace
