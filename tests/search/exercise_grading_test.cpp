#include "exercise_actions.h"
#include "exercise_grading.h"

#include "algorithm_lines.h"
#include "edge_lists.h"
#include "search_method.h"
#include "wrong_actions.h"

#include <gtest/gtest.h>

#include <memory>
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

TEST(ExerciseSummary, SaysStepsErrorsHintsTheAnswerAndTheGuess) {
    ExerciseScore score;
    score.made = 7;
    score.errors = 2;
    score.hints = 1;
    score.prediction = 3;
    EXPECT_EQ(exercise_summary(score, 9, 2),
              "Итог: шагов сами — 7 из 9, ошибок — 2, подсказок — 1, решение не показано; "
              "компонент — 2, прогноз — 3.");
    score.answer_shown = true;
    score.prediction.reset();
    EXPECT_EQ(exercise_summary(score, 9, 2),
              "Итог: шагов сами — 7 из 9, ошибок — 2, подсказок — 1, решение показано; "
              "компонент — 2, прогноз пропущен.");
}

// The summary of a breadth-first exercise names its method; the misconceptions named during an
// exercise follow, in the words of its method.
TEST(ExerciseSummary, NamesTheMethodBeyondTheDepthFirstOneAndTheMisconceptionsSeen) {
    ExerciseScore score;
    score.made = 7;
    score.errors = 2;
    score.prediction = 3;
    EXPECT_EQ(exercise_summary(score, 9, 2, BreadthFirstSearch()),
              "Итог (поиск в ширину с очередью): шагов сами — 7 из 9, ошибок — 2, подсказок — 0, "
              "решение не показано; компонент — 2, прогноз — 3.");
    const Misconception seen[] = {Misconception::LargestFirst, Misconception::EarlyFinish};
    EXPECT_EQ(exercise_summary(score, 9, 2, DepthFirstSearch(), seen),
              "Итог: шагов сами — 7 из 9, ошибок — 2, подсказок — 0, решение не показано; "
              "компонент — 2, прогноз — 3. Замечено: первым — сосед с наибольшим номером; вершина "
              "снята со стека раньше времени.");
    const Misconception other[] = {Misconception::OtherMethod};
    EXPECT_EQ(exercise_summary(score, 9, 2, BreadthFirstSearch(), other),
              "Итог (поиск в ширину с очередью): шагов сами — 7 из 9, ошибок — 2, подсказок — 0, "
              "решение не показано; компонент — 2, прогноз — 3. Замечено: вершины из конца "
              "очереди, как в поиске в глубину.");
}

} // namespace
