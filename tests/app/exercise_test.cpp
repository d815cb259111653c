// The exercise «Тренировка»: a pupil makes the steps in the window, by clicks on the squares, the
// field «Вершина» and the buttons, and every action is checked against the search itself.
#include "ExerciseWindow.h"
#include "StepLog.h"
#include "Unit1Access.h"
#include "Unit1Moves.h"
#include "app_fixture.h"
#include "edge_lists.h"
#include "exercise_actions.h"
#include "exercise_pupil.h"
#include "keyboard.h"
#include "method_choice.h"
#include "search_probe.h"
#include "snapshot.h"
#include "step_log_list.h"
#include "text_fit.h"
#include "wait.h"
#include "wrong_actions.h"

#include "algorithm_lines.h"
#include "file_path.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Everything the window shows of the search, its history and its run controls.
struct SearchView {
    std::vector<TColor> squares;
    std::vector<int> marks;
    std::vector<int> stack;
    std::string stack_line;
    int components = 0;
    std::size_t position = 0;
    std::size_t furthest = 0;
    std::vector<int> steps; // each recorded step as branch * 1,000,000 + vertex
    int log_rows = 0;
    int log_row = 0;
    std::string last_box;
    bool timer = false;
    std::string caption;
    bool button6 = false;
    bool button8 = false;
    bool delay = false;

    bool operator==(const SearchView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SearchView& v) {
    out << "squares";
    for (const TColor c : v.squares)
        out << ' ' << std::hex << c << std::dec;
    return out << ", stack \"" << v.stack_line << "\", components " << v.components << ", step "
               << v.position << " of " << v.furthest << ", log " << v.log_rows << "/" << v.log_row
               << ", box \"" << v.last_box << "\", controls " << v.timer << v.caption << v.button6
               << v.button8 << v.delay;
}

SearchView View() {
    SearchView v;
    for (const auto& square : VertexPanels)
        v.squares.push_back(square->Color());
    v.marks = VisitMarks;
    v.stack = *SearchStack;
    v.stack_line = Form1->Edit1->Text();
    v.components = SearchState.componentCount;
    v.position = History.position();
    v.furthest = History.size();
    for (std::size_t s = 1; s <= History.size(); ++s) {
        const StepOutcome o = History.outcome(s);
        v.steps.push_back(static_cast<int>(o.branch) * 1'000'000 + o.vertex);
    }
    if (StepLogForm != nullptr) {
        v.log_rows = StepLogForm->ListView1->ItemCount();
        v.log_row = StepLogForm->ListView1->ItemIndex();
    }
    const auto& shown = ScriptedModalHost::Current().shown;
    if (!shown.empty())
        v.last_box = shown.back().caption + ": " + shown.back().text;
    v.timer = Form1->Timer1->Enabled();
    v.caption = Form1->Button8->Caption();
    v.button6 = Form1->Button6->Enabled();
    v.button8 = Form1->Button8->Enabled();
    v.delay = Form1->CSpinEdit5->Enabled();
    return v;
}

struct GraphCase {
    std::string name;
    int n = 0;
    EdgeList edges;
    // A lesson graph's file; the graph is read from it when set.
    std::string file;
};

void PrintTo(const GraphCase& c, std::ostream* out) {
    *out << c.name;
}

EdgeList Isolated() {
    return {};
}

EdgeList ManyComponents() {
    // Fifteen pairs and a lone vertex: 16 components, so the colours go round more than once.
    EdgeList edges;
    for (int k = 0; k < 15; ++k)
        edges.emplace_back(2 * k, 2 * k + 1);
    return edges;
}

EdgeList Path(int n) {
    EdgeList edges;
    for (int k = 0; k + 1 < n; ++k)
        edges.emplace_back(k + 1, k); // joined from the higher end: the order does not matter
    return edges;
}

std::vector<GraphCase> Graphs() {
    std::vector<GraphCase> cases = {
        {"OneVertex", 1, Isolated(), ""},
        {"NoEdges", 5, Isolated(), ""},
        {"Complete", 6, CompleteEdges(6), ""},
        {"Loops", 6, RandomEdges(6, 0.3, 11, true), ""},
        {"SixteenComponents", 31, ManyComponents(), ""},
        {"Path", 7, Path(7), ""},
        {"RandomA", 12, RandomEdges(12, 0.15, 3, false), ""},
        {"RandomB", 20, RandomEdges(20, 0.1, 8, true), ""},
    };
    int k = 0;
    for (const auto& entry : fs::directory_iterator(GC_LESSON_GRAPHS))
        cases.push_back({"Lesson" + std::to_string(++k), 0, {}, entry.path().string()});
    return cases;
}

void Adopt(int n, const EdgeList& edges) {
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
    for (const auto& [u, v] : edges)
        matrix->cell(u, v) = 1;
    AdoptMatrix(std::move(matrix));
}

void Adopt(const GraphCase& c) {
    if (c.file.empty())
        Adopt(c.n, c.edges);
    else
        LoadGraphFile(c.file);
}

// The flash on a wrongly clicked square has run its time.
void FlashEnds() {
    ExerciseForm->FlashTimer->OnTimer(ExerciseForm->FlashTimer);
}

class Exercise : public AppFixture {
protected:
    // Enters the exercise on the current graph as the pupil does (Ctrl+T's item) and skips the
    // guess.
    void Enter() {
        Open();
        ExerciseForm->SkipButton->Click();
    }
    void Open() {
        Form1->PopupMenu1Popup(Form1->PopupMenu1);
        ASSERT_TRUE(Form1->ExerciseItem->Enabled());
        Form1->ExerciseItem->Click();
        ASSERT_NE(ExerciseForm, nullptr);
    }

