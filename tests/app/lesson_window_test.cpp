// The lesson window «Урок» as a pupil does a lesson: a task of each kind on its graph in the main
// window, the results file written after every task and read back, a task done shown but not
// redone, and the lesson's graph kept against what else comes into the main window.
#include "ExerciseWindow.h"
#include "LessonWindow.h"
#include "Unit1Edit.h"
#include "Unit1Moves.h"
#include "Unit1Practice.h"
#include "app_fixture.h"
#include "exercise_actions.h"
#include "exercise_pupil.h"
#include "lesson_example.h"
#include "search_probe.h"
#include "temp_folder.h"
#include "wait.h"

#include "command_line.h"
#include "file_path.h"
#include "lesson_file.h"
#include "lesson_graph.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A graph as a failing check shows it: its vertices and edges from 1.
void PrintTo(const LessonGraph& graph, std::ostream* out) {
    *out << graph.vertex_count << " vertices:";
    for (const auto& [u, v] : graph.edges)
        *out << ' ' << u + 1 << '-' << v + 1;
}

namespace {

namespace fs = std::filesystem;

WatchTask Watch(long long step, LessonMethod method = LessonMethod::DepthFirst) {
    WatchTask watch;
    watch.graph = PathAndOne();
    watch.method = method;
    watch.step = step;
    watch.question = "Какие вершины в стеке?";
    watch.answer.kind = WatchAnswer::Kind::Line;
    watch.answer.line = {0, 1, 2};
    return watch;
}

ConstructionTask TwoComponentsOfThree() {
    ConstructionTask construction;
    construction.conditions = {{ConditionKind::Components, 2}, {ConditionKind::Vertices, 3}};
    return construction;
}

// Watch, predict, exercise at level 1, construction.
Lesson FourKinds() {
    Lesson lesson;
    lesson.title = "Компоненты связности";
    lesson.introduction = "Четыре задания.";
    lesson.tasks.emplace_back(std::in_place_type<WatchTask>, Watch(3));
    lesson.tasks.emplace_back(std::in_place_type<PredictTask>, PathAndOne());
    lesson.tasks.emplace_back(std::in_place_type<ExerciseTask>, TaskSeed{PracticeLevel::Easy, 1873},
                              LessonMethod::DepthFirst);
    lesson.tasks.emplace_back(std::in_place_type<ConstructionTask>, TwoComponentsOfThree());
    return lesson;
}

class Lessons : public AppFixture {
protected:
    Lessons() : folder_("lesson-window") {}

    void SetUp() override {
        AppFixture::SetUp();
        fs::create_directory(folder_ / "результаты");
        results_ = folder_.file("результаты");
        // The construction task starts from the window's empty graph.
        Form1->CSpinEdit4->SetValue(3);
    }

    std::string WriteLesson(const Lesson& lesson, const std::string& name = "урок.gclesson") {
        const std::string path = folder_.file(name);
        EXPECT_EQ(write_lesson_file(path, lesson), "");
        return path;
    }

    // Opens the lesson, the pupil gives a name and, asked for the results' folder, chooses it.
    void Begin(const Lesson& lesson, const std::string& pupil = "Иванова Маша") {
        OpenLessonFile(WriteLesson(lesson));
        ASSERT_NE(LessonForm, nullptr);
        ASSERT_TRUE(LessonForm->Visible());
        LessonForm->NameEdit->SetText(pupil);
        Modal().open_answers.push_back(results_);
        LessonForm->StartButton->Click();
        ASSERT_TRUE(LessonForm->Walking());
    }

    // The results file as the class's table reads it.
    PupilResults OnDisk() {
        const ResultsReading reading = read_results_file(LessonForm->ResultsFile());
        EXPECT_TRUE(reading.results) << reading.problem;
        return reading.results.value_or(PupilResults{});
    }

    void Answer(const std::string& text) {
        ASSERT_TRUE(LessonForm->AnswerEdit->Enabled());
        LessonForm->AnswerEdit->SetText(text);
        LessonForm->ActButton->Click();
    }

