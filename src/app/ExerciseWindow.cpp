// The exercise window «Тренировка»: the pupil does the search step by step, and every action is
// checked against the search's own next step.
#include "ExerciseWindow.h"

#include "StepLog.h"
#include "Unit1.h"
#include "Unit1Moves.h"
#include "Unit1Practice.h"
#include "Unit1Presenter.h"
#include "Unit1RunModes.h"
#include "WindowNotices.h"
#include "laid_out_controls.h"
#include "window_placement.h"

#include "accessible.h"
#include "shortcut.h"

#include "search_method.h"
#include "step_effect.h"
#include "vertex_number.h"

#include <algorithm>
#include <initializer_list>
#include <string>

TExerciseForm* ExerciseForm = nullptr;

Listeners<const ExerciseEnd&>& ExerciseEnded() {
    static Listeners<const ExerciseEnd&> listeners;
    return listeners;
}

namespace {

// How long a wrongly clicked square shows that it was the wrong one.
constexpr int FlashMilliseconds = 600;

TButton* MakeButton(TExerciseForm* form, int left, int top, int width, const char* caption,
                    int tab_order, void (TExerciseForm::*handler)(TObject*)) {
    TButton* button = MakeButton(form, left, top, width, caption, tab_order);
    button->OnClick = Bind(form, handler);
    return button;
}

// Where a control stands: its left and top, and its width and height unless it takes its own (a
// label, its text's).
struct Spot {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The places of the controls in one layout, and the size of the client area.
struct ControlSpots {
    int width;
    int height;
    Spot question, prediction, answer, skip;
    Spot vertex_label, vertex, component_found, search_over, hint;
    Spot step, errors, hints, seed;
    Spot feedback_label, feedback, algorithm_label, algorithm;
    Spot solution, new_task, finish;
};

// Every action in one row, the feedback four lines high (a wrong action's sentence with the
// misconception it shows, or the summary with the misconceptions seen), the algorithm a line a row.
constexpr ControlSpots WideSpots{
    560,
    376,
    {8, 12},
    {290, 8, 72, 22},
    {370, 7, 88, 25},
    {464, 7, 88, 25},
    {8, 48},
    {64, 44, 72, 22},
    {144, 43, 136, 25},
    {286, 43, 120, 25},
    {412, 43, 140, 25},
    {8, 80},
    {150, 80},
    {270, 80},
    {440, 80},
    {8, 102},
    {8, 118, 544, 58},
    {8, 184},
    {8, 200, 544, 134},
    {8, 344, 160, 25},
    {200, 344, 160, 25},
    {392, 344, 160, 25},
};

// Half as wide, for the strip of the screen beside the drawing: the actions two to a row, the
// feedback and the algorithm's lines wrapped onto as many lines as the wide layout's need.
constexpr ControlSpots NarrowSpots{
    300,
    544,
    {8, 8},
    {8, 26, 72, 22},
    {88, 25, 100, 25},
    {194, 25, 98, 25},
    {8, 64},
    {64, 60, 72, 22},
    {8, 92, 140, 25},
    {154, 92, 138, 25},
    {154, 59, 138, 25},
    {8, 126},
    {130, 126},
    {210, 126},
    {154, 146},
    {8, 146},
    {8, 162, 284, 110},
    {8, 280},
    {8, 296, 284, 176},
    {8, 480, 140, 25},
    {154, 480, 138, 25},
    {154, 511, 138, 25},
};

void Put(TControl* control, const Spot& spot) {
    control->SetBounds(spot.left, spot.top, spot.width > 0 ? spot.width : control->Width(),
                       spot.height > 0 ? spot.height : control->Height());
}

// Beside the drawing, clear of its squares and, where there is room, of the step log and the main
// window; the wide layout where it has room so, else the narrow one.
void PlaceBesideDrawing(TExerciseForm* form) {
    const TRect main = MainWindowFrame();
    const KeepClear clear = ClearOf({}, {StepLogForm});
    FoundPlace found;
    for (const ExerciseLayout layout : {ExerciseLayout::Wide, ExerciseLayout::Narrow}) {
        form->LayOut(layout);
        found = FindPlace(*form,
                          {form->Width(),
                           form->Height(),
                           form->Width(),
                           form->Height(),
                           {main.Right + WindowGap, DrawingOnScreen().Top}},
                          clear);
        if (found.covered == 0)
            break;
    }
    PutAt(*form, found);
}

} // namespace

TExerciseForm::TExerciseForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Тренировка");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});
    OnClose = Bind(this, &TExerciseForm::FormClose);
    OnKeyDown = [this](TObject* sender, int& key, unsigned shift) {
        FormKeyDown(sender, key, shift);
    };