    // What «В конец» shows on the current graph from its start.
    SearchView DemonstrationEnd() {
        GoToStep(0);
        GoToEnd();
        return View();
    }
};

// How the summary begins in each method's exercise.
std::string SummaryStart(const SearchMethod* method) {
    return method == &DepthFirstSearch() ? "Итог: " : "Итог (поиск в ширину с очередью): ";
}

class RightOnlyPupil
    : public Exercise,
      public testing::WithParamInterface<std::tuple<GraphCase, const SearchMethod*>> {};

// GIVEN a graph, WHEN a pupil makes every step with the right action, THEN the window ends in
// exactly the state that «В конец» gives: squares, stack line, counters, result box, log, history,
// run controls; and the summary counts every step as the pupil's own.
TEST_P(RightOnlyPupil, EndsInTheStateOfToEnd) {
    const SearchMethod* method = std::get<1>(GetParam());
    ChooseMethod(*method);
    Adopt(std::get<0>(GetParam()));
    ASSERT_NE(CurrentMatrix, nullptr);
    ShowStepLog();
    const SearchView expected = DemonstrationEnd();
    const int boxes = ResultBoxes();
    Enter();
    EXPECT_EQ(History.size(), 0u);
    while (SearchLocked()) {
        const StepOutcome next = NextStep();
        ASSERT_EQ(ExerciseForm->StepLabel->Caption(), "Шаг " + std::to_string(History.position()) +
                                                          " из " +
                                                          std::to_string(expected.furthest));
        // The log never shows a step ahead of the pupil.
        ASSERT_EQ(StepLogForm->ListView1->ItemCount(), static_cast<int>(History.position()));
        Take(action_for_step(next));
        ASSERT_EQ(ExerciseForm->AlgorithmList->ItemIndex(), algorithm_line_number(next.branch) - 1);
    }
    EXPECT_EQ(View(), expected);
    EXPECT_EQ(ResultBoxes(), boxes + 1);
    const std::string steps = std::to_string(expected.furthest);
    EXPECT_EQ(ExerciseForm->FeedbackEdit->Text(),
              SummaryStart(method) + "компонент — " + std::to_string(SearchState.componentCount) +
                  ", прогноз пропущен. Ваших шагов — " + steps + " из " + steps +
                  ", ошибок — 0, подсказок — 0, решение не показано.");
    EXPECT_EQ(ExerciseForm->ErrorsLabel->Caption(), "Ошибок: 0");
}

INSTANTIATE_TEST_SUITE_P(Graphs, RightOnlyPupil,
                         testing::Combine(testing::ValuesIn(Graphs()),
                                          testing::ValuesIn(BothMethods())),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" +
                                    MethodTestName(std::get<1>(info.param));
                         });

