// A pupil's way through a lesson: the answers typed read or refused, each task judged in a
// sentence, the results kept in the order of the tasks and read back as the class table reads
// them, and the answers the search itself shows at a step.
#include "lesson_example.h"
#include "lesson_walk.h"

#include "lesson_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes vertices counted from 0, while the sentences show them from 1. An empty vector is a real
// answer, the one a pupil types as «пусто».
WatchAnswer Line(std::vector<int> vertices) {
    WatchAnswer answer;
    answer.kind = WatchAnswer::Kind::Line;
    answer.line = std::move(vertices);
    return answer;
}

// One typed text and its outcome; the flag at the end decides which of its two meanings the
// expected text has.
struct ReadingCase {
    std::string typed;
    WatchAnswer::Kind kind;
    // The answer as the pupil would type it again, or the problem's sentence.
    std::string read;
    bool answer;
};

TEST(LessonWalk, AnAnswerTypedIsReadAsItsKindOrSaysWhyItIsNone) {
    using K = WatchAnswer::Kind;
    // The numbers stand on both sides of the limit of a 32-bit int: 2147483647 is read and
    // 2147483648 refused. A refused number of 24 digits is quoted by its first 20 and an ellipsis.
    // For a line, an empty input is a missing answer, while an empty stack or queue has to be said
    // in a word or a dash.
    const std::vector<ReadingCase> cases = {
        {" 2 ", K::Number, "2", true},
        {"007", K::Number, "7", true},
        {"2147483647", K::Number, "2147483647", true},
        {"2147483648", K::Number, "Число «2147483648» слишком большое.", false},
        {"123456789012345678901234", K::Number, "Число «12345678901234567890…» слишком большое.",
         false},
        {"два", K::Number, "«два» — не число: напишите число, например 2.", false},
        {"-1", K::Number, "«-1» — не число: напишите число, например 2.", false},
        {"", K::Number, "Ответ не введён: напишите число.", false},
        {"3", K::Vertex, "3", true},
        {"5", K::Vertex, "Вершины 5 нет: в графе вершины от 1 до 4.", false},
        {"  ", K::Vertex, "Ответ не введён: напишите номер вершины.", false},
        {"1 2 3", K::Line, "1 2 3", true},
        {"3,1; 2", K::Line, "3 1 2", true},
        {"пусто", K::Line, "пусто", true},
        {"—", K::Line, "пусто", true},
        {"1 2 1", K::Line, "Вершина 1 названа дважды.", false},
        {"1 x", K::Line, "«x» — не номер вершины: введите число от 1 до 4.", false},
        {"1 9", K::Line, "Вершины 9 нет: в графе вершины от 1 до 4.", false},
        {"", K::Line,
         "Ответ не введён: напишите номера вершин через пробел, а если пусто — слово «пусто».",
         false},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The 4 is the graph's vertex count, which the cases rely on: 3 is a vertex, 5 and 9 are
        // not.
        const WatchAnswerReading reading = read_watch_answer(c.typed, c.kind, 4);
        // Fatal on a mismatch, because the branch below dereferences the answer.
        ASSERT_EQ(reading.answer.has_value(), c.answer) << reading.problem;
        if (c.answer) {
            EXPECT_EQ(reading.answer->kind, c.kind);
            // Writing the answer out again shows what was understood, free of how it was typed:
            // "007" gives 7 and "3,1; 2" gives 3 1 2 with its order kept.
            EXPECT_EQ(watch_answer_text(*reading.answer), c.read);
            EXPECT_EQ(reading.problem, "");
        } else {
            EXPECT_EQ(reading.problem, c.read);
        }
    }
}

