#include "step_history.h"

#include "component_colours.h"
#include "edge_lists.h"
#include "search_method.h"
#include "search_snapshot.h"
#include "step_explanation.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

struct GraphCase {
    std::string name;
    int n;
    std::vector<std::pair<int, int>> edges;
    const SearchMethod* method = &DepthFirstSearch();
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
        search.method = c.method;
        // The scan cursor keeps what the search of an earlier graph left in it.
        search.state.currentVertex = 7;
        search.start(c.n);
        history.clear();

        // The states a plain forward run goes through, with what each step did.
        ComponentSearch plain = search;
        states.push_back(Snapshot(plain));
        StepOutcome step;
        do {
            step = plain.step(*matrix);
            steps.push_back(step);
            states.push_back(Snapshot(plain));
        } while (step.branch != StepBranch::Final);
    }

    void ExpectAt(std::size_t position, const char* move) {
        ASSERT_EQ(history.position(), position) << move;
        ASSERT_EQ(Snapshot(search), states[position]) << move << " to step " << position;
    }

    std::unique_ptr<CONNECTIVITY_MATRIX> matrix;
    ComponentSearch search;
    StepHistory history;
    std::vector<SearchSnapshot> states;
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
        EXPECT_EQ(history.stack_after(k, *GetParam().method), states[k].stack) << k;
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

// GIVEN the search at each state of the forward run, WHEN its next step is decided, THEN the search
// is left exactly as it was (the exercise grades a wrong guess this way), and taking the step so
// decided gives the step and the state that the forward run made.
TEST_P(StepHistoryWalks, DecidingTheNextStepChangesNothingAndTakingItIsTheStep) {
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const StepOutcome next = search.next_step(*matrix);
        ASSERT_EQ(Snapshot(search), states[k]) << "deciding step " << k + 1;
        EXPECT_EQ(next.branch, steps[k].branch) << k + 1;
        EXPECT_EQ(next.vertex, steps[k].vertex) << k + 1;
        EXPECT_EQ(next.colour, steps[k].colour) << k + 1;
        history.forward(search, next);
        ExpectAt(k + 1, "taking the decided step");
    }
}

// GIVEN steps made up to some step and the search gone back before it, WHEN it goes further and
// the steps beyond the old furthest one are forgotten, THEN the furthest step reached is the old
// one again, never fewer than the present state's, and going forward again gives the states of the
// forward run, the empty-stack steps counted as before.
TEST_P(StepHistoryWalks, ForgettingTheStepsBeyondAStepKeepsThoseUpToIt) {
    const std::size_t total = steps.size();
    const std::size_t furthest = total * 2 / 3;
    while (history.position() < furthest)
        history.forward(search, *matrix);
    while (history.position() > furthest / 2)
        history.back(search);
    while (!history.at_end())
        history.forward(search, *matrix);
    while (history.position() > furthest / 2)
        history.back(search);

    history.forget_steps_beyond(furthest);
    EXPECT_EQ(history.size(), furthest);
    history.forget_steps_beyond(0);
    EXPECT_EQ(history.size(), furthest / 2) << "the steps up to the present state stay";
    while (!history.at_end())
        history.forward(search, *matrix);
    ExpectAt(total, "forward after forgetting");
    for (std::size_t k = 1; k <= total; ++k)
        ASSERT_EQ(history.components_after(k), states[k].componentCount) << k;
}

// The graphs, each searched by `method`.
std::vector<GraphCase> Walked(const SearchMethod& method) {
    std::vector<GraphCase> cases = {GraphCase{"OneVertex", 1, {}},
                                    GraphCase{"NoEdges", 6, {}},
                                    GraphCase{"Complete", 7, CompleteEdges(7)},
                                    GraphCase{"FourteenComponents", 28, Pairs(14)},
                                    GraphCase{"Loops", 5, {{0, 0}, {1, 1}, {1, 3}, {4, 4}}},
                                    GraphCase{"EmptyGraph", 0, {}},
                                    GraphCase{"Random1", 30, RandomEdges(30, 0.08, 1, true)},
                                    GraphCase{"Random2", 40, RandomEdges(40, 0.04, 2, true)},
                                    GraphCase{"Random3", 25, RandomEdges(25, 0.3, 3, true)}};
    for (GraphCase& c : cases)
        c.method = &method;
    return cases;
}