// GIVEN chosen states of a graph in either method, WHEN the pupil takes a wrong action, THEN the
// window says what is wrong in the action's sentence, in the words of the method's line, the
// clicked square is flagged for a moment in its own colour, and nothing of the search, the line,
// the history or the log has changed.
TEST_F(Exercise, AWrongActionIsNamedAndChangesNothing) {
    const struct {
        const SearchMethod* method;
        const std::vector<WrongActionCase>& cases;
    } methods[] = {{&DepthFirstSearch(), WrongActions}, {&BreadthFirstSearch(), QueueWrongActions}};
    for (const auto& [method, cases] : methods)
        for (const WrongActionCase& c : cases) {
            SCOPED_TRACE(MethodTestName(method) + ": " + c.sentence);
            // The new graph ends the exercise before: the method can change.
            Adopt(WrongActionsVertices, WrongActionsEdges);
            ChooseMethod(*method);
            ShowStepLog();
            Enter();
            for (std::size_t k = 0; k < c.steps; ++k)
                Take(action_for_step(NextStep()));
            const SearchView before = View();
            const int line = ExerciseForm->AlgorithmList->ItemIndex();
            Take(c.action);
            EXPECT_EQ(ExerciseForm->FeedbackEdit->Text(), c.sentence);
            EXPECT_EQ(ExerciseForm->ErrorsLabel->Caption(), "Ошибок: 1");
            EXPECT_EQ(ExerciseForm->AlgorithmList->ItemIndex(), line);
            if (c.action.kind == ExerciseActionKind::Vertex) {
                const TPanel& square = *VertexPanels[static_cast<std::size_t>(c.action.vertex)];
                EXPECT_TRUE(square.Flagged());
                EXPECT_EQ(View().squares, before.squares);
                EXPECT_TRUE(ExerciseForm->FlashTimer->Enabled());
                FlashEnds();
                EXPECT_FALSE(square.Flagged());
            }
            EXPECT_EQ(View(), before);
            EXPECT_TRUE(SearchLocked());
        }
}

// GIVEN random graphs, WHEN pupils of fixed seeds mix right, wrong and hint actions and wrong
// typing in the field, THEN they always end in the demonstration's final state, with the errors
// and hints they made counted (a field the program cannot read counts as none).
TEST_F(Exercise, RandomPupilsEndInTheFinalStateWithTheirCounts) {
    for (const SearchMethod* method : BothMethods())
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(MethodTestName(method) + ", seed " + std::to_string(seed));
            const int n = 4 + static_cast<int>(seed) * 3;
            Adopt(n, RandomEdges(n, 0.15, seed, seed % 2 == 1));
            ChooseMethod(*method);
            const SearchView expected = DemonstrationEnd();
            Enter();
            std::mt19937 random(seed);
            int errors = 0;
            int hints = 0;
            std::size_t made = 0;
            // Hints that made their step: the second at a step.
            std::size_t made_for_pupil = 0;
            std::optional<std::size_t> hinted_at;
            while (SearchLocked()) {
                const StepOutcome next = NextStep();
                const ExerciseAction right = action_for_step(next);
                switch (random() % 6) {
                case 0:
                case 1: {
                    ExerciseAction wrong{ExerciseActionKind::Vertex,
                                         static_cast<int>(random() % n)};
                    if (random() % 3 == 0)
                        wrong = random() % 2 ? ComponentFound : SearchOver;
                    if (action_makes_step(wrong, next))
                        ++made;
                    else
                        ++errors;
                    Take(wrong);
                    break;
                }
                case 2:
                    ++hints;
                    if (hinted_at == History.position())
                        ++made_for_pupil;
                    hinted_at = History.position();
                    ExerciseForm->HintButton->Click();
                    break;
                case 3:
                    ExerciseForm->VertexEdit->SetText(random() % 2 ? "x" : "0");
                    ExerciseForm->VertexEditReturn(ExerciseForm->VertexEdit);
                    break;
                default:
                    ++made;
                    Take(right);
                }
            }
            EXPECT_EQ(View(), expected);
            EXPECT_EQ(ExerciseForm->ErrorsLabel->Caption(), "Ошибок: " + std::to_string(errors));
            EXPECT_EQ(ExerciseForm->HintsLabel->Caption(), "Подсказок: " + std::to_string(hints));
            EXPECT_NE(ExerciseForm->FeedbackEdit->Text().find(
                          "Ваших шагов — " + std::to_string(made) + " из " +
                          std::to_string(expected.furthest) + ", ошибок — " +
                          std::to_string(errors) + ", подсказок — " + std::to_string(hints) + ","),
                      std::string::npos)
                << ExerciseForm->FeedbackEdit->Text();
            EXPECT_EQ(made + made_for_pupil, expected.furthest);
        }
}

