#include "exercise_actions.h"
#include "exercise_grading.h"

#include "algorithm_lines.h"
#include "edge_lists.h"
#include "wrong_actions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each wrong action gets its sentence, naming the vertices of the action and of the state.
TEST(WrongActionSentence, NamesWhatIsWrongAtEachKindOfStep) {
    const auto matrix = MatrixOfEdges(WrongActionsVertices, WrongActionsEdges);
    for (const WrongActionCase& c : WrongActions) {
        ComponentSearch search;
        search.start(WrongActionsVertices);
        for (std::size_t k = 0; k < c.steps; ++k)
            search.step(*matrix);
        ComponentSearch after = search;
        const StepOutcome next = after.step(*matrix);
        SCOPED_TRACE("after " + std::to_string(c.steps) + " steps: " + c.sentence);
        ASSERT_FALSE(action_makes_step(c.action, next));
        EXPECT_EQ(wrong_action_sentence(search, *matrix, next, c.action), c.sentence);
    }
}

// GIVEN random graphs, WHEN a pupil stands before each step, THEN the step's own action is right,
// and every other vertex and button is wrong with a sentence of its own.
TEST(WrongActionSentence, EveryOtherActionIsWrongAtEveryStateOfRandomGraphs) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const int n = 3 + static_cast<int>(seed) * 2;
        const auto matrix = MatrixOfEdges(n, RandomEdges(n, 0.25, seed, seed % 2 == 0));
        ComponentSearch search;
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
                const std::string sentence = wrong_action_sentence(search, *matrix, next, action);
                ASSERT_FALSE(sentence.empty());
                ASSERT_EQ(sentence.back(), '.') << sentence;
            }
            search = after;
        } while (next.branch != StepBranch::Final);
    }
}

// The five lines follow the board's order: new root, empty stack, advance, retreat, end.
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

} // namespace