TEST(LessonWalk, AWatchAnswerAndAPredictionScoreAPointWhenRight) {
    WatchTask watch;
    watch.graph = PathAndOne();
    watch.step = 3;
    watch.answer = Line({0, 1, 2});
    // The 2 is the task's number in the lesson, counted from 1, and goes into the result
    // unchanged.
    const TaskVerdict right = judge_watch(watch, 2, Line({0, 1, 2}));
    EXPECT_EQ(right.result.task, 2);
    EXPECT_EQ(right.result.kind, TaskKind::Watch);
    EXPECT_EQ(right.result.score, 1);
    EXPECT_EQ(right.result.max_score, 1);
    EXPECT_EQ(right.result.tries, 1);
    EXPECT_TRUE(right.result.mistakes.empty());
    EXPECT_EQ(right.sentence, "Верно: 1 2 3.");
    // The order of the line is the answer: the same vertices otherwise are wrong.
    const TaskVerdict wrong = judge_watch(watch, 2, Line({0, 2, 1}));
    EXPECT_EQ(wrong.result.score, 0);
    // The mistake is worded for the results and the sentence for the pupil; both show {0, 2, 1}
    // counted from 1, as 1 3 2.
    EXPECT_EQ(wrong.result.mistakes, (std::vector<Mistake>{{"Ответ «1 3 2» вместо «1 2 3».", {}}}));
    EXPECT_EQ(wrong.sentence, "Неверно: ваш ответ — 1 3 2, а верный — 1 2 3.");

    // The path and the lone vertex make 2 components, so a prediction of 2 earns the point and 3
    // does not.
    const PredictTask predict{PathAndOne()};
    EXPECT_EQ(judge_prediction(predict, 1, 2).result.score, 1);
    const TaskVerdict guess = judge_prediction(predict, 1, 3);
    EXPECT_EQ(guess.result.score, 0);
    EXPECT_EQ(guess.result.mistakes, (std::vector<Mistake>{{"Прогноз 3 вместо 2.", {}}}));
    EXPECT_EQ(guess.sentence, "Неверно: компонент связности 2, а не 3.");
}

TEST(LessonWalk, EachCheckOfAConstructionCountsATryAndTheConditionsNotMet) {
    ConstructionTask task;
    task.conditions = {{ConditionKind::Components, 2}, {ConditionKind::Vertices, 3}};
    // Three vertices without an edge are 3 components: the condition on vertices is met and the
    // one on components is not, hence 1 of 2.
    CONNECTIVITY_MATRIX three_alone(3);
    const TaskVerdict first =
        judge_construction(task, 4, check_conditions(task.conditions, three_alone), std::nullopt);
    EXPECT_EQ(first.result.task, 4);
    EXPECT_EQ(first.result.kind, TaskKind::Construction);
    EXPECT_EQ(first.result.tries, 1);
    EXPECT_EQ(first.result.score, 1);
    EXPECT_EQ(first.result.max_score, 2);
    // A partial score is not enough: the construction counts as met when its score reaches the 2
    // conditions.
    EXPECT_FALSE(construction_met(first.result));
    EXPECT_EQ(first.result.mistakes,
              (std::vector<Mistake>{{"Не выполнено: Компонент связности: 2.", {}}}));
    EXPECT_EQ(first.sentence, "Выполнено 1 из 2 условий (попытка 1).\nКомпонент: 3, а нужно 2.\n"
                              "Вершин: 3 — как нужно.");

    // The edge 1-2 leaves the components {1, 2} and {3}, so both conditions now hold.
    three_alone.cell(0, 1) = 1;
    // Passing the earlier result is what makes this the second try; the first check passed nullopt
    // and started at 1.
    const TaskVerdict second =
        judge_construction(task, 4, check_conditions(task.conditions, three_alone), first.result);
    EXPECT_EQ(second.result.tries, 2);
    EXPECT_EQ(second.result.score, 2);
    EXPECT_TRUE(construction_met(second.result));
    // The earlier mistake stays for the teacher to see.
    EXPECT_EQ(second.result.mistakes, first.result.mistakes);
    // Only the opening is compared, so what follows it may change without breaking this test.
    EXPECT_TRUE(second.sentence.starts_with("Все условия выполнены (попыток: 2)."))
        << second.sentence;
}

TEST(LessonWalk, AnExerciseScoresTheStepsThePupilMade) {
    // 15 right steps and 1 mistake give the 16 tries expected below; the 2 hints are kept apart
    // and not added.
    const TaskResult result =
        exercise_result(3, 15, 17, {{"Вершина 3 уже посещена.", {}}}, 2, false);
    EXPECT_EQ(result.task, 3);
    EXPECT_EQ(result.kind, TaskKind::Exercise);
    EXPECT_EQ(result.score, 15);
    EXPECT_EQ(result.max_score, 17);
    EXPECT_EQ(result.hints, 2);
    // The actions the pupil tried: the right ones and the wrong one.
    EXPECT_EQ(result.tries, 16);
}

// Called once for the walk and once for the checksum compared with it, so it must build the same
// lesson each time. Two predictions and one condition make the 3 points of the greatest score.
Lesson ThreeTasks() {
    Lesson lesson;
    lesson.title = "Три задания";
    lesson.tasks.emplace_back(std::in_place_type<PredictTask>, PathAndOne());
    lesson.tasks.emplace_back(std::in_place_type<PredictTask>, PathAndOne());
    ConstructionTask construction;
    construction.conditions = {{ConditionKind::Components, 2}};
    lesson.tasks.emplace_back(construction);
    return lesson;
}