    // The search runs by itself, at a millisecond a step, until the lesson asks its question.
    void RunToQuestion() {
        Form1->CSpinEdit5->SetValue(1);
        ASSERT_TRUE(Form1->Button8->Enabled());
        Form1->Button8->Click();
        ASSERT_TRUE(WaitUntil([] { return LessonForm->AnswerEdit->Enabled(); }, 10000));
    }

    // The pupil does the exercise: skips the guess, says «Поиск окончен» too early, asks for a
    // hint twice (the second makes the step), and makes every other step. Returns what the window
    // said to the mistake.
    std::string DoExercise() {
        EXPECT_EQ(LessonForm->ActButton->Caption(), "Начать тренировку");
        LessonForm->ActButton->Click();
        EXPECT_TRUE(ExerciseRunning());
        ExerciseForm->SkipButton->Click();
        Take({ExerciseActionKind::SearchOver});
        const std::string said = ExerciseForm->FeedbackEdit->Text();
        ExerciseForm->HintButton->Click();
        ExerciseForm->HintButton->Click();
        while (ExerciseRunning())
            Take(action_for_step(NextStep()));
        return said;
    }

    LessonGraph Shown() { return graph_of(*CurrentMatrix); }

    TempFolder folder_;
    std::string results_;
};

TEST_F(Lessons, ALessonOfEachKindDoneByAPupilComesBackInTheResultsFile) {
    Begin(FourKinds());
    EXPECT_EQ(LessonForm->NameEdit->Enabled(), false);
    // The file is there from the start, before any task is done.
    PupilResults results = OnDisk();
    EXPECT_EQ(results.pupil, "Иванова Маша");
    EXPECT_EQ(results.lesson_title, "Компоненты связности");
    EXPECT_EQ(results.lesson_checksum, lesson_checksum(FourKinds()));
    EXPECT_TRUE(results.tasks.empty());
    EXPECT_FALSE(results.ended);
    EXPECT_EQ(fs::path(path_from_utf8(LessonForm->ResultsFile())).parent_path(),
              path_from_utf8(results_));

    // Watch: the search stops at its step, and the wrong answer is kept with its sentence.
    EXPECT_EQ(Shown(), PathAndOne());
    RunToQuestion();
    Answer("1 2");
    EXPECT_EQ(LessonForm->ResultEdit->Text(), "Неверно: ваш ответ — 1 2, а верный — 1 2 3.");
    results = OnDisk();
    ASSERT_EQ(results.tasks.size(), 1u);
    EXPECT_EQ(results.tasks[0].score, 0);
    EXPECT_EQ(results.tasks[0].mistakes,
              (std::vector<Mistake>{{"Ответ «1 2» вместо «1 2 3».", {}}}));

    // Predict: the right number of components.
    LessonForm->NextButton->Click();
    Answer("2");
    EXPECT_EQ(OnDisk().tasks.back().score, 1);

    // Exercise: the practice graph of its seed, a mistake, a hint.
    LessonForm->NextButton->Click();
    EXPECT_EQ(Shown(), practice_graph({PracticeLevel::Easy, 1873}));
    const std::string mistake = DoExercise();
    results = OnDisk();
    ASSERT_EQ(results.tasks.size(), 3u);
    const TaskResult exercise = results.tasks[2];
    EXPECT_EQ(exercise.kind, TaskKind::Exercise);
    EXPECT_EQ(exercise.max_score, search_step_count(Shown()));
    EXPECT_EQ(exercise.score, exercise.max_score - 1);
    EXPECT_EQ(exercise.hints, 2);
    EXPECT_FALSE(exercise.answer_shown);
    ASSERT_EQ(exercise.mistakes.size(), 1u);
    EXPECT_EQ(exercise.mistakes[0].sentence, mistake);
    EXPECT_EQ(LessonForm->ResultEdit->Text(),
              "Итог: компонент — " + std::to_string(component_count(Shown())) +
                  ", прогноз пропущен. Ваших шагов — " + std::to_string(exercise.score) + " из " +
                  std::to_string(exercise.max_score) +
                  ", ошибок — 1, подсказок — 2, решение не показано.");

    // Construction: three vertices alone fail, an edge makes two components.
    LessonForm->NextButton->Click();
    EXPECT_TRUE(Form1->EditModeItem->Checked());
    EXPECT_EQ(LessonForm->ActButton->Caption(), "Проверить");
    LessonForm->ActButton->Click();
    EXPECT_EQ(OnDisk().tasks.back().tries, 1);
    ToggleEdgeByHand(0, 2);
    LessonForm->ActButton->Click();
    const TaskResult construction = OnDisk().tasks.back();
    EXPECT_EQ(construction.tries, 2);
    EXPECT_EQ(construction.score, 2);
    EXPECT_EQ(construction.mistakes,
              (std::vector<Mistake>{{"Не выполнено: Компонент связности: 2.", {}}}));
    EXPECT_FALSE(Form1->EditModeItem->Checked());

    EXPECT_EQ(LessonForm->NextButton->Caption(), "Завершить урок");
    LessonForm->NextButton->Click();
    EXPECT_FALSE(LessonForm->ActButton->Visible());
    results = OnDisk();
    EXPECT_TRUE(results.ended);
    EXPECT_EQ(results, LessonForm->Walk()->results());
    EXPECT_EQ(LessonForm->TaskEdit->Text(),
              "Баллов: " + std::to_string(1 + exercise.score + 2) + " из " +
                  std::to_string(1 + 1 + exercise.max_score + 2) +
                  ". Результаты сохранены в файле «" + LessonForm->ResultsFile() + "».");
}

TEST_F(Lessons, AWatchTaskStopsAtItsStepAndNothingElseMovesTheSearchBefore) {
    Lesson lesson;
    lesson.title = "Наблюдение";
    lesson.tasks = {Watch(5)};
    Begin(lesson);
    EXPECT_FALSE(LessonForm->AnswerEdit->Enabled());
    // Neither a jump, nor an edit, nor the exercise moves it before the question.
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    EXPECT_FALSE(Form1->ToEndItem->Enabled());
    EXPECT_FALSE(Form1->ExerciseItem->Enabled());
    Form1->ExerciseItem->Click();
    GoToEnd();
    ToggleEdgeByHand(0, 3);
    EXPECT_EQ(History.position(), 0u);
    EXPECT_FALSE(ExerciseRunning());
    EXPECT_EQ(Shown(), PathAndOne());

    // A step from the lesson's window, then the automatic run to the question.
    EXPECT_EQ(LessonForm->ActButton->Caption(), "Следующий шаг");
    LessonForm->ActButton->Click();
    ASSERT_TRUE(WaitUntil([] { return History.position() == 1; }, 5000));
    RunToQuestion();
    EXPECT_EQ(History.position(), 5u);
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_FALSE(Form1->Button6->Enabled());
    // However long it is left, it stays at its step.
    WaitForTicks(1, 5);
    EXPECT_EQ(History.position(), 5u);
    EXPECT_NE(LessonForm->TaskEdit->Text().find("Какие вершины в стеке?"), std::string::npos);
}

TEST_F(Lessons, APredictionComesBeforeAnySearchAndWhatIsNoNumberIsNoAnswer) {
    Lesson lesson;
    lesson.title = "Прогноз";
    lesson.tasks.emplace_back(std::in_place_type<PredictTask>, PathAndOne());
    Begin(lesson);
    EXPECT_FALSE(Form1->Button6->Enabled());
    EXPECT_FALSE(Form1->Button8->Enabled());
    EXPECT_TRUE(SearchLocked());
    Answer("две");
    EXPECT_EQ(LessonForm->ResultEdit->Text(), "«две» — не число: напишите число, например 2.");
    EXPECT_TRUE(OnDisk().tasks.empty());
    Answer("3");
    EXPECT_EQ(OnDisk().tasks.size(), 1u);
    EXPECT_EQ(LessonForm->ResultEdit->Text(), "Неверно: компонент связности 2, а не 3.");
    // Answered, the search may be watched.
    EXPECT_TRUE(Form1->Button6->Enabled());
    EXPECT_FALSE(SearchLocked());
}

TEST_F(Lessons, ATaskDoneShowsItsResultWhenComeBackToAndIsNotRedone) {
    Lesson lesson = FourKinds();
    lesson.tasks.resize(2);
    Begin(lesson);
    RunToQuestion();
    Answer("1 2 3");
    LessonForm->NextButton->Click();
    LessonForm->BackButton->Click();
    EXPECT_EQ(LessonForm->TaskIndex(), 0u);
    EXPECT_EQ(LessonForm->TaskLabel->Caption(), "Задание 1 из 2: наблюдение — выполнено");
    EXPECT_EQ(LessonForm->ResultEdit->Text(), "Верно: 1 2 3.");
    // The graph as it was at the question.
    EXPECT_EQ(History.position(), 3u);
    EXPECT_EQ(Form1->Edit1->Text(), "1 2 3 ");
    EXPECT_FALSE(LessonForm->AnswerEdit->Enabled());
    EXPECT_FALSE(LessonForm->ActButton->Enabled());
    LessonForm->AnswerEdit->SetText("1");
    LessonForm->ActButton->OnClick(LessonForm->ActButton);
    EXPECT_EQ(OnDisk().tasks.size(), 1u);
    EXPECT_EQ(OnDisk().tasks[0].score, 1);
}

TEST_F(Lessons, ABuiltGraphComesBackWithItsTaskAndAnotherGraphCanBeTakenBack) {
    Lesson lesson;
    lesson.title = "Построение";
    lesson.tasks.emplace_back(std::in_place_type<ConstructionTask>, TwoComponentsOfThree());
    lesson.tasks.emplace_back(std::in_place_type<PredictTask>, PathAndOne());
    Begin(lesson);
    ToggleEdgeByHand(1, 2);
    const LessonGraph built = Shown();
    LessonForm->NextButton->Click();
    EXPECT_FALSE(Form1->EditModeItem->Checked());
    LessonForm->BackButton->Click();
    EXPECT_EQ(Shown(), built);
    EXPECT_TRUE(Form1->EditModeItem->Checked());

    // A random graph made meanwhile is not the task's: the pupil takes the task's back.
    LessonForm->NextButton->Click();
    Form1->Button1->Click();
    EXPECT_NE(Shown(), PathAndOne());
    EXPECT_EQ(LessonForm->ActButton->Caption(), "Вернуть граф");
    EXPECT_FALSE(LessonForm->AnswerEdit->Enabled());
    LessonForm->ActButton->Click();
    EXPECT_EQ(Shown(), PathAndOne());
    Answer("2");
    EXPECT_EQ(OnDisk().tasks.back().score, 1);
}

TEST_F(Lessons, TheResultsGoWhereTheLessonSaysAndElsewhereWhenTheyCannot) {
    Lesson lesson = FourKinds();
    lesson.tasks.resize(2);
    lesson.results_folder = "результаты";
    OpenLessonFile(WriteLesson(lesson));
    LessonForm->NameEdit->SetText("  Петров Коля ");
    LessonForm->StartButton->Click();
    // The lesson's folder, beside the lesson file: nothing asked.
    EXPECT_TRUE(Modal().open_dialog_file_names.empty());
    EXPECT_EQ(fs::path(path_from_utf8(LessonForm->ResultsFile())).parent_path(),
              path_from_utf8(results_));
    EXPECT_EQ(OnDisk().pupil, "Петров Коля");

    // The folder goes (a memory stick pulled out): the pupil is asked for another, and the
    // results so far are written there whole.
    fs::remove_all(path_from_utf8(results_));
    fs::create_directory(folder_ / "другая");
    Modal().ask_answers.push_back(0);
    Modal().open_answers.push_back(folder_.file("другая"));
    RunToQuestion();
    Answer("1 2 3");
    ASSERT_FALSE(Modal().shown.empty());
    EXPECT_EQ(Modal().shown.back().caption, "Результаты не сохранены");
    EXPECT_EQ(fs::path(path_from_utf8(LessonForm->ResultsFile())).parent_path(),
              path_from_utf8(folder_.file("другая")));
    EXPECT_EQ(OnDisk().tasks.size(), 1u);

    // A lesson whose folder is not there says so and asks.
    lesson.results_folder = "нет такой";
    LessonForm->Close();
    EXPECT_TRUE(LessonForm->Walking()) << "closing midway is asked; the answer was to stay";
    Modal().ask_answers.push_back(0);
    LessonForm->Close();
    Modal().open_answers.push_back(results_);
    fs::create_directory(path_from_utf8(results_));
    OpenLessonFile(WriteLesson(lesson, "второй.gclesson"));
    LessonForm->NameEdit->SetText("Петров Коля");
    LessonForm->StartButton->Click();
    EXPECT_NE(Modal().shown.back().text.find("которую называет урок, нет"), std::string::npos)
        << Modal().shown.back().text;
    EXPECT_EQ(fs::path(path_from_utf8(LessonForm->ResultsFile())).parent_path(),
              path_from_utf8(results_));
}

TEST_F(Lessons, ABadLessonIsRefusedWithItsReasonAndNothingOpens) {
    const std::string path = folder_.file("плохой.gclesson");
    {
        std::ofstream out(path_from_utf8(path));
        out << R"({"format": "graph-components-lesson", "version": 9, "title": "Т", "tasks": []})";
    }
    OpenLessonFile(path);
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].caption, "Урок не открыт");
    EXPECT_NE(Modal().shown[0].text.find(path), std::string::npos) << Modal().shown[0].text;
    EXPECT_EQ(LessonForm, nullptr);
    EXPECT_TRUE(IsLessonFile("урок.GCLesson"));
    EXPECT_FALSE(IsLessonFile("граф.txt"));
    EXPECT_FALSE(IsLessonFile("gclesson"));
}

