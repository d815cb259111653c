#include "exercise_actions.h"
#include "exercise_grading.h"

#include "algorithm_lines.h"
#include "edge_lists.h"
#include "search_method.h"
#include "wrong_actions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// Each wrong action gets its sentence, naming the vertices of the action and of the state, in the
// words of the method: the top of the stack, or the front of the queue.
TEST(WrongActionSentence, NamesWhatIsWrongAtEachKindOfStep) {
    const auto matrix = MatrixOfEdges(WrongActionsVertices, WrongActionsEdges);
    const std::pair<const SearchMethod*, std::span<const WrongActionCase>> tables[] = {
        {&DepthFirstSearch(), WrongActions},
        {&BreadthFirstSearch(), QueueWrongActions},
    };
    for (const auto& [method, cases] : tables)
        for (const WrongActionCase& c : cases) {
            SCOPED_TRACE(std::string(method->id()));
            ComponentSearch search;
            search.method = method;
            search.start(WrongActionsVertices);
            for (std::size_t k = 0; k < c.steps; ++k)
                search.step(*matrix);
            ComponentSearch after = search;
            const StepOutcome next = after.step(*matrix);
            SCOPED_TRACE("after " + std::to_string(c.steps) + " steps: " + c.sentence);
            ASSERT_FALSE(action_makes_step(c.action, next));
            EXPECT_EQ(wrong_action_sentence(search, *matrix, next, c.action, {}), c.sentence);
        }
}

// The search after `steps` steps of `method` on the graph of the wrong actions.
ComponentSearch SearchAfter(const SearchMethod& method, CONNECTIVITY_MATRIX& matrix,
                            std::size_t steps) {
    ComponentSearch search;
    search.method = &method;
    search.start(WrongActionsVertices);
    for (std::size_t k = 0; k < steps; ++k)
        search.step(matrix);
    return search;
}

// A click on a vertex already taken in is the same mistake whether the vertex worked from is due
// to take in a neighbour or to be finished, and reads the same: a neighbour on the line, and a
// vertex finished. The working vertex is the same at both states.
TEST(WrongActionSentence, TheSameMistakeReadsTheSameWhicheverStepIsDue) {
    const auto matrix = MatrixOfEdges(WrongActionsVertices, WrongActionsEdges);
    const struct {
        const SearchMethod* method;
        // The steps made before a step that takes a vertex in, and before one that finishes one.
        std::size_t advance;
        std::size_t retreat;
        int vertex;
        const char* sentence;
    } cases[] = {
        // The stack 1 2, then 1 2 again once 4 is finished.
        {&DepthFirstSearch(), 2, 4, 1,
         "Вершина 1 уже посещена: она в стеке, а наверху стека вершина 2."},
        // The stack 1 with 2 finished; then 1 with 3 finished too.
        {&DepthFirstSearch(), 5, 7, 2, "Вершина 2 уже пройдена и снята со стека."},
        // The queue 1 2, then 1 2 3.
        {&BreadthFirstSearch(), 2, 3, 2,
         "Вершина 2 уже посещена: она в очереди, а в начале очереди вершина 1."},
        // The queue 2 3 with 1 finished; then 2 3 4.
        {&BreadthFirstSearch(), 4, 5, 1, "Вершина 1 уже пройдена и убрана из очереди."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method->id()) + ": " + c.sentence);
        for (const auto& [steps, branch] : {std::pair{c.advance, StepBranch::Advance},
                                            std::pair{c.retreat, StepBranch::Retreat}}) {
            const ComponentSearch search = SearchAfter(*c.method, *matrix, steps);
            ComponentSearch after = search;
            const StepOutcome next = after.step(*matrix);
            ASSERT_EQ(next.branch, branch) << steps << " steps";
            EXPECT_EQ(wrong_action_sentence(search, *matrix, next, Pick(c.vertex), {}), c.sentence)
                << steps << " steps";
        }
    }
}

