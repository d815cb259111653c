// «Новое задание»: a practice graph of the level chosen, adopted for the exercise and named by its
// seed in the exercise window and on the worksheet; the seed a teacher gives the class makes the
// same graph; an edit or another graph forgets the name.
#include "ExerciseWindow.h"
#include "Unit1Edit.h"
#include "Unit1Practice.h"
#include "Unit1Worksheet.h"
#include "app_fixture.h"

#include "lesson_graph.h"
#include "practice_graph.h"

#include <string>

namespace {

class PracticeTasks : public AppFixture {
protected:
    void SetUpEnvironment(Environment& environment) const override {
        // The variant drawn: 1873 and on.
        environment.task_variants = [next = 1873]() mutable { return next++; };
    }

    LessonGraph Shown() { return graph_of(*CurrentMatrix); }

    // What the worksheet dialog, answered at once, hands the worksheet as its source.
    std::string WorksheetSource() {
        Modal().worksheet_answers.push_back(ScriptedModalHost::WorksheetChoice{});
        WorksheetChoices choices;
        EXPECT_TRUE(AskWorksheetChoices(choices));
        return choices.source;
    }
};

TEST_F(PracticeTasks, ANewTaskOfALevelIsItsPracticeGraphNamedByItsSeed) {
    Modal().ask_answers.push_back(1);
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    Form1->NewTaskItem->Click();
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].buttons,
              (std::vector<std::string>{"Лёгкое", "Среднее", "Трудное", "Отмена"}));
    EXPECT_NE(Modal().shown[0].text.find("Среднее — вершин 9–12, компонент 2–4."),
              std::string::npos)
        << Modal().shown[0].text;
    ASSERT_NE(CurrentMatrix, nullptr);
    EXPECT_EQ(Shown(), practice_graph({PracticeLevel::Medium, 1873}));
    EXPECT_TRUE(ExerciseRunning());
    EXPECT_EQ(ExerciseForm->SeedLabel->Caption(), "задание 2-1873");
    EXPECT_EQ(WorksheetSource(), "задание 2-1873 (среднее)");

    // From the exercise window: the next variant, of the level chosen now.
    Modal().ask_answers.push_back(2);
    ExerciseForm->NewTaskButton->Click();
    EXPECT_EQ(Shown(), practice_graph({PracticeLevel::Hard, 1874}));
    EXPECT_EQ(ExerciseForm->SeedLabel->Caption(), "задание 3-1874");

    // Given up, the graph stays.
    ExerciseForm->NewTaskButton->Click();
    EXPECT_EQ(Shown(), practice_graph({PracticeLevel::Hard, 1874}));

    // Edited, the graph is no longer the task's.
    ExerciseForm->FinishButton->Click();
    ToggleEdgeByHand(0, 1);
    EXPECT_EQ(ShownTaskSeed(), std::nullopt);
    EXPECT_EQ(WorksheetSource().find("задание"), std::string::npos);
}

TEST_F(PracticeTasks, TheSeedATeacherGivesMakesTheSameGraph) {
    Modal().numbers_dialog = [](TNumbersDialog& dialog) {
        // Typed as a teacher says it, and once wrong first.
        EXPECT_NE(dialog.Read(0, "2-99999").Problem, "");
        const TNumberReading reading = dialog.Read(0, " Задание № 2 – 1873 ");
        EXPECT_EQ(reading.Problem, "");
        dialog.Values.assign(1, reading.Value);
        return true;
    };
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    Form1->TaskBySeedItem->Click();
    EXPECT_EQ(Shown(), practice_graph({PracticeLevel::Medium, 1873}));
    EXPECT_EQ(ShownTaskSeed(), (TaskSeed{PracticeLevel::Medium, 1873}));
    EXPECT_TRUE(ExerciseRunning());

    // Another graph is not named by the seed.
    ExerciseForm->FinishButton->Click();
    Form1->Button1->Click();
    EXPECT_EQ(ShownTaskSeed(), std::nullopt);
}

TEST_F(PracticeTasks, AnEditedGraphIsAskedAboutBeforeATaskReplacesIt) {
    AdoptMatrix(MakeMatrix(3, {}));
    ToggleEdgeByHand(0, 1);
    // «Отмена» to «Граф изменён. Сохранить изменения?»: the edited graph stays.
    Modal().ask_answers = {0, 2};
    Form1->NewTaskItem->Click();
    EXPECT_EQ(Modal().shown.back().text, "Граф изменён. Сохранить изменения?");
    EXPECT_EQ(CurrentMatrix->get_vertex_count(), 3);
    EXPECT_FALSE(ExerciseRunning());
}

} // namespace