TEST(LessonWalk, ResultsComeInTheTasksOrderAndATaskDoneIsNotDoneAgain) {
    LessonWalk walk(ThreeTasks(), "Иванова Маша", {1738221300, 180});
    EXPECT_EQ(walk.results().lesson_checksum, lesson_checksum(ThreeTasks()));
    EXPECT_EQ(walk.results().pupil, "Иванова Маша");

    // The results are recorded as task 2, then 3, then 1, so the order checked below cannot come
    // from the order of the calls.
    walk.record(judge_prediction(PredictTask{PathAndOne()}, 2, 2).result, true);
    // Borrowed to fill the common fields: with no steps and no mistakes it would count no tries,
    // so the kind and the tries are set by hand afterwards.
    TaskResult construction = exercise_result(3, 0, 1, {}, 0, false);
    construction.kind = TaskKind::Construction;
    construction.tries = 1;
    // With false the result is stored but the task stays open, so a later check may replace it.
    walk.record(construction, false);
    walk.record(judge_prediction(PredictTask{PathAndOne()}, 1, 5).result, true);
    ASSERT_EQ(walk.results().tasks.size(), 3u);
    EXPECT_EQ(walk.results().tasks[0].task, 1);
    EXPECT_EQ(walk.results().tasks[1].task, 2);
    EXPECT_EQ(walk.results().tasks[2].task, 3);
    // The walk's own calls take an index from 0, while a result's task number counts from 1: index
    // 2 is task 3.
    EXPECT_TRUE(walk.done(0));
    EXPECT_FALSE(walk.done(2));

    // A task done keeps its result; one not done yet takes the later one in place of the earlier.
    walk.record(judge_prediction(PredictTask{PathAndOne()}, 1, 2).result, true);
    // The later prediction of 2 was right and would have scored 1; the 0 left from the prediction
    // of 5 shows it was not taken.
    EXPECT_EQ(walk.result(0)->score, 0);
    construction.tries = 2;
    construction.score = 1;
    walk.record(construction, true);
    EXPECT_EQ(walk.result(2)->tries, 2);
    EXPECT_EQ(walk.results().tasks.size(), 3u);
    // Task 1 gives 0, task 2 gives 1 and the construction gives 1 after its second check.
    EXPECT_EQ(walk.score(), 2);
    EXPECT_EQ(walk.max_score(), 3);

    walk.end({1738224000, 180});
    walk.record(judge_prediction(PredictTask{PathAndOne()}, 2, 5).result, true);
    // Task 2 was done before the end, so the wrong prediction sent after it leaves the point in
    // place.
    EXPECT_EQ(walk.result(1)->score, 1);
    // The results file as the class's table reads it.
    const ResultsReading read = read_results_text(results_text(walk.results()), "x.gcresults");
    // Fatal when the file is not read, since the results are dereferenced next.
    ASSERT_TRUE(read.results) << read.problem;
    EXPECT_EQ(*read.results, walk.results());
    EXPECT_EQ(read.results->ended, (LocalTime{1738224000, 180}));
}

TEST(LessonWalk, TheSearchsAnswerAtAStepIsWhatItsLineAndCountsShow) {
    using K = WatchAnswer::Kind;
    const LessonGraph graph = PathAndOne();
    const auto dfs = LessonMethod::DepthFirst;
    const auto bfs = LessonMethod::BreadthFirst;
    // Depth first: root 1, push 2, push 3; breadth first: root 1, 2 into the queue, 1 out of it.
    EXPECT_EQ(*search_answer(graph, dfs, 3, K::Line), Line({0, 1, 2}));
    // The answer counts vertices from 0: 2 is vertex 3, the last one pushed.
    EXPECT_EQ(search_answer(graph, dfs, 3, K::Vertex)->vertex, 2);
    // Vertex 1 has left the queue by step 3, so the line holds vertex 2 alone, written as 1.
    EXPECT_EQ(*search_answer(graph, bfs, 3, K::Line), Line({1}));
    EXPECT_EQ(search_answer(graph, bfs, 3, K::Vertex)->vertex, 1);
    // After the first component (3 retreats and the empty stack) the stack is empty.
    EXPECT_EQ(search_answer(graph, dfs, 7, K::Number)->number, 1);
    // An empty stack still answers a question about the line, with an empty list, but it has no
    // vertex to name, so the vertex question gets no answer at all.
    EXPECT_EQ(*search_answer(graph, dfs, 7, K::Line), Line({}));
    EXPECT_FALSE(search_answer(graph, dfs, 7, K::Vertex));
    // At the last step the lone vertex has been counted too, which raises the number from 1 to 2.
    EXPECT_EQ(search_answer(graph, dfs, search_step_count(graph), K::Number)->number, 2);
}

} // namespace