// While the exercise runs, the moves and the run controls are off, whichever way they are asked
// for; after it, the run controls are as their table sets them for the step reached.
TEST_F(Exercise, TheMovesAreOffWhileItRunsAndSetByTheModeAfter) {
    Adopt(WrongActionsVertices, WrongActionsEdges);
    GoToEnd();
    ShowStepLog();
    Enter();
    EXPECT_EQ(View().position, 0u);
    EXPECT_EQ(StepLogForm->ListView1->ItemCount(), 0);
    for (int k = 0; k < 3; ++k)
        Take(action_for_step(NextStep()));
    const SearchView during = View();
    EXPECT_FALSE(during.button6 || during.button8 || during.delay || during.timer);
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    for (TMenuItem* move :
         {Form1->StepBackItem, Form1->StepForwardItem, Form1->ToStartItem, Form1->ToEndItem})
        EXPECT_FALSE(move->Enabled()) << move->Caption();
    EXPECT_TRUE(Form1->ExerciseItem->Enabled());
    // Asked for all the same: by the menu's shortcuts, the step button and a jump from the log.
    for (TMenuItem* move :
         {Form1->StepBackItem, Form1->StepForwardItem, Form1->ToStartItem, Form1->ToEndItem})
        move->Click();
    Form1->Button6->Click();
    StepLogForm->ListView1->SetItemIndex(0);
    StepLogForm->ListView1Choose(StepLogForm->ListView1);
    Application->ProcessMessages();
    EXPECT_EQ(View(), during);

    ExerciseForm->FinishButton->Click();
    EXPECT_FALSE(SearchLocked());
    const SearchView after = View();
    EXPECT_EQ(after.position, 3u);
    EXPECT_TRUE(after.button6 && after.button8 && after.delay);
    EXPECT_EQ(after.caption, "Авторежим");
    EXPECT_FALSE(after.timer);
    EXPECT_EQ(VertexPanels[0]->OnClick, nullptr);
}

