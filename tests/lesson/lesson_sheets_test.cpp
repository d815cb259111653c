// A lesson and the class's results on paper: every task in its order, the answers only on the
// teacher's copy, an exercise as the tracing worksheet of its graph, and the class's table as the
// window shows it.
#include "lesson_example.h"
#include "lesson_sheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The order of the pushes numbers the tasks on paper: watch 1, prediction 2, exercise 3,
// construction 4. Both copies are tested on this lesson, so a question, seed or condition changed
// here needs its expected text changed below.
Lesson FourKinds() {
    Lesson lesson;
    lesson.title = "Компоненты";
    lesson.introduction = "Четыре задания.";
    WatchTask watch;
    watch.graph = PathAndOne();
    watch.step = 3;
    watch.question = "Какие вершины в стеке?";
    watch.answer.kind = WatchAnswer::Kind::Line;
    // Vertices count from 0 in the code and from 1 on paper, so {0, 1, 2} must come out as "1 2
    // 3".
    watch.answer.line = {0, 1, 2};
    lesson.tasks.push_back(watch);
    // The task is given a graph and no answer: the 2 on the teacher's copy has to come from the
    // graph's components.
    lesson.tasks.emplace_back(std::in_place_type<PredictTask>, PathAndOne());
    // The seed is printed as level, dash, variant: Medium with 1873 becomes 2-1873.
    lesson.tasks.emplace_back(std::in_place_type<ExerciseTask>,
                              TaskSeed{PracticeLevel::Medium, 1873}, LessonMethod::DepthFirst);
    ConstructionTask construction;
    construction.conditions = {{ConditionKind::Components, 3}};
    // Made in place: copied into the list, it trips GCC 12's false warning of a member used
    // uninitialized inside the variant.
    lesson.tasks.emplace_back(std::in_place_type<ConstructionTask>, std::move(construction));
    return lesson;
}

// The document's text as it reads from top to bottom: headings, paragraphs and table cells.
std::string Text(const PrintedDocument& document) {
    std::string text;
    for (const DocumentBlock& block : document.blocks) {
        if (const auto* heading = std::get_if<DocumentHeading>(&block))
            text += "# " + heading->text + "\n";
        else if (const auto* paragraph = std::get_if<DocumentParagraph>(&block)) {
            // Runs are joined with nothing between them, so a sentence split over several runs is
            // still found whole.
            for (const WorksheetRun& run : paragraph->runs)
                text += run.text;
            text += "\n";
        } else if (const auto* table = std::get_if<DocumentTable>(&block)) {
            for (const auto& row : table->rows) {
                for (const std::string& cell : row)
                    text += cell + "|";
                text += "\n";
            }
        } else if (const auto* worksheet = std::get_if<DocumentWorksheet>(&block)) {
            // A worksheet is reduced to its source line and whether it has the key; what its pages
            // draw is not seen by these tests.
            text += "[worksheet " + worksheet->pages.source_line +
                    (worksheet->pages.key ? ", key" : "") + "]\n";
        }
    }
    return text;
}

TEST(LessonSheets, ThePupilsCopyHoldsEveryTaskAndNoAnswer) {
    const PrintedDocument pupils = lesson_document(FourKinds(), false);
    const std::string text = Text(pupils);
    // Each search starts where the previous part was found, so a part that is present but too
    // early in the document fails as well.
    std::size_t at = 0;
    for (const char* part :
         {"# Компоненты\n", "Четыре задания.", "# Задание 1: наблюдение",
          "Сделайте 3 шага (поиск в глубину со стеком) и ответьте на вопрос: "
          "Какие вершины в стеке? Ответ: ____________",
          "# Задание 2: предсказание", "сколько компонент связности", "# Задание 3: тренировка",
          "[worksheet Граф: задание 2-1873 (среднее)]", "# Задание 4: построение",
          "1|Компонент связности: 3.|"}) {
        const std::size_t found = text.find(part, at);
        // A part not found must end the test here: going on from npos would fail each later part
        // too and hide the first cause.
        ASSERT_NE(found, std::string::npos) << part << "\nin\n" << text;
        at = found;
    }
    // The absences are checked in the whole text, whatever the place: the line of the watch, the
    // count of the prediction and the mark of a worksheet's key.
    EXPECT_EQ(text.find("Ответ: 1 2 3"), std::string::npos) << text;
    EXPECT_EQ(text.find("Ответ: 2"), std::string::npos) << text;
    EXPECT_EQ(text.find("key"), std::string::npos) << text;
    // Each picture draws a graph the document keeps.
    EXPECT_EQ(pupils.graphs.size(), 3u);
}

TEST(LessonSheets, TheTeachersCopyAnswersEachTask) {
    const std::string text = Text(lesson_document(FourKinds(), true));
    // The newline belongs to the match: without it "Ответ: 2" would also accept an answer such as
    // 21.
    EXPECT_NE(text.find("Ответ: 1 2 3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Ответ: 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[worksheet Граф: задание 2-1873 (среднее), key]"), std::string::npos)
        << text;
}

TEST(LessonSheets, TheClassTableIsPrintedInItsRowsOrder) {
    ClassTable table;
    table.lesson.title = "Компоненты";
    table.lesson.checksum = std::string(64, 'a');
    table.lesson.tasks = {TaskKind::Predict};
    table.lesson.files = 2;
    // The pupils go in against the alphabet, Яковлев before Антонова, so a document that sorted
    // its rows would fail the ordered search below.
    for (const auto& [pupil, score] :
         {std::pair{"Яковлев Олег", 1}, std::pair{"Антонова Анна", 0}}) {
        ClassRow row;
        row.pupil = pupil;
        // Seconds since the epoch and an offset in minutes: 07:15 UTC moved by 180 minutes is the
        // 10:15 expected in the row.
        row.started = {1738221300, 180};
        TaskResult result;
        result.kind = TaskKind::Predict;
        result.score = score;
        result.max_score = 1;
        row.tasks = {result};
        row.total = score;
        table.rows.push_back(row);
    }
    // The summary is filled by hand, not counted from the rows, so it has to be kept in step with
    // them: scores 1 and 0 give a sum of 1 over 2 done, printed as the mean 0,5 with a decimal
    // comma.
    TaskSummary summary;
    summary.done = 2;
    summary.score_sum = 1;
    summary.max_score = 1;
    summary.mistakes = {{"Прогноз 3 вместо 2.", 1, 1}};
    table.summaries = {summary};
    table.unreadable = {
        {"/класс/обрыв.gcresults", "Результаты «/класс/обрыв.gcresults» не прочитаны."}};
    const std::string text = Text(class_table_document(table, "/класс"));
    std::size_t at = 0;
    for (const char* part :
         {"# Итоги урока «Компоненты»", "Папка: /класс. Учеников: 2.",
          "Яковлев Олег|30.01.2025 10:15||1|1|0|0|0|", "Антонова Анна|30.01.2025 10:15||0|0|",
          "Задание 1: предсказание|2|0,5|1|", "# Частые ошибки",
          "Задание 1: предсказание|Прогноз 3 вместо 2.|1|1|",
          "Результаты «/класс/обрыв.gcresults» не прочитаны."}) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\nin\n" << text;
        at = found;
    }
    // The table sets no misconceptions, so their heading must be left out, not printed over an
    // empty section.
    EXPECT_EQ(text.find("Частые заблуждения"), std::string::npos);
}

} // namespace