    // Made where they stand in no layout; LayOut puts them in place.
    QuestionLabel = MakeLabel(this, 0, 0, "Сколько компонент связности у этого графа?");
    PredictionEdit = new TCSpinEdit(this);
    PredictionEdit->SetParent(this);
    PredictionEdit->SetMinValue(0);
    PredictionEdit->SetMaxValue(MaxVertices);
    PredictionEdit->SetTabOrder(0);
    PredictionEdit->OnReturn = Bind(this, &TExerciseForm::AnswerButtonClick);
    AnswerButton = MakeButton(this, 0, 0, 0, "&Ответить", 1, &TExerciseForm::AnswerButtonClick);
    SkipButton = MakeButton(this, 0, 0, 0, "&Пропустить", 2, &TExerciseForm::SkipButtonClick);

    VertexLabel = MakeLabel(this, 0, 0, "Вершина:");
    VertexEdit = new TLineEdit(this);
    VertexEdit->SetParent(this);
    VertexEdit->SetTabOrder(3);
    VertexEdit->OnReturn = Bind(this, &TExerciseForm::VertexEditReturn);
    ComponentFoundButton = MakeButton(this, 0, 0, 0, "&Компонента найдена", 4,
                                      &TExerciseForm::ComponentFoundButtonClick);
    SearchOverButton =
        MakeButton(this, 0, 0, 0, "По&иск окончен", 5, &TExerciseForm::SearchOverButtonClick);
    HintButton = MakeButton(this, 0, 0, 0, "По&дсказка", 6, &TExerciseForm::HintButtonClick);

    StepLabel = MakeLabel(this, 0, 0, "");
    ErrorsLabel = MakeLabel(this, 0, 0, "");
    HintsLabel = MakeLabel(this, 0, 0, "");
    SeedLabel = MakeLabel(this, 0, 0, "");

    FeedbackLabel = MakeLabel(this, 0, 0, "Пояснение:");
    FeedbackEdit = new TEdit(this);
    FeedbackEdit->SetParent(this);
    FeedbackEdit->SetColor(clBtnHighlight);
    FeedbackEdit->SetEnabled(false);
    FeedbackEdit->SetTabOrder(7);

    AlgorithmLabel = MakeLabel(this, 0, 0, "Алгоритм:");
    AlgorithmList = new TListView(this);
    AlgorithmList->SetParent(this);
    AlgorithmList->SetTabOrder(8);
    AlgorithmList->AddColumn("№", 28);
    AlgorithmList->AddColumn("Строка алгоритма", 0);
    // The lines take the room the list has; in the narrow layout a line goes onto two.
    AlgorithmList->WrapColumn(1);
    AlgorithmList->OnData = [](int row, int column) {
        return column == 0
                   ? std::to_string(row + 1)
                   : std::string(Search.method->algorithm_lines()[static_cast<std::size_t>(row)]);
    };
    AlgorithmList->SetItemCount(static_cast<int>(Search.method->algorithm_lines().size()));

    SolutionButton =
        MakeButton(this, 0, 0, 0, "Показать &решение", 9, &TExerciseForm::SolutionButtonClick);
    NewTaskButton =
        MakeButton(this, 0, 0, 0, "&Новое задание...", 10, &TExerciseForm::NewTaskButtonClick);
    FinishButton =
        MakeButton(this, 0, 0, 0, "&Завершить тренировку", 11, &TExerciseForm::FinishButtonClick);
    LayOut(ExerciseLayout::Wide);

    // Each label names the control it labels for a screen reader.
    QuestionLabel->SetFocusControl(PredictionEdit);
    VertexLabel->SetFocusControl(VertexEdit);
    FeedbackLabel->SetFocusControl(FeedbackEdit);
    AlgorithmLabel->SetFocusControl(AlgorithmList);

    FlashTimer = new TTimer(this);
    FlashTimer->SetEnabled(false);
    FlashTimer->SetInterval(FlashMilliseconds);
    FlashTimer->OnTimer = Bind(this, &TExerciseForm::FlashTimerTimer);

    // The teacher's shortcuts act here as in the main window; the moves stay off while it runs.
    Form1->PopupMenu1->ShortCutsIn(this);