std::string CaseName(const testing::TestParamInfo<GraphCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Graphs, StepHistoryWalks, testing::ValuesIn(Walked(DepthFirstSearch())),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(BreadthFirst, StepHistoryWalks,
                         testing::ValuesIn(Walked(BreadthFirstSearch())), CaseName);

// Every sentence of a search by `method` on `n` vertices joined by `edges`, step by step.
std::vector<std::string> Sentences(int n, const std::vector<std::pair<int, int>>& edges,
                                   const SearchMethod& method = DepthFirstSearch()) {
    CONNECTIVITY_MATRIX matrix(n);
    for (const auto& [u, v] : edges)
        matrix.cell(u, v) = 1;
    ComponentSearch search;
    search.method = &method;
    search.start(n);
    std::vector<std::string> sentences;
    StepOutcome step;
    do {
        step = search.step(matrix);
        sentences.push_back(
            method.explain(step, search.line(), search.state.componentCount, matrix, {}));
    } while (step.branch != StepBranch::Final);
    return sentences;
}

// The sentence of step `step` (counted from 1) of a search whose sentences are `run`.
struct SentenceCase {
    const std::vector<std::string>& run;
    std::size_t step;
    std::string sentence;
};

void ExpectSentences(std::span<const SentenceCase> cases) {
    for (const SentenceCase& c : cases)
        EXPECT_EQ(c.run[c.step - 1], c.sentence) << "step " << c.step;
}

const std::vector<std::pair<int, int>> CycleAndLoop = {{0, 1}, {1, 2}, {2, 3}, {3, 4},
                                                       {4, 5}, {5, 0}, {6, 6}};

// GIVEN the cycle 1-2-3-4-5-6-1 beside a vertex 7 with only a loop, and the complete graph on six
// vertices, WHEN they are searched, THEN each sentence names the rule and the numbers that decide
// the step: the lowest-numbered unvisited vertex or neighbour, the smaller neighbours already
// visited, each neighbour of a finished vertex on the stack or finished (the cycle's edge back to
// 1 among them), a loop told as leading nowhere, and «и ещё k» past three numbers.
TEST(StepExplanation, NamesTheRuleAndTheNumbersThatDecideTheStep) {
    const std::vector<std::string> cycle = Sentences(7, CycleAndLoop);
    const std::vector<std::string> complete = Sentences(6, CompleteEdges(6));
    const SentenceCase cases[] = {
        {cycle, 1,
         "Вершина 1 — непосещённая вершина с наименьшим номером: новый корень, кладём её в стек."},
        {cycle, 2,
         "У вершины 1 непосещённый сосед с наименьшим номером — 2: идём в него и кладём 2 в "
         "стек."},
        {cycle, 3,
         "У вершины 2 непосещённый сосед с наименьшим номером — 3 (сосед 1 уже посещён): идём в "
         "него и кладём 3 в стек."},
        {cycle, 7,
         "Все соседи вершины 6 уже посещены: 1 (в стеке) и 5 (в стеке). Вершина пройдена: красим "
         "её в цвет компоненты (жёлтый) и снимаем со стека."},
        {cycle, 8,
         "Все соседи вершины 5 уже посещены: 4 (в стеке) и 6 (пройдена). Вершина пройдена: "
         "красим её в цвет компоненты (жёлтый) и снимаем со стека."},
        {cycle, 12,
         "Все соседи вершины 1 уже посещены: 2 (пройдена) и 6 (пройдена). Вершина пройдена: "
         "красим её в цвет компоненты (жёлтый) и снимаем со стека."},
        {cycle, 13, "Стек пуст: компонента 1 найдена целиком."},
        {cycle, 14,
         "Вершина 7 — непосещённая вершина с наименьшим номером (вершины 1–6 уже пройдены): новый "
         "корень, кладём её в стек."},
        {cycle, 15,
         "У вершины 7 нет других соседей: петля 7–7 не ведёт к новой вершине. Вершина пройдена: "
         "красим её в цвет компоненты (синий) и снимаем со стека."},
        {cycle, 17, "Непосещённых вершин нет: поиск закончен, компонент связности — 2."},
        {complete, 6,
         "У вершины 5 непосещённый сосед с наименьшим номером — 6 (соседи 1, 2, 3 и ещё 1 уже "
         "посещены): идём в него и кладём 6 в стек."},
        {complete, 7,
         "Все соседи вершины 6 уже посещены: 1 (в стеке), 2 (в стеке), 3 (в стеке) и ещё 2. "
         "Вершина пройдена: красим её в цвет компоненты (жёлтый) и снимаем со стека."},
        {complete, 10,
         "Все соседи вершины 3 уже посещены: 1 (в стеке), 2 (в стеке), 4 (пройдена) и ещё 2. "
         "Вершина пройдена: красим её в цвет компоненты (жёлтый) и снимаем со стека."},
    };
    ASSERT_EQ(cycle.size(), 17u);
    ASSERT_EQ(complete.size(), 14u);
    ExpectSentences(cases);
}

// GIVEN the same cycle beside a vertex with only a loop, and the complete graph on six vertices,
// WHEN they are searched breadth-first, THEN each sentence names the queue: the vertex at its
// front and the lowest-numbered unvisited neighbour that goes to its back, past the smaller ones
// visited; each neighbour of a finished vertex still in the queue or finished.
TEST(StepExplanation, TheBreadthFirstSentencesNameTheQueuesFrontAndBack) {
    const std::vector<std::string> cycle = Sentences(7, CycleAndLoop, BreadthFirstSearch());
    const std::vector<std::string> complete = Sentences(6, CompleteEdges(6), BreadthFirstSearch());
    const SentenceCase cases[] = {
        {cycle, 1,
         "Вершина 1 — непосещённая вершина с наименьшим номером: новый корень, ставим её в "
         "очередь."},
        {cycle, 2,
         "Вершина 1 в начале очереди: её наименьший непосещённый сосед 2 встаёт в конец очереди."},
        {cycle, 3,
         "Вершина 1 в начале очереди: её наименьший непосещённый сосед 6 (сосед 2 уже посещён) "
         "встаёт в конец очереди."},
        {cycle, 4,
         "Все соседи вершины 1 уже посещены: 2 (в очереди) и 6 (в очереди). Вершина пройдена: "
         "красим её в цвет компоненты (жёлтый) и убираем из очереди."},
        {cycle, 5,
         "Вершина 2 в начале очереди: её наименьший непосещённый сосед 3 (сосед 1 уже посещён) "
         "встаёт в конец очереди."},
        {cycle, 6,
         "Все соседи вершины 2 уже посещены: 1 (пройдена) и 3 (в очереди). Вершина пройдена: "
         "красим её в цвет компоненты (жёлтый) и убираем из очереди."},
        {cycle, 7,
         "Вершина 6 в начале очереди: её наименьший непосещённый сосед 5 (сосед 1 уже посещён) "
         "встаёт в конец очереди."},
        {cycle, 11,
         "Все соседи вершины 5 уже посещены: 4 (в очереди) и 6 (пройдена). Вершина пройдена: "
         "красим её в цвет компоненты (жёлтый) и убираем из очереди."},
        {cycle, 12,
         "Все соседи вершины 4 уже посещены: 3 (пройдена) и 5 (пройдена). Вершина пройдена: "
         "красим её в цвет компоненты (жёлтый) и убираем из очереди."},
        {cycle, 13, "Очередь пуста: компонента 1 найдена целиком."},
        {cycle, 14,
         "Вершина 7 — непосещённая вершина с наименьшим номером (вершины 1–6 уже пройдены): новый "
         "корень, ставим её в очередь."},
        {cycle, 15,
         "У вершины 7 нет других соседей: петля 7–7 не ведёт к новой вершине. Вершина пройдена: "
         "красим её в цвет компоненты (синий) и убираем из очереди."},
        {cycle, 17, "Непосещённых вершин нет: поиск закончен, компонент связности — 2."},
        {complete, 6,
         "Вершина 1 в начале очереди: её наименьший непосещённый сосед 6 (соседи 2, 3, 4 и ещё 1 "
         "уже посещены) встаёт в конец очереди."},
        {complete, 7,
         "Все соседи вершины 1 уже посещены: 2 (в очереди), 3 (в очереди), 4 (в очереди) и ещё 2. "
         "Вершина пройдена: красим её в цвет компоненты (жёлтый) и убираем из очереди."},
        {complete, 8,
         "Все соседи вершины 2 уже посещены: 1 (пройдена), 3 (в очереди), 4 (в очереди) и ещё 2. "
         "Вершина пройдена: красим её в цвет компоненты (жёлтый) и убираем из очереди."},
    };
    ASSERT_EQ(cycle.size(), 17u);
    ASSERT_EQ(complete.size(), 14u);
    ExpectSentences(cases);
}

// A new root after a single finished vertex names it alone.
TEST(StepExplanation, ANewRootAfterOneFinishedVertex) {
    EXPECT_EQ(Sentences(2, {})[3],
              "Вершина 2 — непосещённая вершина с наименьшим номером (вершина 1 уже пройдена): "
              "новый корень, кладём её в стек.");
}

} // namespace
