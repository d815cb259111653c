// The exercise «Тренировка» by keyboard and by screen reader: Enter and the Alt-letters act, the
// keyboard comes back to «Вершина» after every action, a reopened exercise starts with an empty
// guess, and every action is heard in one sentence while the focus never passes through the
// algorithm's table.
#include "ExerciseWindow.h"
#include "app_fixture.h"
#include "exercise_actions.h"
#include "exercise_pupil.h"
#include "heard_announcements.h"
#include "keyboard.h"
#include "method_choice.h"
#include "wait.h"
#include "wrong_actions.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The exercise window is on the screen.
bool ExerciseShown() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == QString::fromUtf8("Тренировка"))
            return window->isVisible();
    return false;
}

class ExerciseKeys : public AppFixture {
protected:
    // Opens the exercise as the teacher does (the item of Ctrl+T) and waits until it has the
    // keyboard.
    void Open() {
        Form1->PopupMenu1Popup(Form1->PopupMenu1);
        ASSERT_TRUE(Form1->ExerciseItem->Enabled());
        Form1->ExerciseItem->Click();
        ASSERT_NE(ExerciseForm, nullptr);
        ASSERT_TRUE(WaitUntil([] { return ExerciseForm->Active(); }, 2000));
    }

    static bool Typing() { return ExerciseForm->ActiveControl() == ExerciseForm->VertexEdit; }

    // From «Вершина», Tab `tabs` times to a button and Enter on it.
    static void PressByTab(int tabs) {
        for (int k = 0; k < tabs; ++k)
            PressKey(VK_TAB);
        PressKey(VK_RETURN);
    }

    // The step `next` made by keys alone: its vertex typed with Enter, or the button reached by
    // Tab from «Вершина» and pressed with Enter.
    static void TakeByKeys(const StepOutcome& next) {
        switch (next.branch) {
        case StepBranch::EmptyStack:
            PressByTab(1);
            break;
        case StepBranch::Final:
            PressByTab(2);
            break;
        default:
            TypeText(std::to_string(next.vertex + 1).c_str());
            PressKey(VK_RETURN);
        }
    }
};

class ExerciseKeysOfMethod : public ExerciseKeys,
                             public testing::WithParamInterface<const SearchMethod*> {
protected:
    void SetUp() override {
        ExerciseKeys::SetUp();
        ChooseMethod(*GetParam());
    }
};

// GIVEN a lesson-sized graph, WHEN a pupil does the whole exercise with Tab, Enter and numbers
// (a guess answered by Enter in its field, a wrong «Поиск окончен», a hint, every step), THEN each
// key acts, the keyboard is back in «Вершина» after each button, and at the end it is on
// «Завершить тренировку», whose Enter closes the window.
TEST_P(ExerciseKeysOfMethod, TheWholeSearchByTabEnterAndNumbers) {
    AdoptMatrix(MakeMatrix(5, {{0, 1}, {1, 2}, {3, 4}}));
    std::optional<ExerciseEnd> ended;
    const auto listening = ExerciseEnded().Listen([&](const ExerciseEnd& end) { ended = end; });
    Open();
    ASSERT_EQ(ExerciseForm->ActiveControl(), ExerciseForm->PredictionEdit);
    TypeText("2");
    PressKey(VK_RETURN);
    ASSERT_TRUE(Typing()) << "Enter in the guess did not answer it";
    EXPECT_EQ(ExerciseForm->FeedbackEdit->Text(), "Ваш прогноз — 2; проверим его в конце поиска.");

    // «Поиск окончен» before the first step: wrong, and the keyboard is back for the vertex.
    PressByTab(2);
    EXPECT_EQ(ExerciseForm->ErrorsLabel->Caption(), "Ошибок: 1");
    ASSERT_TRUE(Typing()) << "after «Поиск окончен»";

    std::size_t steps = 0;
    while (SearchLocked()) {
        const StepOutcome next = NextStep();
        SCOPED_TRACE("step " + std::to_string(History.position() + 1));
        if (steps == 3) {
            // «Подсказка» first points where to look, and the keyboard is back for the vertex;
            // pressed again it makes the step for the pupil.
            PressByTab(3);
            EXPECT_EQ(ExerciseForm->HintsLabel->Caption(), "Подсказок: 1");
            ASSERT_EQ(History.position(), steps);
            ASSERT_TRUE(Typing()) << "after the first «Подсказка»";
            PressByTab(3);
        } else {
            TakeByKeys(next);
        }
        ASSERT_EQ(History.position(), ++steps) << "the keys did not make the step";
        if (SearchLocked()) {
            ASSERT_TRUE(Typing()) << "the keyboard stayed away from «Вершина»";
        }
    }
    ASSERT_TRUE(ended.has_value());
    EXPECT_TRUE(ended->completed);
    EXPECT_EQ(ended->score.made, ended->total_steps - 1);
    EXPECT_EQ(ended->score.errors, 1);
    EXPECT_EQ(ended->score.hints, 2);
    EXPECT_EQ(ended->score.prediction, 2);
    ASSERT_EQ(ExerciseForm->ActiveControl(), ExerciseForm->FinishButton);
    ASSERT_TRUE(ExerciseShown());
    PressKey(VK_RETURN);
    EXPECT_FALSE(ExerciseShown()) << "Enter on «Завершить тренировку» did not close the window";
}