    // The score follows the pupil's steps; the squares and the graph going end the exercise.
    listening_.Keep(SearchMoved().Listen([this](const SearchMove& move) {
        if (!running_)
            return;
        if (move.one_step)
            AlgorithmList->SetItemIndex(Search.method->algorithm_line(move.step.branch) - 1);
        ShowScore();
    }));
    listening_.Keep(GraphGoing().Listen([this] {
        End(false);
        Close();
    }));
}

TExerciseForm::~TExerciseForm() {
    if (ExerciseForm == this)
        ExerciseForm = nullptr;
}

void TExerciseForm::LayOut(ExerciseLayout layout) {
    layout_ = layout;
    const ControlSpots& spots = layout == ExerciseLayout::Wide ? WideSpots : NarrowSpots;
    SetBounds(Left(), Top(), spots.width, spots.height);
    Put(QuestionLabel, spots.question);
    Put(PredictionEdit, spots.prediction);
    Put(AnswerButton, spots.answer);
    Put(SkipButton, spots.skip);
    Put(VertexLabel, spots.vertex_label);
    Put(VertexEdit, spots.vertex);
    Put(ComponentFoundButton, spots.component_found);
    Put(SearchOverButton, spots.search_over);
    Put(HintButton, spots.hint);
    Put(StepLabel, spots.step);
    Put(ErrorsLabel, spots.errors);
    Put(HintsLabel, spots.hints);
    Put(SeedLabel, spots.seed);
    Put(FeedbackLabel, spots.feedback_label);
    Put(FeedbackEdit, spots.feedback);
    Put(AlgorithmLabel, spots.algorithm_label);
    Put(AlgorithmList, spots.algorithm);
    Put(SolutionButton, spots.solution);
    Put(NewTaskButton, spots.new_task);
    Put(FinishButton, spots.finish);
}

void TExerciseForm::Begin() {
    running_ = true;
    LockSearch(true);
    SetRunMode(RunMode::Exercise);
    predicted_ = false;
    score_ = ExerciseScore{};
    watch_.start(*Search.method);
    mistakes_.clear();
    flashed_ = -1;
    hinted_at_.reset();
    const std::optional<TaskSeed> seed = ShownTaskSeed();
    SeedLabel->SetCaption(seed ? "задание " + task_seed_text(*seed) : std::string());
    AlgorithmList->SetItemCount(static_cast<int>(Search.method->algorithm_lines().size()));
    AlgorithmList->InvalidateRows();
    components_ = find_components(*CurrentMatrix, *Search.method).count;
    // N pushes, N pops, one empty-stack step a component, and the final step.
    total_steps_ = 2 * static_cast<std::size_t>(CurrentMatrix->get_vertex_count()) +
                   static_cast<std::size_t>(components_) + 1;
    PredictionEdit->SetText("");
    VertexEdit->SetText("");
    FeedbackEdit->SetText("");
    AlgorithmList->SetItemIndex(-1);
    SquaresAnswerClicks(true);
    ShowActions();
    ShowScore();
}

void TExerciseForm::End(bool summary) {
    const bool ended = running_;
    if (running_) {
        EndFlash();
        running_ = false;
        LockSearch(false);
        SquaresAnswerClicks(false);
        // Back to the demonstration at the step reached.
        SetRunMode(History.at_end() ? RunMode::Finished : RunMode::Ready);
        ShowActions();
    }
    const std::string said =
        exercise_summary(score_, total_steps_, components_, *Search.method, watch_.named());
    if (summary)
        Say(said);
    if (ended)
        ExerciseEnded().Tell({summary, score_, total_steps_, mistakes_, said});
}

void TExerciseForm::AnswerButtonClick(TObject*) {
    score_.prediction = PredictionEdit->Value();
    predicted_ = true;
    ShowActions();
    ShowScore();
    Say("Ваш прогноз — " + std::to_string(*score_.prediction) + "; проверим его в конце поиска.");
}

void TExerciseForm::SkipButtonClick(TObject*) {
    score_.prediction.reset();
    predicted_ = true;
    ShowActions();
    ShowScore();
    Say("Прогноз пропущен.");
}

void TExerciseForm::VertexEditReturn(TObject*) {
    if (!running_ || !predicted_)
        return;
    const VertexNumberReading reading = read_vertex_name_or_number(
        VertexEdit->Text(), ShownGraph.names, CurrentMatrix->get_vertex_count());
    VertexEdit->SetText("");
    // What the field cannot take is no guess: it counts as no error.
    if (reading.vertex < 0)
        Say(reading.problem);
    else
        Act({ExerciseActionKind::Vertex, reading.vertex});
}