// «Показать решение» ends the exercise and goes to the end, the counter at the last step; the
// summary says the answer was shown and whether the guess was right. The hint that makes the step,
// the second at it, and the summary are the method's own.
TEST_F(Exercise, ShowingTheSolutionEndsItAtTheEndWithASummarySayingSo) {
    const struct {
        const SearchMethod* method;
        const char* hint;
        const char* summary;
    } cases[] = {
        {&DepthFirstSearch(),
         "Подсказка, строка 1: Вершина 1 — непосещённая вершина с наименьшим номером: новый "
         "корень, кладём её в стек.",
         "Итог: компонент — 3, прогноз 2 неверен. Ваших шагов — 0 из 16, ошибок — 1, подсказок — "
         "2, решение показано."},
        {&BreadthFirstSearch(),
         "Подсказка, строка 1: Вершина 1 — непосещённая вершина с наименьшим номером: новый "
         "корень, ставим её в очередь.",
         "Итог (поиск в ширину с очередью): компонент — 3, прогноз 2 неверен. Ваших шагов — 0 из "
         "16, ошибок — 1, подсказок — 2, решение показано."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(MethodTestName(c.method));
        ChooseMethod(*c.method);
        Adopt(WrongActionsVertices, WrongActionsEdges);
        Open();
        // Nothing can be done before the guess is given or skipped.
        EXPECT_FALSE(ExerciseForm->HintButton->Enabled());
        ExerciseForm->PredictionEdit->SetValue(2);
        ExerciseForm->AnswerButton->Click();
        ExerciseForm->HintButton->Click();
        ExerciseForm->HintButton->Click();
        EXPECT_EQ(ExerciseForm->FeedbackEdit->Text(), c.hint);
        Take(Pick(4));
        FlashEnds();
        ExerciseForm->SolutionButton->Click();
        EXPECT_FALSE(SearchLocked());
        EXPECT_TRUE(History.at_end());
        EXPECT_FALSE(Form1->Button6->Enabled());
        EXPECT_EQ(ExerciseForm->FeedbackEdit->Text(), c.summary);
        EXPECT_EQ(ExerciseForm->StepLabel->Caption(), "Шаг 16 из 16");
        EXPECT_EQ(ExerciseForm->AlgorithmList->ItemIndex(),
                  algorithm_line_number(StepBranch::Final) - 1);
    }
}

// GIVEN the lesson graph компоненты.txt (a path 1–2–3 first), WHEN a pupil works from the other
// end of the line than the method does, the other method's way, THEN the second such first try
// names that misconception after its own sentence, it is named only once, and the summary lists
// it.
TEST_F(Exercise, AMisconceptionIsNamedOnceAndListedInTheSummary) {
    const struct {
        const SearchMethod* method;
        // Before each wrong try, the right actions; each try is the vertex picked.
        std::vector<std::pair<std::vector<int>, int>> tries;
        std::vector<std::string> answers;
        const char* listed;
    } cases[] = {
        // The stack 1 2: a pupil who works from the bottom finishes 1, as a queue's front would.
        {&DepthFirstSearch(),
         {{{1, 2}, 1}, {{3}, 1}, {{3}, 1}},
         {"Вершина 1 уже посещена: она в стеке, а наверху стека вершина 2.",
          "Вершина 1 уже посещена: она в стеке, а наверху стека вершина 3. Похоже, вы берёте "
          "вершины из начала, как при поиске в ширину. В поиске в глубину соседа ищут у вершины "
          "наверху стека.",
          "Вершина 1 уже посещена: она в стеке, а наверху стека вершина 2."},
         " Замечено: вершины из начала стека, как в поиске в ширину."},
        // The queue 1 2: a pupil who works from the back takes 2's neighbour 3 in, as a stack's
        // top would; then, with 2 3 in the queue, finishes 3, and tries it again at once.
        {&BreadthFirstSearch(),
         {{{1, 2}, 3}, {{1, 3}, 3}, {{}, 3}},
         {"У вершины 1 в начале очереди не осталось непосещённых соседей: её нужно убрать из "
          "очереди.",
          "Вершина 3 уже посещена: она в очереди, а в начале очереди вершина 2. Похоже, вы берёте "
          "вершины из конца, как при поиске в глубину. В поиске в ширину соседа ищут у вершины в "
          "начале очереди.",
          "Вершина 3 уже посещена: она в очереди, а в начале очереди вершина 2."},
         " Замечено: вершины из конца очереди, как в поиске в глубину."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(MethodTestName(c.method));
        LoadGraphFile(
            utf8_from_path(fs::path(GC_LESSON_GRAPHS) / path_from_utf8("компоненты.txt")));
        ChooseMethod(*c.method);
        Enter();
        for (std::size_t k = 0; k < c.tries.size(); ++k) {
            for (const int right : c.tries[k].first) {
                ASSERT_TRUE(action_makes_step(Pick(right), NextStep())) << right;
                Take(Pick(right));
            }
            Take(Pick(c.tries[k].second));
            FlashEnds();
            EXPECT_EQ(ExerciseForm->FeedbackEdit->Text(), c.answers[k]) << "try " << k + 1;
        }
        while (SearchLocked())
            Take(action_for_step(NextStep()));
        const std::string summary = ExerciseForm->FeedbackEdit->Text();
        EXPECT_EQ(summary.substr(summary.find(" Замечено")), c.listed) << summary;
    }
}

// The feedback has room for its longest texts in either layout: the longest sentence on a wrong
// action with a misconception's sentence after it, and a summary of a long exercise that lists
// every misconception, in either method.
TEST_F(Exercise, TheFeedbackShowsTheLongestTextsWhole) {
    Adopt(WrongActionsVertices, WrongActionsEdges);
    Enter();
    std::vector<std::string> texts;
    for (const SearchMethod* method : BothMethods()) {
        std::string longest;
        for (const WrongActionCase& c :
             method == &DepthFirstSearch() ? WrongActions : QueueWrongActions)
            if (c.sentence.size() > longest.size())
                longest = c.sentence;
        for (const Misconception m : Misconceptions)
            texts.push_back(longest + " " + std::string(misconception_sentence(*method, m)));
        ExerciseScore score;
        score.made = 99'999;
        score.errors = 99'999;
        score.hints = 99'999;
        // A wrong guess, the longer of the two words.
        score.prediction = 99'998;
        texts.push_back(exercise_summary(score, 299'999, 99'999, *method, Misconceptions));
    }
    for (const ExerciseLayout layout : {ExerciseLayout::Wide, ExerciseLayout::Narrow}) {
        ExerciseForm->LayOut(layout);
        for (const std::string& text : texts) {
            ExerciseForm->FeedbackEdit->SetText(text);
            EXPECT_TRUE(EditShowsWhole(*ExerciseForm->FeedbackEdit))
                << (layout == ExerciseLayout::Wide ? "wide: " : "narrow: ") << text;
        }
    }
}

// A new graph ends the exercise and closes its window; the new graph is Ready.
TEST_F(Exercise, ANewGraphEndsIt) {
    Adopt(WrongActionsVertices, WrongActionsEdges);
    Enter();
    Take(action_for_step(NextStep()));
    Take(Pick(5));
    Adopt(3, {{0, 1}});
    EXPECT_FALSE(SearchLocked());
    EXPECT_FALSE(ExerciseForm->Visible() && ExerciseForm->Active());
    for (const auto& square : VertexPanels) {
        EXPECT_EQ(square->Color(), clLime);
        EXPECT_EQ(square->OnClick, nullptr);
    }
    EXPECT_TRUE(Form1->Button6->Enabled());
}

// The step log gives each row the line of the algorithm that its step followed, in either method.
TEST_F(Exercise, TheLogNamesEachStepsLineOfTheAlgorithm) {
    const struct {
        const SearchMethod* method;
        const char* lines;
    } cases[] = {{&DepthFirstSearch(), "1334434421421425"},
                 {&BreadthFirstSearch(), "1334344421421425"}};
    ShowStepLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(MethodTestName(c.method));
        ChooseMethod(*c.method);
        Adopt(WrongActionsVertices, WrongActionsEdges);
        GoToEnd();
        ShowStepLog();
        ASSERT_TRUE(WaitUntil([] { return StepLogShownRows() == 16; }, 5000));
        // The column before the sentences.
        std::string lines;
        for (int row = 0; row < 16; ++row)
            lines += StepLogShownText(row, 6);
        EXPECT_EQ(lines, c.lines);
    }
}

// The real events: clicks on the squares, a number typed into «Вершина» with Enter, the buttons by
// the keyboard.
TEST_F(Exercise, ClicksTypingAndKeysGoThroughTheEventLoop) {
    Adopt(3, {{0, 1}});
    Open();
    ASSERT_TRUE(WaitUntil([] { return ExerciseForm->Active(); }, 2000));
    // The guess is the first thing the keyboard reaches.
    ASSERT_EQ(ExerciseForm->ActiveControl(), ExerciseForm->PredictionEdit);
    PressKey(VK_TAB);
    PressKey(VK_TAB);
    ASSERT_EQ(ExerciseForm->ActiveControl(), ExerciseForm->SkipButton);
    PressKey(VK_SPACE);
    ASSERT_EQ(ExerciseForm->ActiveControl(), ExerciseForm->VertexEdit);

    // A click on square 2 is wrong (1 is the root), one on square 1 right.
    const auto click = [](int vertex) {
        const TRect r = VertexPanels[static_cast<std::size_t>(vertex)]->BoundsRect();
        ClickAt(*Form1->Panel1, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    };
    click(1);
    EXPECT_EQ(ExerciseForm->ErrorsLabel->Caption(), "Ошибок: 1");
    EXPECT_EQ(History.position(), 0u);
    click(0);
    EXPECT_EQ(History.position(), 1u);
    EXPECT_EQ(ExerciseForm->FeedbackEdit->Text(), "Верно: вершина 1 в стеке.");
    EXPECT_EQ(VertexPanels[0]->Color(), clRed);

    // Typed: 2 is pushed.
    ExerciseForm->Show();
    ASSERT_TRUE(WaitUntil([] { return ExerciseForm->Active(); }, 2000));
    ExerciseForm->VertexEdit->SetFocus();
    TypeText("2");
    PressKey(VK_RETURN);
    EXPECT_EQ(History.position(), 2u);
    EXPECT_EQ(Form1->Edit1->Text(), "1 2 ");
    EXPECT_EQ(ExerciseForm->VertexEdit->Text(), "");
    TypeText("x");
    PressKey(VK_RETURN);
    EXPECT_EQ(ExerciseForm->FeedbackEdit->Text(),
              "«x» — не номер вершины: введите число от 1 до 3.");
    EXPECT_EQ(ExerciseForm->ErrorsLabel->Caption(), "Ошибок: 1");

    // From the field, Tab reaches «Компонента найдена»: wrong while the stack holds 1 2.
    PressKey(VK_TAB);
    ASSERT_EQ(ExerciseForm->ActiveControl(), ExerciseForm->ComponentFoundButton);
    PressKey(VK_SPACE);
    EXPECT_EQ(ExerciseForm->FeedbackEdit->Text(),
              "Стек не пуст (наверху вершина 2): компонента ещё не найдена целиком.");
    EXPECT_EQ(ExerciseForm->ErrorsLabel->Caption(), "Ошибок: 2");
}

// While the guess is asked, the counter shows no total, which would give the count of components
// away (2N + C + 1 steps); the total comes once the guess is given or skipped.
TEST_F(Exercise, TheCounterShowsTheTotalOnlyOnceTheGuessIsGivenOrSkipped) {
    for (TButton* TExerciseForm::*button :
         {&TExerciseForm::AnswerButton, &TExerciseForm::SkipButton}) {
        Adopt(WrongActionsVertices, WrongActionsEdges);
        Open();
        EXPECT_EQ(ExerciseForm->StepLabel->Caption(), "Шаг 0");
        (ExerciseForm->*button)->Click();
        EXPECT_EQ(ExerciseForm->StepLabel->Caption(), "Шаг 0 из 16");
    }
}

// GIVEN a step of either method, WHEN the pupil asks for a hint, THEN the first asks the rule's
// question at the vertex to look at and makes no step, a wrong try after it changes nothing of
// that, and a second hint at the same step makes it with its line's sentence; both count, and the
// next step's first hint asks again.
TEST_F(Exercise, AHintAsksFirstAndMakesTheStepSecond) {
    const struct {
        const SearchMethod* method;
        const char* first;
        const char* second;
        const char* next;
    } cases[] = {
        {&DepthFirstSearch(),
         "Посмотрите на соседей вершины 1 наверху стека: есть ли среди них непосещённые?",
         "Подсказка, строка 3: У вершины 1 непосещённый сосед с наименьшим номером — 2: идём в "
         "него и кладём 2 в стек.",
         "Посмотрите на соседей вершины 2 наверху стека: есть ли среди них непосещённые?"},
        {&BreadthFirstSearch(),
         "Посмотрите на соседей вершины 1 в начале очереди: есть ли среди них непосещённые?",
         "Подсказка, строка 3: Вершина 1 в начале очереди: её наименьший непосещённый сосед 2 "
         "встаёт в конец очереди.",
         "Посмотрите на соседей вершины 1 в начале очереди: есть ли среди них непосещённые?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(MethodTestName(c.method));
        // The new graph ends the exercise before: the method can change.
        Adopt(WrongActionsVertices, WrongActionsEdges);
        ChooseMethod(*c.method);
        Enter();
        Take(action_for_step(NextStep()));
        ExerciseForm->HintButton->Click();
        EXPECT_EQ(ExerciseForm->FeedbackEdit->Text(), c.first);
        EXPECT_EQ(History.position(), 1u);
        EXPECT_EQ(ExerciseForm->HintsLabel->Caption(), "Подсказок: 1");
        Take(Pick(5));
        FlashEnds();
        EXPECT_EQ(History.position(), 1u);
        ExerciseForm->HintButton->Click();
        EXPECT_EQ(ExerciseForm->FeedbackEdit->Text(), c.second);
        EXPECT_EQ(History.position(), 2u);
        EXPECT_EQ(ExerciseForm->HintsLabel->Caption(), "Подсказок: 2");
        ExerciseForm->HintButton->Click();
        EXPECT_EQ(ExerciseForm->FeedbackEdit->Text(), c.next);
        EXPECT_EQ(History.position(), 2u);
        EXPECT_EQ(ExerciseForm->HintsLabel->Caption(), "Подсказок: 3");
    }
}

// GIVEN a square clicked wrongly, on the stack (red) or unvisited (lime), THEN while it flashes its
// edge is flagged in red and what lies inside, its fill and its number, stays as it was; after the
// flash the square is as before.
TEST_F(Exercise, AWrongSquareIsFlaggedRoundItsEdgeAndKeepsItsNumber) {
    Adopt(WrongActionsVertices, WrongActionsEdges);
    Enter();
    Take(action_for_step(NextStep()));
    // Root 1 is on the stack and 2 is due: the top itself and 5, not a neighbour, are wrong.
    for (const int vertex : {0, 4}) {
        SCOPED_TRACE("square " + std::to_string(vertex + 1));
        const TRect square = VertexPanels[static_cast<std::size_t>(vertex)]->BoundsRect();
        const double ratio = PixelRatio(*Form1->Panel1);
        const int left = static_cast<int>(square.Left * ratio);
        const int top = static_cast<int>(square.Top * ratio);
        const int right = static_cast<int>(square.Right * ratio);
        const int bottom = static_cast<int>(square.Bottom * ratio);
        const int edge = static_cast<int>(3 * ratio + 0.5);
        const auto pixels = [&](bool ring) {
            const TSnapshot shot = Snapshot(*Form1->Panel1);
            std::vector<std::uint32_t> out;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    const bool on_ring = x < left + edge || x >= right - edge || y < top + edge ||
                                         y >= bottom - edge;
                    if (on_ring == ring)
                        out.push_back(shot.At(x, y));
                }
            return out;
        };
        const auto red = [](const std::vector<std::uint32_t>& ring) {
            return std::count(ring.begin(), ring.end(), 0xFF0000u);
        };
        const std::vector<std::uint32_t> inside = pixels(false);
        const std::vector<std::uint32_t> ring = pixels(true);
        Take({ExerciseActionKind::Vertex, vertex});
        ASSERT_EQ(ExerciseForm->ErrorsLabel->Caption().back(),
                  static_cast<char>('1' + (vertex == 0 ? 0 : 1)));
        EXPECT_EQ(pixels(false), inside);
        EXPECT_GT(red(pixels(true)), red(ring) + 8);
        FlashEnds();
        EXPECT_EQ(pixels(false), inside);
        EXPECT_EQ(pixels(true), ring);
    }
}

// GIVEN an exercise done to its end or to its solution, THEN the step log's note under its rows
// holds the summary, whole, whether the log was open then or opened after the exercise's window
// has closed, until the next graph; an exercise given up leaves none.
TEST_F(Exercise, TheSummaryStaysUnderTheLogsRowsUntilTheNextGraph) {
    enum class Ending { Done, Solution, GivenUp };
    const struct {
        const char* name;
        Ending ending;
        bool log_open;
    } cases[] = {
        {"the solution, the log opened after", Ending::Solution, false},
        {"done, the log open", Ending::Done, true},
        {"given up", Ending::GivenUp, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Adopt(WrongActionsVertices, WrongActionsEdges);
        if (c.log_open)
            ShowStepLog();
        Open();
        ExerciseForm->PredictionEdit->SetValue(3);
        ExerciseForm->AnswerButton->Click();
        Take(action_for_step(NextStep()));
        if (c.ending == Ending::Done)
            while (SearchLocked())
                Take(action_for_step(NextStep()));
        else if (c.ending == Ending::Solution)
            ExerciseForm->SolutionButton->Click();
        const std::string said = ExerciseForm->FeedbackEdit->Text();
        ExerciseForm->FinishButton->Click();
        ShowStepLog();
        if (c.ending == Ending::GivenUp) {
            EXPECT_FALSE(StepLogForm->NoteEdit->Visible());
            continue;
        }
        EXPECT_EQ(said.find("Итог: компонент — 3, прогноз 3 верен."), 0u) << said;
        EXPECT_TRUE(StepLogForm->NoteEdit->Visible());
        EXPECT_EQ(StepLogForm->NoteEdit->Text(), said);
        EXPECT_TRUE(EditShowsWhole(*StepLogForm->NoteEdit));
        EXPECT_LE(StepLogForm->ListView1->BoundsRect().Bottom,
                  StepLogForm->NoteEdit->BoundsRect().Top);
        Adopt(3, {{0, 1}});
        EXPECT_FALSE(StepLogForm->NoteEdit->Visible()) << "a new graph";
    }
}

} // namespace
