// «Новый урок»: a teacher makes a lesson of the main window's graph (a watch task at the step
// shown), an exercise of a level and a construction task, puts the tasks in order, sets their
// questions and conditions, and saves the lesson only as a file that reads back; its sheet is
// printed with or without the answers.
#include "LessonEditor.h"
#include "Unit1Moves.h"
#include "Unit1Search.h"
#include "app_fixture.h"
#include "temp_folder.h"

#include "condition_entry.h"
#include "lesson_file.h"
#include "lesson_graph.h"
#include "print_dialog.h"
#include "printed_document.h"

#include <string>
#include <vector>

namespace {

class Editor : public AppFixture {
protected:
    Editor() : folder_("lesson-editor") {}

    void SetUpEnvironment(Environment& environment) const override {
        environment.task_variants = [] { return 1873; };
    }

    void SetUp() override {
        AppFixture::SetUp();
        // 1–2, 2–3 and vertex 4 alone, shown after three steps: the stack holds 1 2 3.
        AdoptMatrix(MakeMatrix(4, {{0, 1}, {1, 2}}));
        for (int k = 0; k < 3; ++k)
            SearchStep();
        Form1->PopupMenu1Popup(Form1->PopupMenu1);
        Form1->NewLessonItem->Click();
        ASSERT_NE(LessonEditorForm, nullptr);
        editor = LessonEditorForm;
    }

    void Add(int kind) {
        editor->KindCombo->SetItemIndex(kind);
        editor->AddButton->Click();
    }

    void Choose(int task) {
        editor->TaskList->SetItemIndex(task);
        editor->TaskListSelect(editor->TaskList);
    }

    // Saves through the save dialog into `name`; the lesson read back from it, if any.
    std::optional<Lesson> Save(const std::string& name) {
        Modal().save_answers.push_back(folder_.file(name));
        editor->SaveButton->Click();
        return read_lesson_file(folder_.file(name)).lesson;
    }