void TExerciseForm::SquareClick(int vertex) {
    Act({ExerciseActionKind::Vertex, vertex});
    // The click took the keyboard into the main window: it comes back for the next number.
    if (running_) {
        if (!Active())
            Show();
        KeyboardToTyping();
    }
}

void TExerciseForm::ComponentFoundButtonClick(TObject*) {
    Act({ExerciseActionKind::ComponentFound});
    KeyboardToTyping();
}

void TExerciseForm::SearchOverButtonClick(TObject*) {
    Act({ExerciseActionKind::SearchOver});
    KeyboardToTyping();
}

void TExerciseForm::Act(const ExerciseAction& action) {
    if (!running_ || !predicted_)
        return;
    EndFlash();
    // The search's own next step is the model answer. It is decided without being taken: a right
    // action takes it, and a wrong one leaves the search exactly as it was.
    const StepOutcome next = Search.next_step(*CurrentMatrix);
    // Every action, right or wrong, is held against the wrong searches before a step is taken.
    const std::string_view misconception = watch_.action(Search, *CurrentMatrix, next, action);
    if (action_makes_step(action, next)) {
        ++score_.made;
        // Told here alone, with the verdict: a screen reader hears one sentence for the action.
        // The feedback gives the verdict; the line it leaves out is under the drawing.
        MakeStep(next, [next] {
            return Told{right_action_verdict(next, SearchState.componentCount, ShownGraph.names,
                                             *Search.method),
                        right_action_sentence(next, Form1->Edit1->Text(),
                                              SearchState.componentCount, ShownGraph.names,
                                              *Search.method)};
        });
        return;
    }
    ++score_.errors;
    if (action.kind == ExerciseActionKind::Vertex)
        FlashSquare(action.vertex);
    mistakes_.push_back(
        {Search.method->wrong_action(Search, *CurrentMatrix, next, action, ShownGraph.names),
         std::string(misconception)});
    Say(mistakes_.back().misconception.empty()
            ? mistakes_.back().sentence
            : mistakes_.back().sentence + " " + mistakes_.back().misconception);
    ShowScore();
}

void TExerciseForm::HintButtonClick(TObject*) {
    if (!running_ || !predicted_)
        return;
    EndFlash();
    ++score_.hints;
    const StepOutcome next = Search.next_step(*CurrentMatrix);
    // The first hint at a step points to the rule and where to look; the second makes the step.
    if (hinted_at_ != History.position()) {
        hinted_at_ = History.position();
        Say(hint_question(Search, next, ShownGraph.names));
        ShowScore();
        KeyboardToTyping();
        return;
    }
    // The hint tells the step as the search is once it is made.
    MakeStep(next, [next] {
        std::string sentence = hint_sentence(next, Search.line(), SearchState.componentCount,
                                             *CurrentMatrix, ShownGraph.names, *Search.method);
        return Told{sentence, sentence};
    });
    watch_.step_made_for_pupil();
    KeyboardToTyping();
}

void TExerciseForm::MakeStep(const StepOutcome& step, const std::function<Told()>& told) {
    const std::size_t from = History.position();
    History.forward(Search, step);
    // Told with the line the step shows, once it is shown; the final step, whose result box
    // waits for the pupil, is told before it.
    const auto tell = [this, &told] {
        const Told sentence = told();
        Say(sentence.shown, sentence.spoken);
    };
    const bool final = step.branch == StepBranch::Final;
    if (final)
        tell();
    // Shown as «Следующий шаг» shows it, the final step's result box included.
    PresentStep(MoveKind::Exercise, from, step);
    if (!final)
        tell();
    if (History.at_end())
        End(true);
}

void TExerciseForm::SolutionButtonClick(TObject*) {
    if (!running_)
        return;
    score_.answer_shown = true;
    End(true);
    GoToEnd();
    // The counter and the algorithm follow the solution to its last step.
    ShowScore();
    AlgorithmList->SetItemIndex(Search.method->algorithm_line(StepBranch::Final) - 1);
}

void TExerciseForm::NewTaskButtonClick(TObject*) {
    NewPracticeTask();
}

void TExerciseForm::FinishButtonClick(TObject*) {
    End(false);
    Close();
}

void TExerciseForm::FormClose(TObject*) {
    End(false);
}

void TExerciseForm::FlashTimerTimer(TObject*) {
    EndFlash();
}

