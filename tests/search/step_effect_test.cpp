#include "step_effect.h"

#include "edge_lists.h"
#include "step_history.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

// What every square shows in the state `search` is in: a finished vertex in the colour of the
// component it was finished in, which `finished_in` remembers.
std::vector<SquareFill> FillsOf(const ComponentSearch& search,
                                const std::vector<int>& finished_in) {
    std::vector<SquareFill> fills;
    for (std::size_t v = 0; v < search.marks.size(); ++v)
        fills.push_back(search.marks[v] == Finished
                            ? SquareFill{Finished, finished_in[v] % ComponentColourCount}
                            : SquareFill{search.marks[v]});
    return fills;
}

// Each of `items` with each method of the search, the depth-first one first.
template <class Item, std::size_t N>
std::vector<std::pair<const Item&, const SearchMethod*>>
EachWithEachMethod(const Item (&items)[N]) {
    std::vector<std::pair<const Item&, const SearchMethod*>> pairs;
    for (const SearchMethod* method : search_methods())
        for (const Item& item : items)
            pairs.emplace_back(item, method);
    return pairs;
}

// GIVEN graphs with several components (more than twelve in one), WHEN each step's square change
// is applied to the squares, its fill after going forward and its fill before going back, THEN the
// squares show the search's marks and colours after every step, both ways, in either method; only
// the steps that touch no vertex change no square.
TEST(StepEffect, TheFillsBeforeAndAfterEachStepAreWhatTheSearchShows) {
    const struct {
        const char* name;
        int n;
        EdgeList edges;
    } graphs[] = {
        {"without edges", 14, {}},
        {"a path and pairs", 9, {{0, 4}, {4, 2}, {1, 3}, {5, 6}, {7, 7}}},
        {"random", 40, RandomEdges(40, 0.06, 3, true)},
    };
    for (const auto& [graph, method] : EachWithEachMethod(graphs)) {
        SCOPED_TRACE(std::string(graph.name) + ", " + std::string(method->id()));
        const auto graph_matrix = MatrixOfEdges(graph.n, graph.edges);
        CONNECTIVITY_MATRIX& matrix = *graph_matrix;
        ComponentSearch search;
        search.method = method;
        search.start(graph.n);
        std::vector<int> finished_in(static_cast<std::size_t>(graph.n), -1);
        std::vector<SquareFill> fills(static_cast<std::size_t>(graph.n));
        std::vector<std::vector<SquareFill>> shown{fills};
        std::vector<SquareChange> changes;
        StepOutcome step;
        do {
            step = search.step(matrix);
            if (step.branch == StepBranch::Retreat)
                finished_in[static_cast<std::size_t>(step.vertex)] = search.state.componentCount;
            const SquareChange change = square_change(step);
            const bool touches =
                step.branch != StepBranch::EmptyStack && step.branch != StepBranch::Final;
            ASSERT_EQ(change.vertex, touches ? step.vertex : -1);
            if (change.vertex >= 0) {
                ASSERT_EQ(fills[static_cast<std::size_t>(change.vertex)], change.before);
                fills[static_cast<std::size_t>(change.vertex)] = change.after;
            }
            ASSERT_EQ(fills, FillsOf(search, finished_in)) << "after step " << shown.size();
            shown.push_back(fills);
            changes.push_back(change);
        } while (step.branch != StepBranch::Final);
        for (std::size_t k = changes.size(); k-- > 0;) {
            if (changes[k].vertex >= 0)
                fills[static_cast<std::size_t>(changes[k].vertex)] = changes[k].before;
            ASSERT_EQ(fills, shown[k]) << "back to step " << k;
        }
    }
}

// A row of the search on 1–3, 3–2 and 4 alone, as a teacher follows it by hand.
struct ExpectedRow {
    const char* action;
    const char* vertex;
    const char* stack;
    int components;
    const char* colour;
    int line;
    const char* explanation;
};