// The first hint at a step asks the rule's question where the method looks, in its words, and
// gives no step away: it names no vertex but the one worked from.
TEST(HintQuestion, AsksTheRulesQuestionWhereTheMethodLooks) {
    const auto matrix = MatrixOfEdges(WrongActionsVertices, WrongActionsEdges);
    const struct {
        const SearchMethod* method;
        std::size_t steps;
        const char* question;
    } cases[] = {
        {&DepthFirstSearch(), 0,
         "Стек пуст: посмотрите на непосещённые вершины — какая из них станет новым корнем?"},
        {&DepthFirstSearch(), 1,
         "Посмотрите на соседей вершины 1 наверху стека: есть ли среди них непосещённые?"},
        {&DepthFirstSearch(), 3,
         "Посмотрите на соседей вершины 4 наверху стека: есть ли среди них непосещённые?"},
        {&DepthFirstSearch(), 8, "Стек пуст: найдена ли компонента 1 целиком?"},
        {&DepthFirstSearch(), 9,
         "Стек пуст: посмотрите на непосещённые вершины — какая из них станет новым корнем?"},
        {&DepthFirstSearch(), 14, "Стек пуст: найдена ли компонента 3 целиком?"},
        {&DepthFirstSearch(), 15, "Стек пуст: остались ли непосещённые вершины?"},
        {&BreadthFirstSearch(), 0,
         "Очередь пуста: посмотрите на непосещённые вершины — какая из них станет новым корнем?"},
        {&BreadthFirstSearch(), 2,
         "Посмотрите на соседей вершины 1 в начале очереди: есть ли среди них непосещённые?"},
        {&BreadthFirstSearch(), 4,
         "Посмотрите на соседей вершины 2 в начале очереди: есть ли среди них непосещённые?"},
        {&BreadthFirstSearch(), 8, "Очередь пуста: найдена ли компонента 1 целиком?"},
        {&BreadthFirstSearch(), 15, "Очередь пуста: остались ли непосещённые вершины?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method->id()) + ", after " + std::to_string(c.steps));
        const ComponentSearch search = SearchAfter(*c.method, *matrix, c.steps);
        ComponentSearch after = search;
        const StepOutcome next = after.step(*matrix);
        EXPECT_EQ(hint_question(search, next, {}), c.question);
    }
}

// GIVEN random graphs, WHEN a pupil stands before each step of either method, THEN the step's own
// action is right, and every other vertex and button is wrong with a sentence of its own.
TEST(WrongActionSentence, EveryOtherActionIsWrongAtEveryStateOfRandomGraphs) {
    for (const SearchMethod* method : search_methods())
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::string(method->id()) + ", seed " + std::to_string(seed));
            const int n = 3 + static_cast<int>(seed) * 2;
            const auto matrix = MatrixOfEdges(n, RandomEdges(n, 0.25, seed, seed % 2 == 0));
            ComponentSearch search;
            search.method = method;
            search.start(n);
            StepOutcome next;
            do {
                ComponentSearch after = search;
                next = after.step(*matrix);
                const ExerciseAction right = action_for_step(next);
                ASSERT_TRUE(action_makes_step(right, next));
                std::vector<ExerciseAction> actions = {ComponentFound, SearchOver};
                for (int v = 1; v <= n; ++v)
                    actions.push_back(Pick(v));
                for (const ExerciseAction& action : actions) {
                    if (action.kind == right.kind && action.vertex == right.vertex)
                        continue;
                    ASSERT_FALSE(action_makes_step(action, next));
                    const std::string sentence =
                        wrong_action_sentence(search, *matrix, next, action, {});
                    ASSERT_FALSE(sentence.empty());
                    ASSERT_EQ(sentence.back(), '.') << sentence;
                }
                search = after;
            } while (next.branch != StepBranch::Final);
        }
}

// The five lines follow the board's order: new root, empty stack, advance, retreat, end; the
// breadth-first lines name its steps in the same order.
TEST(AlgorithmLines, EachKindOfStepHasItsOwnLineInTheBoardsOrder) {
    const std::pair<StepBranch, const char*> kinds[] = {
        {StepBranch::NewRoot, "Новый корень"}, {StepBranch::EmptyStack, "Стек пуст"},
        {StepBranch::Advance, "Продвижение"},  {StepBranch::Retreat, "Возврат"},
        {StepBranch::Final, "Конец"},
    };
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const int line = algorithm_line_number(kinds[k].first);
        EXPECT_EQ(line, static_cast<int>(k) + 1);
        EXPECT_EQ(AlgorithmLines[static_cast<std::size_t>(line - 1)].find(kinds[k].second), 0u);
    }
    const std::pair<StepBranch, const char*> queue_kinds[] = {
        {StepBranch::NewRoot, "Новый корень: наименьшую непосещённую вершину ставим в очередь."},
        {StepBranch::EmptyStack, "Очередь пуста: "},
        {StepBranch::Advance, "Сосед в очередь: наименьшего непосещённого соседа вершины в "
                              "начале очереди ставим в конец очереди."},
        {StepBranch::Retreat, "Из очереди: у вершины в начале очереди нет непосещённых соседей"},
        {StepBranch::Final, "Конец"},
    };
    const SearchMethod& queue = BreadthFirstSearch();
    ASSERT_EQ(queue.algorithm_lines().size(), std::size(queue_kinds));
    for (std::size_t k = 0; k < std::size(queue_kinds); ++k) {
        const int line = queue.algorithm_line(queue_kinds[k].first);
        EXPECT_EQ(line, static_cast<int>(k) + 1);
        EXPECT_EQ(
            queue.algorithm_lines()[static_cast<std::size_t>(line - 1)].find(queue_kinds[k].second),
            0u);
    }
}

