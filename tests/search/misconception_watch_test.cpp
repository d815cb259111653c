// The exercise's diagnosis of a misconception: scripted pupils who follow each wrong search get it
// named within three wrong actions, a pupil who makes no mistake never does, and pupils who act at
// random seldom do.
#include "misconception_watch.h"

#include "edge_lists.h"
#include "exercise_actions.h"
#include "lesson_graphs.h"
#include "wrong_actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// A misconception named in an exercise: which, at the how-manieth wrong action, and at which step
// (the right steps made before it).
struct Named {
    Misconception misconception;
    int wrong;
    std::size_t step;
};

// What became of a pupil's exercise: their wrong actions, the step of the last one, and the
// misconceptions named.
struct Outcome {
    int wrong = 0;
    std::size_t last_wrong_step = 0;
    std::vector<Named> named;
};

// A pupil in an exercise of `right` on `matrix`. At each step the pupil makes the action that
// choose(search, next, wrong) gives, `wrong` the wrong actions they made at that step so far, or
// asks for a hint (std::nullopt), until they make the step. The watch hears every action.
template <class Choose>
Outcome Exercise(const SearchMethod& right, CONNECTIVITY_MATRIX& matrix, Choose&& choose) {
    ComponentSearch search;
    search.method = &right;
    search.start(matrix.get_vertex_count());
    MisconceptionWatch watch;
    watch.start(right);
    Outcome outcome;
    StepOutcome next;
    std::size_t steps = 0;
    do {
        next = search.next_step(matrix);
        for (int wrong = 0;; ++wrong) {
            const std::optional<ExerciseAction> action = choose(search, next, wrong);
            if (!action) {
                watch.step_made_for_pupil();
                break;
            }
            const std::string_view said = watch.action(search, matrix, next, *action);
            const bool right_action = action_makes_step(*action, next);
            if (!right_action) {
                ++outcome.wrong;
                outcome.last_wrong_step = steps;
            }
            for (const Misconception m : Misconceptions)
                if (said == misconception_sentence(right, m))
                    outcome.named.push_back({m, outcome.wrong, steps});
            EXPECT_EQ(watch.named().size(), outcome.named.size());
            if (right_action)
                break;
        }
        search.take_step(next);
        ++steps;
    } while (next.branch != StepBranch::Final);
    return outcome;
}

// A pupil who does what `believed` does; told that it is wrong, they make the right action.
auto Following(const SearchMethod& believed, CONNECTIVITY_MATRIX& matrix) {
    return [&believed, &matrix](const ComponentSearch& search, const StepOutcome& next,
                                int wrong) -> std::optional<ExerciseAction> {
        return action_for_step(wrong == 0 ? believed.next_step(search, matrix) : next);
    };
}

// A pupil who picks at random, as the window's random pupil does: a wrong vertex or button, a
// hint, or the right action.
auto AtRandom(unsigned seed) {
    return [random = std::mt19937(seed)](const ComponentSearch& search, const StepOutcome& next,
                                         int) mutable -> std::optional<ExerciseAction> {
        const int n = static_cast<int>(search.marks.size());
        switch (random() % 5) {
        case 0:
        case 1:
            if (random() % 3 == 0)
                return random() % 2 ? ComponentFound : SearchOver;
            return ExerciseAction{ExerciseActionKind::Vertex, static_cast<int>(random() % n)};
        case 2:
            return std::nullopt;
        default:
            return action_for_step(next);
        }
    };
}

// The wrong search that `a` names and that `b` names decide alike at each of the first `steps`
// states of `right` on `matrix`: a pupil of either makes the same first actions there.
bool AlikeUpTo(const SearchMethod& right, CONNECTIVITY_MATRIX& matrix, Misconception a,
               Misconception b, std::size_t steps) {
    ComponentSearch search;
    search.method = &right;
    search.start(matrix.get_vertex_count());
    for (std::size_t k = 0; k <= steps; ++k) {
        const ExerciseAction first =
            action_for_step(wrong_search(right, a).next_step(search, matrix));
        if (!action_makes_step(first, wrong_search(right, b).next_step(search, matrix)))
            return false;
        const StepOutcome next = search.next_step(matrix);
        if (next.branch == StepBranch::Final)
            break;
        search.take_step(next);
    }
    return true;
}