// The row of each step, read column by column, on a graph whose steps a teacher can follow by
// hand: 1–3, 3–2, and 4 alone. Depth-first, 2 goes on the stack above 3; breadth-first, 1 leaves
// the queue's front before 2 joins its back.
TEST(StepEffect, ARowsColumnsAreTheStepsValuesAsThePupilReadsThem) {
    const auto graph_matrix = MatrixOfEdges(4, {{0, 2}, {2, 1}});
    CONNECTIVITY_MATRIX& matrix = *graph_matrix;
    const std::vector<ExpectedRow> depth_first = {
        {"новый корень", "1", "1 ", 0, "", 1,
         "Вершина 1 — непосещённая вершина с наименьшим номером: новый корень, кладём её в стек."},
        {"продвижение", "3", "1 3 ", 0, "", 3,
         "У вершины 1 непосещённый сосед с наименьшим номером — 3: идём в него и кладём 3 в "
         "стек."},
        {"продвижение", "2", "1 3 2 ", 0, "", 3,
         "У вершины 3 непосещённый сосед с наименьшим номером — 2 (сосед 1 уже посещён): идём в "
         "него и кладём 2 в стек."},
        {"возврат", "2", "1 3 ", 0, "жёлтый", 4,
         "Сосед вершины 2 уже посещён: 3 (в стеке). Вершина пройдена: красим её в цвет компоненты "
         "(жёлтый) и снимаем со стека."},
        {"возврат", "3", "1 ", 0, "жёлтый", 4,
         "Все соседи вершины 3 уже посещены: 1 (в стеке) и 2 (пройдена). Вершина пройдена: красим "
         "её в цвет компоненты (жёлтый) и снимаем со стека."},
        {"возврат", "1", "", 0, "жёлтый", 4,
         "Сосед вершины 1 уже посещён: 3 (пройдена). Вершина пройдена: красим её в цвет компоненты "
         "(жёлтый) и снимаем со стека."},
        {"стек пуст", "", "", 1, "", 2, "Стек пуст: компонента 1 найдена целиком."},
        {"новый корень", "4", "4 ", 1, "", 1,
         "Вершина 4 — непосещённая вершина с наименьшим номером (вершины 1–3 уже пройдены): новый "
         "корень, кладём её в стек."},
        {"возврат", "4", "", 1, "синий", 4,
         "У вершины 4 нет соседей. Вершина пройдена: красим её в цвет компоненты (синий) и "
         "снимаем со стека."},
        {"стек пуст", "", "", 2, "", 2, "Стек пуст: компонента 2 найдена целиком."},
        {"конец", "", "", 2, "", 5,
         "Непосещённых вершин нет: поиск закончен, компонент связности — 2."},
    };
    const std::vector<ExpectedRow> breadth_first = {
        {"новый корень", "1", "1 ", 0, "", 1,
         "Вершина 1 — непосещённая вершина с наименьшим номером: новый корень, ставим её в "
         "очередь."},
        {"сосед в очередь", "3", "1 3 ", 0, "", 3,
         "Вершина 1 в начале очереди: её наименьший непосещённый сосед 3 встаёт в конец очереди."},
        {"из очереди", "1", "3 ", 0, "жёлтый", 4,
         "Сосед вершины 1 уже посещён: 3 (в очереди). Вершина пройдена: красим её в цвет "
         "компоненты (жёлтый) и убираем из очереди."},
        {"сосед в очередь", "2", "3 2 ", 0, "", 3,
         "Вершина 3 в начале очереди: её наименьший непосещённый сосед 2 (сосед 1 уже посещён) "
         "встаёт в конец очереди."},
        {"из очереди", "3", "2 ", 0, "жёлтый", 4,
         "Все соседи вершины 3 уже посещены: 1 (пройдена) и 2 (в очереди). Вершина пройдена: "
         "красим её в цвет компоненты (жёлтый) и убираем из очереди."},
        {"из очереди", "2", "", 0, "жёлтый", 4,
         "Сосед вершины 2 уже посещён: 3 (пройдена). Вершина пройдена: красим её в цвет "
         "компоненты (жёлтый) и убираем из очереди."},
        {"очередь пуста", "", "", 1, "", 2, "Очередь пуста: компонента 1 найдена целиком."},
        {"новый корень", "4", "4 ", 1, "", 1,
         "Вершина 4 — непосещённая вершина с наименьшим номером (вершины 1–3 уже пройдены): новый "
         "корень, ставим её в очередь."},
        {"из очереди", "4", "", 1, "синий", 4,
         "У вершины 4 нет соседей. Вершина пройдена: красим её в цвет компоненты (синий) и "
         "убираем из очереди."},
        {"очередь пуста", "", "", 2, "", 2, "Очередь пуста: компонента 2 найдена целиком."},
        {"конец", "", "", 2, "", 5,
         "Непосещённых вершин нет: поиск закончен, компонент связности — 2."},
    };
    for (const auto& [method, expected] : {std::pair{&DepthFirstSearch(), depth_first},
                                           std::pair{&BreadthFirstSearch(), breadth_first}}) {
        SCOPED_TRACE(std::string(method->id()));
        std::size_t k = 0;
        const SearchWalk walk = walk_steps(matrix, *method, [&](const StepRow& row) {
            EXPECT_LT(k, expected.size());
            if (k >= expected.size())
                return false;
            const ExpectedRow& want = expected[k++];
            SCOPED_TRACE("step " + std::to_string(row.step));
            EXPECT_EQ(row.step, static_cast<long long>(k));
            EXPECT_EQ(row.action(), want.action);
            std::string vertex;
            row.append_vertex(vertex, {});
            EXPECT_EQ(vertex, want.vertex);
            std::string stack;
            row.append_stack(stack, {});
            EXPECT_EQ(stack, want.stack);
            EXPECT_EQ(row.components, want.components);
            EXPECT_EQ(row.colour() != nullptr ? std::string(row.colour()->name) : std::string(),
                      want.colour);
            EXPECT_EQ(row.line(), want.line);
            EXPECT_EQ(row.explanation(matrix, {}), want.explanation);
            return true;
        });
        EXPECT_EQ(k, expected.size());
        EXPECT_EQ(walk.steps, 11);
        EXPECT_EQ(walk.components, 2);
    }
}

