#include "step_history.h"

#include "component_colours.h"
#include "edge_lists.h"
#include "step_explanation.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Snapshot {
    std::vector<int> marks;
    std::vector<int> stack;
    bool needNewRoot;
    int currentVertex;
    int componentCount;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const ComponentSearch& search) {
    return {search.marks, *search.stack, search.state.needNewRoot, search.state.currentVertex,
            search.state.componentCount};
}

struct GraphCase {
    std::string name;
    int n;
    std::vector<std::pair<int, int>> edges;
};

std::vector<std::pair<int, int>> Pairs(int count) {
    std::vector<std::pair<int, int>> edges;
    for (int k = 0; k < count; ++k)
        edges.emplace_back(2 * k, 2 * k + 1);
    return edges;
}

class StepHistoryWalks : public testing::TestWithParam<GraphCase> {
protected:
    void SetUp() override {
        const GraphCase& c = GetParam();
        matrix = std::make_unique<CONNECTIVITY_MATRIX>(c.n);
        for (const auto& [u, v] : c.edges)
            matrix->cell(u, v) = 1;
        // The scan cursor keeps what the search of an earlier graph left in it.
        search.state.currentVertex = 7;
        search.start(c.n);
        history.clear(search);

        // The states a plain forward run goes through, with what each step did.
        ComponentSearch plain = search;
        states.push_back(Take(plain));
        StepOutcome step;
        do {
            step = plain.step(*matrix);
            steps.push_back(step);
            states.push_back(Take(plain));
        } while (step.branch != StepBranch::Final);
    }

    void ExpectAt(std::size_t position, const char* move) {
        ASSERT_EQ(history.position(), position) << move;
        ASSERT_EQ(Take(search), states[position]) << move << " to step " << position;
    }

    std::unique_ptr<CONNECTIVITY_MATRIX> matrix;
    ComponentSearch search;
    StepHistory history;
    std::vector<Snapshot> states;
    std::vector<StepOutcome> steps;
};

// GIVEN a forward run recorded state by state, WHEN random walks of steps forward and back, to the
// start, to the end and jumps are made, THEN after every move the search is exactly in the state
// that the same number of steps forward gave, its scan cursor included.
TEST_P(StepHistoryWalks, EveryMoveGivesTheRecordedState) {
    const std::size_t total = steps.size();
    std::mt19937 random(GetParam().n * 31 + 5);
    for (int move = 0; move < 400; ++move) {
        const std::size_t at = history.position();
        switch (random() % 5) {
        case 0:
            if (!history.at_end())
                history.forward(search, *matrix);
            ExpectAt(std::min(at + 1, total), "forward");
            break;
        case 1:
            if (at > 0)
                history.back(search);
            ExpectAt(at > 0 ? at - 1 : 0, "back");
            break;
        case 2:
            while (history.position() > 0)
                history.back(search);
            ExpectAt(0, "to start");
            break;
        case 3:
            while (!history.at_end())
                history.forward(search, *matrix);
            ExpectAt(total, "to end");
            break;
        default: {
            const std::size_t target = random() % (history.size() + 1);
            while (history.position() > target)
                history.back(search);
            while (history.position() < target)
                history.forward(search, *matrix);
            ExpectAt(target, "jump");
        }
        }
    }
}

// A step taken back reports what the step had done, and the rows the log shows of every step (its
// outcome, the stack and the count after it) are those of the forward run.
TEST_P(StepHistoryWalks, RowsAndTakenBackStepsMatchTheForwardRun) {
    while (!history.at_end())
        history.forward(search, *matrix);
    ASSERT_EQ(history.size(), steps.size());
    for (std::size_t k = 1; k <= steps.size(); ++k) {
        const StepOutcome row = history.outcome(k);
        EXPECT_EQ(row.branch, steps[k - 1].branch) << k;
        EXPECT_EQ(row.vertex, steps[k - 1].vertex) << k;
        EXPECT_EQ(row.colour, steps[k - 1].colour) << k;
        EXPECT_EQ(history.stack_after(k), states[k].stack) << k;
        EXPECT_EQ(history.components_after(k), states[k].componentCount) << k;
    }
    for (std::size_t k = steps.size(); k > 0; --k) {
        const StepOutcome back = history.back(search);
        EXPECT_EQ(back.branch, steps[k - 1].branch) << k;
        EXPECT_EQ(back.vertex, steps[k - 1].vertex) << k;
        EXPECT_EQ(back.colour, steps[k - 1].colour) << k;
    }
    // The steps made stay: the log lists the furthest step reached.
    EXPECT_EQ(history.size(), steps.size());
}

INSTANTIATE_TEST_SUITE_P(Graphs, StepHistoryWalks,
                         testing::Values(GraphCase{"OneVertex", 1, {}}, GraphCase{"NoEdges", 6, {}},
                                         GraphCase{"Complete", 7, CompleteEdges(7)},
                                         GraphCase{"FourteenComponents", 28, Pairs(14)},
                                         GraphCase{"Loops", 5, {{0, 0}, {1, 1}, {1, 3}, {4, 4}}},
                                         GraphCase{"EmptyGraph", 0, {}},
                                         GraphCase{"Random1", 30, RandomEdges(30, 0.08, 1, true)},
                                         GraphCase{"Random2", 40, RandomEdges(40, 0.04, 2, true)},
                                         GraphCase{"Random3", 25, RandomEdges(25, 0.3, 3, true)}),
                         [](const testing::TestParamInfo<GraphCase>& info) {
                             return info.param.name;
                         });

// The sentences name the vertices as the pupil sees them (from 1), the vertex the search came from,
// the colour by the name a pupil uses, and the count.
TEST(StepExplanation, SaysWhatEachKindOfStepDid) {
    const struct {
        StepOutcome step;
        std::vector<int> stack;
        int components;
        std::string sentence;
    } cases[] = {
        {{StepBranch::NewRoot, 2},
         {2},
         1,
         "Вершина 3 — первая непосещённая: новый корень, кладём её в стек."},
        {{StepBranch::Advance, 4},
         {0, 2, 4},
         0,
         "У вершины 3 есть непосещённый сосед 5: идём в него и кладём 5 в стек."},
        {{StepBranch::Retreat, 4, 8},
         {0, 2},
         8,
         "У вершины 5 не осталось непосещённых соседей: вершина пройдена, красим её в цвет "
         "компоненты (коричневый) и снимаем со стека."},
        {{StepBranch::EmptyStack}, {}, 1, "Стек пуст: компонента 1 найдена целиком."},
        {{StepBranch::Final},
         {},
         2,
         "Непосещённых вершин нет: поиск закончен, компонент связности — 2."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(explain_step(c.step, c.stack, c.components), c.sentence);
}

} // namespace