TEST_F(Lessons, ATaskGraphTooLargeForTheMemoryIsRefusedAndTheGraphShownStays) {
    Lesson lesson;
    lesson.title = "Большой граф";
    LessonGraph huge;
    huge.vertex_count = MaxVertices;
    lesson.tasks.emplace_back(std::in_place_type<PredictTask>, huge);
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    Begin(lesson);
    ASSERT_FALSE(Modal().shown.empty());
    EXPECT_EQ(Modal().shown.back().caption, "Граф не создан");
    EXPECT_NE(Modal().shown.back().text.find("99999"), std::string::npos)
        << Modal().shown.back().text;
    EXPECT_EQ(CurrentMatrix->get_vertex_count(), 3);
    EXPECT_EQ(LessonForm->ActButton->Caption(), "Вернуть граф");
    EXPECT_FALSE(LessonForm->AnswerEdit->Enabled());
}

TEST_F(Lessons, ABreadthFirstTaskSearchesWithTheQueueAndTheWindowGoesBackToDepthFirst) {
    Lesson lesson;
    lesson.title = "Очередь";
    WatchTask watch = Watch(3, LessonMethod::BreadthFirst);
    watch.answer.line = {1};
    lesson.tasks = {watch};
    Begin(lesson);
    EXPECT_EQ(Search.method, &BreadthFirstSearch());
    // As the teacher's choice shows it: the menus' check and the line's label.
    EXPECT_FALSE(Form1->MethodItems[0]->Checked());
    EXPECT_TRUE(Form1->MethodItems[1]->Checked());
    EXPECT_EQ(Form1->Label4->Caption(), "Очередь:");
    RunToQuestion();
    Answer("2");
    EXPECT_EQ(OnDisk().tasks[0].score, 1);
    LessonForm->NextButton->Click();
    LessonForm->Close();
    EXPECT_EQ(Search.method, &DepthFirstSearch());
    EXPECT_TRUE(Form1->MethodItems[0]->Checked());
    EXPECT_EQ(Form1->Label4->Caption(), "Стек:");
    EXPECT_FALSE(SearchLocked());
    EXPECT_EQ(History.position(), 0u);
}

} // namespace