// GIVEN each lesson graph and each right method, WHEN a pupil follows a wrong search, corrected
// after each wrong action, THEN where that search differs from the right one at two steps or
// more, a misconception is named at the pupil's second or third wrong action: that search's own,
// or, where another search listed before it would have made every one of those actions too, that
// one (the actions cannot tell them apart); the pupil's own follows where a later wrong action
// tells them apart. Where it differs at one step only, nothing is named.
TEST(MisconceptionWatch, APupilWhoFollowsAWrongSearchHasItNamedWithinThreeWrongActions) {
    int diagnosed = 0;
    for (const LessonGraph& lesson : LessonGraphs())
        for (const SearchMethod* right : search_methods())
            for (const Misconception followed : Misconceptions) {
                SCOPED_TRACE(lesson.name + ", " + std::string(right->id()) + ", misconception " +
                             std::to_string(static_cast<int>(followed)));
                CONNECTIVITY_MATRIX& matrix = *lesson.matrix;
                const Outcome o =
                    Exercise(*right, matrix, Following(wrong_search(*right, followed), matrix));
                if (o.wrong < 2) {
                    EXPECT_TRUE(o.named.empty());
                    continue;
                }
                ++diagnosed;
                ASSERT_FALSE(o.named.empty()) << o.wrong << " wrong actions";
                const Named& first = o.named.front();
                EXPECT_LE(first.wrong, 3);
                if (first.misconception != followed) {
                    EXPECT_LT(static_cast<int>(first.misconception), static_cast<int>(followed));
                    EXPECT_TRUE(
                        AlikeUpTo(*right, matrix, followed, first.misconception, first.step));
                    const auto own = std::find_if(o.named.begin(), o.named.end(), [&](auto& n) {
                        return n.misconception == followed;
                    });
                    EXPECT_TRUE(own != o.named.end() ||
                                AlikeUpTo(*right, matrix, followed, first.misconception,
                                          o.last_wrong_step));
                }
            }
    // Every misconception but the largest neighbour first differs twice on most lesson graphs.
    EXPECT_GE(diagnosed, 40);
}

// A pupil who makes every step right, or has every step made for them, is never told of one.
TEST(MisconceptionWatch, APupilWhoMakesNoMistakeIsNeverToldOne) {
    std::vector<std::unique_ptr<CONNECTIVITY_MATRIX>> graphs;
    for (LessonGraph& lesson : LessonGraphs())
        graphs.push_back(std::move(lesson.matrix));
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const int n = 3 + static_cast<int>(seed % 7) * 4;
        graphs.push_back(MatrixOfEdges(n, RandomEdges(n, 0.05 * (seed % 5 + 1), seed, true)));
    }
    const auto right_pupil = [](const ComponentSearch&, const StepOutcome& next, int) {
        return std::optional(action_for_step(next));
    };
    const auto hints_only = [](const ComponentSearch&, const StepOutcome&, int) {
        return std::optional<ExerciseAction>();
    };
    for (const auto& matrix : graphs)
        for (const SearchMethod* right : search_methods()) {
            EXPECT_TRUE(Exercise(*right, *matrix, right_pupil).named.empty());
            EXPECT_TRUE(Exercise(*right, *matrix, hints_only).named.empty());
        }
}

// GIVEN random graphs of 5 to 30 vertices, WHEN pupils of fixed seeds pick wrong vertices and
// buttons, hints and right actions at random, in either method, THEN fewer than one exercise in
// twenty ends with a misconception named (14 of these 400 do: one in 29).
TEST(MisconceptionWatch, RandomPupilsSeldomHaveOneNamed) {
    int diagnosed = 0;
    int exercises = 0;
    for (unsigned seed = 1; seed <= 200; ++seed)
        for (const SearchMethod* right : search_methods()) {
            std::mt19937 random(seed);
            const int n = 5 + static_cast<int>(random() % 26);
            const double density = 0.05 + 0.05 * static_cast<double>(random() % 6);
            const auto matrix = MatrixOfEdges(n, RandomEdges(n, density, seed, seed % 2 == 1));
            const Outcome o = Exercise(*right, *matrix, AtRandom(seed * 7 + 1));
            ++exercises;
            if (!o.named.empty())
                ++diagnosed;
        }
    RecordProperty("diagnosed", diagnosed);
    RecordProperty("exercises", exercises);
    EXPECT_LT(diagnosed * 20, exercises) << diagnosed << " of " << exercises;
}

// A pupil's move in a scripted exercise.
struct Move {
    enum Kind { Right, Hint, Pick, Found } kind;
    int vertex = 0; // counted from 1, for Pick
};

struct ScriptCase {
    const char* what;
    const SearchMethod& right;
    std::vector<Move> moves;
    // The moves (counted from 0) at which a misconception is named, with it.
    std::vector<std::pair<std::size_t, Misconception>> named;
};

// 1–2, 1–4, 2–3, 2–5, 4–6, a loop at 3, and 7 alone. Depth-first, the stack after the steps:
// 1; 1 2 (next 3 in); 1 2 3 (3 finished); 1 2 (5 in); 1 2 5; 1 2 (2 finished); 1 (4 in); 1 4.
// At 1 2, finishing at once takes 2, the visited search 1, the front of a queue 4.
const EdgeList Branching = {{0, 1}, {0, 3}, {1, 2}, {1, 4}, {3, 5}, {2, 2}};

