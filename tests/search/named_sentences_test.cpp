// A graph with names: every sentence and row of a step calls the vertices by their names, in the
// words of each method; the numbers decide the order all the same.
#include "exercise_grading.h"
#include "search_method.h"
#include "step_effect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The path А–Б–В and Г alone.
std::unique_ptr<CONNECTIVITY_MATRIX> NamedPath() {
    // Four vertices, indexed from 0, so В is 2 and Г is 3. Writing one cell per edge is enough:
    // the sentence expected for В names Б as its neighbour, though only cell(1, 2) is set here.
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(4);
    matrix->cell(0, 1) = 1;
    matrix->cell(1, 2) = 1;
    return matrix;
}

TEST(NamedSentences, TheStepsRowsAndSentencesCallTheVerticesByTheirNames) {
    const auto path = NamedPath();
    CONNECTIVITY_MATRIX& matrix = *path;
    const VertexNames names({"А", "Б", "В", "Г"});
    struct Row {
        std::string vertex;
        std::string stack;
        std::string sentence;
    };
    // The visitor appends to the strings of a fresh Row, so each starts empty and holds the text
    // of its own step only.
    std::vector<Row> rows;
    walk_steps(matrix, [&](const StepRow& row) {
        Row r;
        row.append_vertex(r.vertex, names);
        row.append_stack(r.stack, names);
        r.sentence = row.explanation(matrix, names);
        rows.push_back(r);
        // Returning false would end the walk at this step.
        return true;
    });
    // Four roots and advances, four retreats, two empty-stack steps and the final one make 11;
    // rows[k] is step k + 1.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0].sentence, "Вершина А — непосещённая вершина с наименьшим номером: новый "
                                "корень, кладём её в стек.");
    EXPECT_EQ(rows[1].vertex, "Б");
    EXPECT_EQ(rows[1].sentence,
              "У вершины А непосещённый сосед с наименьшим номером — Б: идём в него и кладём Б в "
              "стек.");
    EXPECT_EQ(rows[2].stack, "А Б В ");
    EXPECT_EQ(rows[3].sentence,
              "Сосед вершины В уже посещён: Б (в стеке). Вершина пройдена: красим её в цвет "
              "компоненты (жёлтый) и снимаем со стека.");
    // Step 8 follows the empty stack of step 7, and the finished vertices are told as a range of
    // names, А–В.
    EXPECT_EQ(rows[7].sentence, "Вершина Г — непосещённая вершина с наименьшим номером (вершины "
                                "А–В уже пройдены): новый корень, кладём её в стек.");

    // The breadth-first search speaks of its queue in the same names.
    ComponentSearch search;
    search.method = &BreadthFirstSearch();
    search.start(4);
    search.step(matrix);
    const StepOutcome discovery = search.step(matrix);
    // The explanation takes the queue as it stands after the step, and 0 because no component is
    // complete yet.
    EXPECT_EQ(BreadthFirstSearch().explain(discovery, search.line(), 0, matrix, names),
              "Вершина А в начале очереди: её наименьший непосещённый сосед Б встаёт в конец "
              "очереди.");
}

TEST(NamedSentences, TheExercisesAnswersNameTheVertices) {
    const auto path = NamedPath();
    CONNECTIVITY_MATRIX& matrix = *path;
    const VertexNames names({"А", "Б", "В", "Г"});
    ComponentSearch search;
    // No method is set, so the search runs depth-first and the answers speak of a stack.
    search.start(4);
    search.step(matrix); // А is the root
    // Deciding the step leaves the search unchanged, so one outcome serves both wrong answers and
    // the question before it is taken.
    const StepOutcome next = search.next_step(matrix);
    // Vertex 2 is В, while the step leads to Б, index 1.
    EXPECT_EQ(wrong_action_sentence(search, matrix, next, {ExerciseActionKind::Vertex, 2}, names),
              "Вершина В не соседка вершины А наверху стека.");
    EXPECT_EQ(
        wrong_action_sentence(search, matrix, next, {ExerciseActionKind::ComponentFound}, names),
        "Стек не пуст (наверху вершина А): компонента ещё не найдена целиком.");
    EXPECT_EQ(hint_question(search, next, names),
              "Посмотрите на соседей вершины А наверху стека: есть ли среди них непосещённые?");
    search.take_step(next);
    // Asked after the step is taken, so search.line() already includes Б.
    EXPECT_EQ(hint_sentence(next, search.line(), 0, matrix, names),
              "Подсказка, строка 3: У вершины А непосещённый сосед с наименьшим номером — Б: идём "
              "в него и кладём Б в стек.");
}

} // namespace