// A hint names the line of the method's own algorithm and explains the step in its words.
TEST(HintSentence, IsTheMethodsLineAndSentence) {
    const auto matrix = MatrixOfEdges(WrongActionsVertices, WrongActionsEdges);
    const std::vector<int> stack = {0, 1};
    EXPECT_EQ(hint_sentence({StepBranch::Advance, 1}, stack, 0, *matrix, {}),
              "Подсказка, строка 3: У вершины 1 непосещённый сосед с наименьшим номером — 2: идём "
              "в него и кладём 2 в стек.");
    EXPECT_EQ(hint_sentence({StepBranch::Advance, 1}, stack, 0, *matrix, {}, BreadthFirstSearch()),
              "Подсказка, строка 3: Вершина 1 в начале очереди: её наименьший непосещённый сосед 2 "
              "встаёт в конец очереди.");
    const std::vector<int> queue = {1, 2};
    EXPECT_EQ(
        hint_sentence({StepBranch::Retreat, 0, 0}, queue, 0, *matrix, {}, BreadthFirstSearch()),
        "Подсказка, строка 4: Все соседи вершины 1 уже посещены: 2 (в очереди) и 3 (в "
        "очереди). Вершина пройдена: красим её в цвет компоненты (жёлтый) и убираем из "
        "очереди.");
}

// The summary says first whether the guess was right, then how the pupil did.
TEST(ExerciseSummary, SaysWhetherTheGuessWasRightAndHowThePupilDid) {
    const struct {
        std::optional<int> prediction;
        bool answer_shown;
        const char* summary;
    } cases[] = {
        {2, false,
         "Итог: компонент — 2, прогноз 2 верен. Ваших шагов — 7 из 9, ошибок — 2, подсказок — 1, "
         "решение не показано."},
        {3, false,
         "Итог: компонент — 2, прогноз 3 неверен. Ваших шагов — 7 из 9, ошибок — 2, подсказок — "
         "1, решение не показано."},
        {0, true,
         "Итог: компонент — 2, прогноз 0 неверен. Ваших шагов — 7 из 9, ошибок — 2, подсказок — "
         "1, решение показано."},
        {std::nullopt, true,
         "Итог: компонент — 2, прогноз пропущен. Ваших шагов — 7 из 9, ошибок — 2, подсказок — "
         "1, решение показано."},
    };
    for (const auto& c : cases) {
        ExerciseScore score;
        score.made = 7;
        score.errors = 2;
        score.hints = 1;
        score.prediction = c.prediction;
        score.answer_shown = c.answer_shown;
        EXPECT_EQ(exercise_summary(score, 9, 2), c.summary);
    }
}

// The summary of a breadth-first exercise names its method; the misconceptions named during an
// exercise follow, in the words of its method.
TEST(ExerciseSummary, NamesTheMethodBeyondTheDepthFirstOneAndTheMisconceptionsSeen) {
    ExerciseScore score;
    score.made = 7;
    score.errors = 2;
    score.prediction = 3;
    const std::string rest = "Ваших шагов — 7 из 9, ошибок — 2, подсказок — 0, решение не "
                             "показано.";
    EXPECT_EQ(exercise_summary(score, 9, 2, BreadthFirstSearch()),
              "Итог (поиск в ширину с очередью): компонент — 2, прогноз 3 неверен. " + rest);
    const Misconception seen[] = {Misconception::LargestFirst, Misconception::EarlyFinish};
    EXPECT_EQ(exercise_summary(score, 9, 2, DepthFirstSearch(), seen),
              "Итог: компонент — 2, прогноз 3 неверен. " + rest +
                  " Замечено: первым — сосед с наибольшим номером; вершина снята со стека раньше "
                  "времени.");
    const Misconception other[] = {Misconception::OtherMethod};
    EXPECT_EQ(exercise_summary(score, 9, 2, BreadthFirstSearch(), other),
              "Итог (поиск в ширину с очередью): компонент — 2, прогноз 3 неверен. " + rest +
                  " Замечено: вершины из конца очереди, как в поиске в глубину.");
}

} // namespace