// GIVEN loops at 1 and 3 on the path 1–2–3, at 5 beside the edge 4–5, and at 6 alone, WHEN a
// step scans the neighbours of a vertex with a loop, THEN its sentence tells the loop, in both
// methods; a loop the scan stopped before is not told.
TEST(StepEffect, AStepThatScansAVertexWithALoopSaysTheLoopLeadsNowhere) {
    const auto graph_matrix =
        MatrixOfEdges(6, {{0, 0}, {0, 1}, {1, 2}, {2, 2}, {3, 4}, {4, 4}, {5, 5}});
    CONNECTIVITY_MATRIX& matrix = *graph_matrix;
    struct Told {
        const SearchMethod* method;
        long long step;
        const char* explanation;
    };
    const std::vector<Told> table = {
        {&DepthFirstSearch(), 2,
         "У вершины 1 непосещённый сосед с наименьшим номером — 2 (петля 1–1 не ведёт к новой "
         "вершине): идём в него и кладём 2 в стек."},
        {&DepthFirstSearch(), 3,
         "У вершины 2 непосещённый сосед с наименьшим номером — 3 (сосед 1 уже посещён): идём в "
         "него и кладём 3 в стек."},
        {&DepthFirstSearch(), 4,
         "Сосед вершины 3 уже посещён: 2 (в стеке); петля 3–3 не ведёт к новой вершине. Вершина "
         "пройдена: красим её в цвет компоненты (жёлтый) и снимаем со стека."},
        {&DepthFirstSearch(), 6,
         "Сосед вершины 1 уже посещён: 2 (пройдена); петля 1–1 не ведёт к новой вершине. Вершина "
         "пройдена: красим её в цвет компоненты (жёлтый) и снимаем со стека."},
        {&DepthFirstSearch(), 9,
         "У вершины 4 непосещённый сосед с наименьшим номером — 5: идём в него и кладём 5 в "
         "стек."},
        {&DepthFirstSearch(), 14,
         "У вершины 6 нет других соседей: петля 6–6 не ведёт к новой вершине. Вершина пройдена: "
         "красим её в цвет компоненты (голубой) и снимаем со стека."},
        {&BreadthFirstSearch(), 2,
         "Вершина 1 в начале очереди: её наименьший непосещённый сосед 2 (петля 1–1 не ведёт к "
         "новой вершине) встаёт в конец очереди."},
        {&BreadthFirstSearch(), 3,
         "Сосед вершины 1 уже посещён: 2 (в очереди); петля 1–1 не ведёт к новой вершине. "
         "Вершина пройдена: красим её в цвет компоненты (жёлтый) и убираем из очереди."},
    };
    for (const Told& told : table) {
        SCOPED_TRACE(std::string(told.method->id()) + " step " + std::to_string(told.step));
        std::string explanation;
        walk_steps(matrix, *told.method, [&](const StepRow& row) {
            if (row.step < told.step)
                return true;
            explanation = row.explanation(matrix, {});
            return false;
        });
        EXPECT_EQ(explanation, told.explanation);
    }
}