// GIVEN the exercise, WHEN the pupil clicks a square, right or wrong, THEN the exercise window has
// the keyboard again, in «Вершина», and the next number typed makes the next step.
TEST_P(ExerciseKeysOfMethod, AClickOnASquareGivesTheKeyboardBackToTheField) {
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    Open();
    ExerciseForm->SkipButton->Click();
    for (const int vertex : {1, 0}) {
        // The window manager makes the window clicked into the active one.
        Form1->Show();
        ASSERT_TRUE(WaitUntil([] { return Form1->Active(); }, 2000));
        const TRect r = VertexPanels[static_cast<std::size_t>(vertex)]->BoundsRect();
        ClickAt(*Form1->Panel1, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
        ASSERT_TRUE(WaitUntil([] { return ExerciseForm->Active() && Typing(); }, 2000))
            << "after a click on square " << vertex + 1;
    }
    EXPECT_EQ(History.position(), 1u);
    TypeText("2");
    PressKey(VK_RETURN);
    EXPECT_EQ(History.position(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Methods, ExerciseKeysOfMethod, testing::ValuesIn(BothMethods()),
                         [](const auto& info) { return MethodTestName(info.param); });

// GIVEN a pupil who typed a guess and left, or answered it and made steps, WHEN the exercise is
// opened again, THEN it starts clean: the guess's field has the keyboard and is empty, and a
// number typed goes into it.
TEST_F(ExerciseKeys, AReopenedExerciseStartsWithAnEmptyGuessThatHasTheKeyboard) {
    AdoptMatrix(MakeMatrix(4, {{0, 1}}));
    Open();
    EXPECT_EQ(ExerciseForm->PredictionEdit->Text(), "");
    TypeText("5");
    ExerciseForm->FinishButton->Click();
    Open();
    EXPECT_EQ(ExerciseForm->ActiveControl(), ExerciseForm->PredictionEdit);
    EXPECT_EQ(ExerciseForm->PredictionEdit->Text(), "");

    TypeText("3");
    PressKey(VK_RETURN);
    TypeText("1");
    PressKey(VK_RETURN);
    ASSERT_EQ(History.position(), 1u);
    // Opened again while it runs: the new exercise asks its guess afresh.
    Open();
    EXPECT_EQ(ExerciseForm->ActiveControl(), ExerciseForm->PredictionEdit);
    EXPECT_EQ(ExerciseForm->PredictionEdit->Text(), "");
    TypeText("4");
    EXPECT_EQ(ExerciseForm->PredictionEdit->Text(), "4");
}

// Each button of the window underlines a letter of its own, and Alt with it presses the button.
TEST_F(ExerciseKeys, EachButtonHasAnAltLetterOfItsOwn) {
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    Open();
    std::set<std::u16string> letters;
    for (TControl* control : ExerciseForm->Controls()) {
        if (dynamic_cast<TButton*>(control) == nullptr)
            continue;
        const std::u16string caption = QString::fromStdString(control->Caption()).toStdU16String();
        const std::size_t amp = caption.find(u'&');
        ASSERT_NE(amp, std::u16string::npos) << control->Caption() << " has no Alt-letter";
        ASSERT_LT(amp + 1, caption.size());
        const std::u16string letter = QString(QChar(caption[amp + 1])).toUpper().toStdU16String();
        EXPECT_TRUE(letters.insert(letter).second)
            << control->Caption() << " shares its letter with another button";
    }

    // Alt+О answers the guess; Alt+К says the component is found (wrong here: no root yet);
    // Alt+Д is the hint, which asks first and makes the first step when pressed again.
    PressAltLetter("о");
    ASSERT_TRUE(WaitUntil([] { return Typing(); }, 2000)) << "Alt+О did not answer";
    PressAltLetter("к");
    ASSERT_TRUE(WaitUntil(
        [] { return ExerciseForm->ErrorsLabel->Caption() == "Ошибок: 1" && Typing(); }, 2000))
        << "Alt+К did not press «Компонента найдена»";
    PressAltLetter("д");
    ASSERT_TRUE(WaitUntil(
        [] { return ExerciseForm->HintsLabel->Caption() == "Подсказок: 1" && Typing(); }, 2000))
        << "Alt+Д did not press «Подсказка»";
    PressAltLetter("д");
    ASSERT_TRUE(WaitUntil([] { return History.position() == 1 && Typing(); }, 2000))
        << "Alt+Д did not press «Подсказка» again";
}

// What a screen reader hears after each right action: the verdict and what the step did, in one
// sentence of the method's words, with the line.
struct HeardSteps {
    const SearchMethod* method;
    std::vector<std::string> sentences;
};

void PrintTo(const HeardSteps& heard, std::ostream* out) {
    *out << MethodTestName(heard.method);
}

// 1-2 joined, 3 alone.
const HeardSteps HeardOfMethods[] = {
    {&DepthFirstSearch(),
     {"Верно: вершина 1 в стеке. Стек: 1.", "Верно: вершина 2 в стеке. Стек: 1 2.",
      "Верно: вершина 2 пройдена, компонента 1, жёлтый. Стек: 1.",
      "Верно: вершина 1 пройдена, компонента 1, жёлтый. Стек пуст.",
      "Верно: компонента 1 найдена целиком. Стек пуст.", "Верно: вершина 3 в стеке. Стек: 3.",
      "Верно: вершина 3 пройдена, компонента 2, синий. Стек пуст.",
      "Верно: компонента 2 найдена целиком. Стек пуст.",
      "Верно: поиск окончен, компонент связности — 2."}},
    {&BreadthFirstSearch(),
     {"Верно: вершина 1 в очереди. Очередь: 1.", "Верно: вершина 2 в очереди. Очередь: 1 2.",
      "Верно: вершина 1 пройдена, компонента 1, жёлтый. Очередь: 2.",
      "Верно: вершина 2 пройдена, компонента 1, жёлтый. Очередь пуста.",
      "Верно: компонента 1 найдена целиком. Очередь пуста.",
      "Верно: вершина 3 в очереди. Очередь: 3.",
      "Верно: вершина 3 пройдена, компонента 2, синий. Очередь пуста.",
      "Верно: компонента 2 найдена целиком. Очередь пуста.",
      "Верно: поиск окончен, компонент связности — 2."}},
};

class HeardExercise : public ExerciseKeys, public testing::WithParamInterface<HeardSteps> {
protected:
    void SetUp() override {
        ExerciseKeys::SetUp();
        ChooseMethod(*GetParam().method);
    }

    // Does `act` and gives what a screen reader heard of it.
    static std::vector<std::string> HeardAfter(const std::function<void()>& act) {
        HeardAnnouncements heard;
        act();
        EXPECT_TRUE(WaitUntil([&] { return heard.Said() >= 1; }, 5000)) << "nothing was said";
        return heard.Texts();
    }
};

// GIVEN the exercise on 1-2 and 3, WHEN the pupil skips the guess by keys and makes every step
// (with a wrong action and a hint on the way), THEN each action is heard once, in one sentence:
// a right one as the verdict with what the step did, a wrong one and the hint as the window shows
// them; and the algorithm's table never has the focus meanwhile.
TEST_P(HeardExercise, EachActionIsHeardOnceInOneSentence) {
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    Open();
    const HeardAnnouncements table_focus(ExerciseForm->AlgorithmList);
    // «Пропустить» by Tab and Space: the button that has the focus turns off.
    PressKey(VK_TAB);
    PressKey(VK_TAB);
    ASSERT_EQ(ExerciseForm->ActiveControl(), ExerciseForm->SkipButton);
    EXPECT_EQ(HeardAfter([] { PressKey(VK_SPACE); }),
              std::vector<std::string>{"Прогноз пропущен."});
    ASSERT_TRUE(Typing());

    // Square 3 before the root: wrong.
    const std::vector<std::string> wrong = HeardAfter([] { Take(Pick(3)); });
    EXPECT_EQ(wrong, std::vector<std::string>{ExerciseForm->FeedbackEdit->Text()});
    EXPECT_EQ(ExerciseForm->ErrorsLabel->Caption(), "Ошибок: 1");
    const std::vector<std::string>& sentences = GetParam().sentences;
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k + 1));
        if (k == 1) {
            // The first hint asks, the second makes the step: each heard as the window shows it.
            for (const bool step_made : {false, true}) {
                const std::vector<std::string> hint =
                    HeardAfter([] { ExerciseForm->HintButton->Click(); });
                EXPECT_EQ(hint, std::vector<std::string>{ExerciseForm->FeedbackEdit->Text()});
                EXPECT_EQ(History.position(), step_made ? 2u : 1u);
                ASSERT_TRUE(Typing());
            }
            EXPECT_EQ(ExerciseForm->FeedbackEdit->Text().rfind("Подсказка", 0), 0u);
            continue;
        }
        const StepOutcome next = NextStep();
        const std::vector<std::string> heard = HeardAfter([&] { Take(action_for_step(next)); });
        if (next.branch == StepBranch::Final) {
            // The summary follows the last step's sentence at once.
            EXPECT_EQ(heard, std::vector<std::string>{sentences[k] + " " +
                                                      ExerciseForm->FeedbackEdit->Text()});
        } else {
            EXPECT_EQ(heard, std::vector<std::string>{sentences[k]});
            // The feedback shows the verdict; the line it was heard with is under the drawing.
            EXPECT_EQ(ExerciseForm->FeedbackEdit->Text() + " ",
                      sentences[k].substr(0, sentences[k].find(". ") + 2));
        }
    }
    EXPECT_FALSE(SearchLocked());
    EXPECT_EQ(std::count(table_focus.Events().begin(), table_focus.Events().end(), "focus"), 0)
        << "the algorithm's table had the focus";
}

INSTANTIATE_TEST_SUITE_P(Methods, HeardExercise, testing::ValuesIn(HeardOfMethods),
                         [](const auto& info) { return MethodTestName(info.param.method); });

} // namespace