void TExerciseForm::ShowScore() {
    // The count of steps gives the count of components away: not before the guess.
    const bool guessing = running_ && !predicted_;
    StepLabel->SetCaption("Шаг " + std::to_string(History.position()) +
                          (guessing ? std::string() : " из " + std::to_string(total_steps_)));
    ErrorsLabel->SetCaption("Ошибок: " + std::to_string(score_.errors));
    HintsLabel->SetCaption("Подсказок: " + std::to_string(score_.hints));
}

void TExerciseForm::ShowActions() {
    const bool asking = running_ && !predicted_;
    const bool acting = running_ && predicted_;
    const std::initializer_list<TWinControl*> guess = {PredictionEdit, AnswerButton, SkipButton};
    const std::initializer_list<TWinControl*> actions = {
        VertexEdit, ComponentFoundButton, SearchOverButton, HintButton, SolutionButton};
    // What turns on takes the keyboard before what had it turns off: a disabled control would
    // hand the focus on to the next in the tab order (the algorithm's table), and a screen reader
    // would read that on the way.
    for (TWinControl* control : guess)
        if (asking)
            control->SetEnabled(true);
    for (TWinControl* control : actions)
        if (acting)
            control->SetEnabled(true);
    VertexLabel->SetEnabled(acting);
    if (asking)
        PredictionEdit->SetFocus();
    else if (acting)
        VertexEdit->SetFocus();
    else if (std::ranges::find(guess, ActiveControl()) != guess.end() ||
             std::ranges::find(actions, ActiveControl()) != actions.end())
        FinishButton->SetFocus();
    for (TWinControl* control : guess)
        if (!asking)
            control->SetEnabled(false);
    for (TWinControl* control : actions)
        if (!acting)
            control->SetEnabled(false);
}

void TExerciseForm::KeyboardToTyping() {
    if (running_ && predicted_)
        VertexEdit->SetFocus();
}

void TExerciseForm::FormKeyDown(TObject*, int& key, unsigned shift) {
    // Enter presses the button that has the focus, as Space does; the fields take their own Enter.
    if (key != VK_RETURN || shift != ssNone)
        return;
    if (auto* button = dynamic_cast<TButton*>(ActiveControl())) {
        key = 0;
        button->Click();
    }
}

void TExerciseForm::Say(const std::string& sentence) {
    Say(sentence, sentence);
}

void TExerciseForm::Say(const std::string& shown, const std::string& spoken) {
    FeedbackEdit->SetText(shown);
    AnnounceForScreenReaders(*this, spoken);
}

void TExerciseForm::FlashSquare(int vertex) {
    flashed_ = vertex;
    // Flagged round its edge: the square keeps its colour and its number in sight.
    VertexPanels[static_cast<std::size_t>(vertex)]->SetFlagged(true);
    FlashTimer->SetEnabled(true);
}

void TExerciseForm::EndFlash() {
    FlashTimer->SetEnabled(false);
    if (flashed_ >= 0 && static_cast<std::size_t>(flashed_) < VertexPanels.size())
        VertexPanels[static_cast<std::size_t>(flashed_)]->SetFlagged(false);
    flashed_ = -1;
}

void TExerciseForm::SquaresAnswerClicks(bool answer) {
    for (std::size_t v = 0; v < VertexPanels.size(); ++v) {
        TPanel* square = VertexPanels[v].get();
        if (answer)
            square->OnClick = [this, vertex = static_cast<int>(v)](TObject*) {
                SquareClick(vertex);
            };
        else
            square->OnClick = nullptr;
    }
}

void StartExercise() {
    if (CurrentMatrix == nullptr)
        return;
    if (ExerciseForm == nullptr) {
        // The exercise window belongs to the main window and goes with it.
        ExerciseForm = new TExerciseForm(Form1);
        // In front of the main window for as long as it is shown: a click on a square does not
        // bury the feedback.
        ExerciseForm->SetPopupParent(Form1);
        PlaceBesideDrawing(ExerciseForm);
        // Placed with the main window's frame standing in for its own: once its own is known,
        // placed by it; later the window stays where the pupil puts it.
        ExerciseForm->OnFramed = [placed = false](TObject*) mutable {
            if (!placed)
                PlaceBesideDrawing(ExerciseForm);
            placed = true;
        };
    }
    // An exercise under way gives way to the new one.
    ExerciseForm->End(false);
    // From the state before the first step, as «В начало» gives it, with no step ahead to show.
    GoToStep(0);
    History.forget_later_steps();
    PresentMove(MoveKind::Jump, 0, SquareChanges());
    ExerciseForm->Begin();
    ExerciseForm->Show();
}

bool ExerciseRunning() {
    return ExerciseForm != nullptr && ExerciseForm->Running();
}