// GIVEN scripted pupils on the branching graph, WHEN they act, THEN a row counts the first action
// at each step: a correction after being told, a second guess at the same step and a hint leave it
// as it was; a first right action where the wrong search would have done otherwise, or any other
// wrong action, ends it. A misconception is named once; of equal rows, the one disagreed with less.
TEST(MisconceptionWatch, ARowCountsThePupilsFirstActionAtEachStep) {
    const Move R{Move::Right};
    const Move H{Move::Hint};
    const auto P = [](int v) { return Move{Move::Pick, v}; };
    const Move F{Move::Found};
    using M = Misconception;
    const SearchMethod& dfs = DepthFirstSearch();
    const ScriptCase cases[] = {
        {"two in a row, a correction between",
         dfs,
         {R, R, P(2), R, R, P(2)},
         {{5, M::EarlyFinish}}},
        {"a first right action where it differs ends the row",
         dfs,
         {R, R, P(2), R, R, R, R, R, P(1)},
         {}},
        {"a hint leaves the row", dfs, {R, R, P(2), R, H, H, R, R, P(1)}, {{8, M::EarlyFinish}}},
        {"a second guess at the same step counts once",
         dfs,
         {R, R, P(2), P(2), R, R, P(2)},
         {{6, M::EarlyFinish}}},
        {"another wrong action ends the row and starts its own",
         dfs,
         {R, R, P(2), R, R, P(1), R, P(2)},
         {{7, M::VisitedVertex}}},
        {"a wrong button ends every row", dfs, {R, R, P(2), R, R, F, R, R, R, P(1)}, {}},
        {"named once", dfs, {R, R, P(2), R, R, P(2), R, R, R, P(1)}, {{5, M::EarlyFinish}}},
        {"of equal rows, the one disagreed with less",
         dfs,
         {R, R, R, P(4), R, P(4)},
         {{5, M::NoGoingBack}}},
        {"of rows alike in all, the first in the list",
         dfs,
         {R, R, H, P(4), R, P(4)},
         {{5, M::OtherMethod}}},
        // Breadth-first, the queue: 1; 1 2 (4 to the back); 1 2 4 (1 off); 2 4 (3 to the back);
        // 2 4 3. A depth-first pupil works from the back: 4 takes 6, then 3 has nothing left.
        {"the back of the queue is the depth-first order",
         BreadthFirstSearch(),
         {R, R, R, R, P(6), R, P(3)},
         {{6, M::OtherMethod}}},
    };
    const auto matrix = MatrixOfEdges(7, Branching);
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.what);
        ComponentSearch search;
        search.method = &c.right;
        search.start(7);
        MisconceptionWatch watch;
        watch.start(c.right);
        std::vector<std::pair<std::size_t, Misconception>> named;
        for (std::size_t k = 0; k < c.moves.size(); ++k) {
            const Move& move = c.moves[k];
            const StepOutcome next = search.next_step(*matrix);
            if (move.kind == Move::Hint) {
                watch.step_made_for_pupil();
                search.take_step(next);
                continue;
            }
            const ExerciseAction action =
                move.kind == Move::Right ? action_for_step(next)
                : move.kind == Move::Pick
                    ? ExerciseAction{ExerciseActionKind::Vertex, move.vertex - 1}
                    : ComponentFound;
            const std::string_view said = watch.action(search, *matrix, next, action);
            if (!said.empty()) {
                ASSERT_EQ(watch.named().size(), named.size() + 1);
                named.emplace_back(k, watch.named().back());
                EXPECT_EQ(said, misconception_sentence(c.right, watch.named().back()));
            }
            if (action_makes_step(action, next))
                search.take_step(next);
        }
        EXPECT_EQ(named, c.named);
    }
}

// The sentence that names the other method's order is the one the exercise was asked to say, and
// the breadth-first exercise names the queue's rule in its place.
TEST(MisconceptionWatch, TheSentencesNameTheRightMethodsRule) {
    EXPECT_EQ(misconception_sentence(DepthFirstSearch(), Misconception::OtherMethod),
              "Похоже, вы берёте вершины из начала, как при поиске в ширину. В поиске в глубину "
              "соседа ищут у вершины наверху стека.");
    EXPECT_EQ(misconception_sentence(BreadthFirstSearch(), Misconception::OtherMethod),
              "Похоже, вы берёте вершины из конца, как при поиске в глубину. В поиске в ширину "
              "соседа ищут у вершины в начале очереди.");
    for (const SearchMethod* right : search_methods()) {
        const std::string_view rule = right == &DepthFirstSearch() ? "стек" : "очеред";
        for (const Misconception m : Misconceptions) {
            EXPECT_TRUE(misconception_sentence(*right, m).starts_with("Похоже, вы "));
            EXPECT_NE(misconception_sentence(*right, m).find(rule), std::string_view::npos)
                << misconception_sentence(*right, m);
        }
    }
}

} // namespace