    TempFolder folder_;
    TLessonEditorForm* editor = nullptr;
};

TEST_F(Editor, TheTeacherMakesALessonOfFourKindsAndSavesIt) {
    editor->TitleEdit->SetText(" Компоненты связности ");
    editor->IntroEdit->SetText("Ищем компоненты.");
    Add(0);
    Add(1);
    editor->LevelCombo->SetItemIndex(1);
    editor->AddLevelButton->Click();
    Add(3);
    Add(2);
    ASSERT_EQ(editor->CurrentLesson().tasks.size(), 5u);
    EXPECT_EQ(editor->TaskList->ItemCount(), 5);
    // The exercise on the graph goes, the construction task comes first, then back to fourth.
    editor->RemoveButton->Click();
    Choose(3);
    for (int k = 0; k < 3; ++k)
        editor->UpButton->Click();
    editor->DownButton->Click();
    for (int k = 0; k < 2; ++k)
        editor->DownButton->Click();

    // The construction task's conditions: those of the graph shown, one taken away, one added.
    Choose(3);
    ASSERT_TRUE(editor->ConditionList->Visible());
    EXPECT_EQ(editor->ConditionList->ItemCount(), 2);
    editor->ConditionList->SetItemIndex(0);
    editor->RemoveConditionButton->Click();
    editor->ConditionKindCombo->SetItemIndex(4);
    editor->ConditionKindComboChange(editor->ConditionKindCombo);
    EXPECT_EQ(editor->ConditionValueEdit->Text(), "нет");
    editor->AddConditionButton->Click();

    // The watch task's question, at another step, with the answer the search gives there.
    Choose(0);
    ASSERT_TRUE(editor->QuestionEdit->Visible());
    EXPECT_EQ(editor->StepEdit->Value(), 3);
    EXPECT_EQ(editor->AnswerEdit->Text(), "1 2 3");
    editor->StepEdit->SetValue(4);
    editor->QuestionEdit->SetText("Какая вершина наверху стека?");
    editor->AnswerKindCombo->SetItemIndex(1);
    editor->FromSearchButton->Click();
    EXPECT_EQ(editor->AnswerEdit->Text(), "2");

    const std::optional<Lesson> saved = Save("урок.gclesson");
    ASSERT_TRUE(saved) << editor->StatusEdit->Text();
    EXPECT_FALSE(editor->Changed());
    EXPECT_EQ(*saved, editor->CurrentLesson());

    LessonGraph graph;
    graph.vertex_count = 4;
    graph.edges = {{0, 1}, {1, 2}};
    Lesson expected;
    expected.title = "Компоненты связности";
    expected.introduction = "Ищем компоненты.";
    WatchTask watch;
    watch.graph = graph;
    watch.step = 4;
    watch.question = "Какая вершина наверху стека?";
    watch.answer.kind = WatchAnswer::Kind::Vertex;
    watch.answer.vertex = 1;
    expected.tasks.push_back(watch);
    expected.tasks.emplace_back(std::in_place_type<PredictTask>, graph);
    expected.tasks.emplace_back(std::in_place_type<ExerciseTask>,
                                TaskSeed{PracticeLevel::Medium, 1873}, LessonMethod::DepthFirst);
    ConstructionTask construction;
    construction.conditions = {{ConditionKind::Components, 2}, {ConditionKind::Cycle, 0, false}};
    expected.tasks.emplace_back(std::in_place_type<ConstructionTask>, std::move(construction));
    EXPECT_EQ(*saved, expected);
}

TEST_F(Editor, WhatCannotBeALessonIsSaidAndNotSaved) {
    Add(0);
    editor->TitleEdit->SetText("Урок");
    // An answer the graph cannot have keeps its task chosen.
    editor->AnswerEdit->SetText("1 9");
    Add(1);
    Choose(1);
    EXPECT_EQ(editor->TaskList->ItemIndex(), 0);
    EXPECT_EQ(editor->StatusEdit->Text(), "Задание 1: Вершины 9 нет: в графе вершины от 1 до 4.");
    EXPECT_FALSE(Save("плохой.gclesson"));
    EXPECT_TRUE(Modal().save_dialog_folders.empty());

    // No title, and a construction task without a condition.
    editor->AnswerEdit->SetText("1 2 3");
    editor->TitleEdit->SetText("  ");
    EXPECT_FALSE(Save("без названия.gclesson"));
    EXPECT_EQ(editor->StatusEdit->Text(), "Напишите название урока.");
    editor->TitleEdit->SetText("Урок");
    Add(3);
    for (int k = 0; k < 2; ++k) {
        editor->ConditionList->SetItemIndex(0);
        editor->RemoveConditionButton->Click();
    }
    EXPECT_FALSE(Save("без условий.gclesson"));
    EXPECT_NE(editor->StatusEdit->Text().find("задание 2 (построение): в списке «conditions» нет "
                                              "ни одного условия"),
              std::string::npos)
        << editor->StatusEdit->Text();
    EXPECT_TRUE(Modal().save_dialog_folders.empty());
    // A value that is no condition is said and not added.
    editor->ConditionKindCombo->SetItemIndex(0);
    editor->ConditionValueEdit->SetText("шесть");
    editor->AddConditionButton->Click();
    EXPECT_EQ(editor->ConditionList->ItemCount(), 0);
    EXPECT_EQ(editor->StatusEdit->Text(),
              "Условие «Вершин»: напишите число от 0 до 99999, а не «шесть».");
}

TEST_F(Editor, ANewLessonAsksForTheChangesOfTheOneShown) {
    editor->TitleEdit->SetText("Черновик");
    Add(1);
    EXPECT_TRUE(editor->Changed());
    // «Отмена»: the lesson stays.
    Form1->NewLessonItem->Click();
    EXPECT_EQ(Modal().shown.back().text, "Урок изменён. Сохранить изменения?");
    EXPECT_EQ(editor->CurrentLesson().tasks.size(), 1u);
    // «Не сохранять»: a new one.
    Modal().ask_answers.push_back(1);
    Form1->NewLessonItem->Click();
    EXPECT_TRUE(editor->CurrentLesson().tasks.empty());
    EXPECT_EQ(editor->TitleEdit->Text(), "");
}

TEST_F(Editor, TheSheetIsPrintedWithTheAnswersOnlyWhenAsked) {
    editor->TitleEdit->SetText("Урок");
    Add(0);
    std::vector<std::string> paragraphs;
    Modal().print_dialog = [&paragraphs](TPrintDialog& dialog) {
        EXPECT_EQ(dialog.Pages, nullptr);
        EXPECT_NE(dialog.Document, nullptr);
        for (const DocumentBlock& block : dialog.Document->blocks)
            if (const auto* paragraph = std::get_if<DocumentParagraph>(&block)) {
                std::string text;
                for (const WorksheetRun& run : paragraph->runs)
                    text += run.text;
                paragraphs.push_back(text);
            }
        return true;
    };
    const auto answered = [&paragraphs] {
        return std::find(paragraphs.begin(), paragraphs.end(), "Ответ: 1 2 3") != paragraphs.end();
    };
    Modal().ask_answers.push_back(1);
    editor->PrintButton->Click();
    EXPECT_EQ(Modal().print_dialogs, 1);
    EXPECT_FALSE(answered());
    paragraphs.clear();
    Modal().ask_answers.push_back(0);
    editor->PrintButton->Click();
    EXPECT_TRUE(answered());
}

} // namespace