// GIVEN a random graph, WHEN the walk runs the search of `method` whole and the history records it,
// THEN each row the walk gives is the row the history gives of the same step (what the log shows),
// and the walk ends at the final step; WHEN the visitor says stop, THEN the walk ends at that step.
void ExpectTheWalkGivesTheHistorysRows(const SearchMethod& method) {
    SCOPED_TRACE(std::string(method.id()));
    const auto graph_matrix = MatrixOfEdges(60, RandomEdges(60, 0.03, 11, false));
    CONNECTIVITY_MATRIX& matrix = *graph_matrix;
    ComponentSearch search;
    search.method = &method;
    search.start(60);
    StepHistory history;
    history.clear();
    int visited = 0;
    history.forward_to_final(search, matrix, [&](const StepOutcome&) { ++visited; });
    ASSERT_TRUE(history.at_end());
    ASSERT_EQ(static_cast<std::size_t>(visited), history.size());

    const SearchWalk walk = walk_steps(matrix, method, [&](const StepRow& row) {
        const auto step = static_cast<std::size_t>(row.step);
        const StepOutcome recorded = history.outcome(step);
        EXPECT_EQ(row.outcome.branch, recorded.branch) << step;
        EXPECT_EQ(row.outcome.vertex, recorded.vertex) << step;
        EXPECT_EQ(row.outcome.colour, recorded.colour) << step;
        EXPECT_EQ(std::vector<int>(row.stack.begin(), row.stack.end()),
                  history.stack_after(step, method))
            << step;
        EXPECT_EQ(row.components, history.components_after(step)) << step;
        return true;
    });
    EXPECT_EQ(static_cast<std::size_t>(walk.steps), history.size());
    EXPECT_EQ(walk.components, search.state.componentCount);

    long long calls = 0;
    const SearchWalk cut = walk_steps(matrix, method, [&](const StepRow& row) {
        ++calls;
        return row.step < 25;
    });
    EXPECT_EQ(cut.steps, 25);
    EXPECT_EQ(calls, 25);
    EXPECT_EQ(cut.components, history.components_after(25));
}

TEST(StepEffect, TheWalkGivesTheRowsTheHistoryRecordsAndStopsWhenTold) {
    for (const SearchMethod* method : search_methods())
        ExpectTheWalkGivesTheHistorysRows(*method);
}

// GIVEN a history that went some way and back before the end was reached, WHEN it is taken to the
// final step, THEN it visits exactly the steps from where it is, the recorded ones as recorded, and
// ends in the state of the final step; once the final step is reached, also after going back from
// it, it takes none. In either method.
void ExpectTheHistoryGoesToTheFinalStep(const SearchMethod& method) {
    SCOPED_TRACE(std::string(method.id()));
    const auto graph_matrix = MatrixOfEdges(30, RandomEdges(30, 0.08, 5, false));
    CONNECTIVITY_MATRIX& matrix = *graph_matrix;
    std::vector<StepBranch> whole;
    walk_steps(matrix, method, [&](const StepRow& row) {
        whole.push_back(row.outcome.branch);
        return true;
    });
    ComponentSearch search;
    search.method = &method;
    search.start(30);
    StepHistory history;
    history.clear();
    for (int k = 0; k < 20; ++k)
        history.forward(search, matrix);
    for (int k = 0; k < 8; ++k)
        history.back(search);

    std::vector<StepBranch> taken;
    history.forward_to_final(search, matrix, [&](const StepOutcome& step) {
        taken.push_back(step.branch);
        EXPECT_EQ(step.branch, whole[history.position() - 1]);
    });
    EXPECT_EQ(taken.size(), whole.size() - 12);
    EXPECT_TRUE(history.at_end());
    EXPECT_EQ(search.marks, std::vector<int>(30, Finished));

    history.back(search);
    int again = 0;
    history.forward_to_final(search, matrix, [&](const StepOutcome&) { ++again; });
    EXPECT_EQ(again, 0);
}

TEST(StepEffect, TheHistoryGoesToTheFinalStepFromWhereverItIs) {
    for (const SearchMethod* method : search_methods())
        ExpectTheHistoryGoesToTheFinalStep(*method);
}

} // namespace
