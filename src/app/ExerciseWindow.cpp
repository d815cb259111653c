// The exercise window «Тренировка»: the pupil does the search step by step, and every action is
// checked against the search's own next step.
#include "ExerciseWindow.h"

#include "Unit1.h"
#include "Unit1Moves.h"
#include "Unit1Practice.h"
#include "Unit1Presenter.h"
#include "Unit1RunModes.h"
#include "WindowNotices.h"
#include "laid_out_controls.h"
#include "window_placement.h"

#include "accessible.h"

#include "search_method.h"
#include "step_effect.h"
#include "vertex_number.h"

#include <algorithm>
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

} // namespace

TExerciseForm::TExerciseForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Тренировка");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetBounds(0, 0, 560, 376);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});
    OnClose = Bind(this, &TExerciseForm::FormClose);

    QuestionLabel = MakeLabel(this, 8, 12, "Сколько компонент связности у этого графа?");
    PredictionEdit = new TCSpinEdit(this);
    PredictionEdit->SetParent(this);
    PredictionEdit->SetBounds(290, 8, 72, 22);
    PredictionEdit->SetMinValue(0);
    PredictionEdit->SetMaxValue(MaxVertices);
    PredictionEdit->SetValue(1);
    PredictionEdit->SetTabOrder(0);
    AnswerButton = MakeButton(this, 370, 7, 88, "Ответить", 1, &TExerciseForm::AnswerButtonClick);
    SkipButton = MakeButton(this, 464, 7, 88, "Пропустить", 2, &TExerciseForm::SkipButtonClick);

    VertexLabel = MakeLabel(this, 8, 48, "Вершина:");
    VertexEdit = new TLineEdit(this);
    VertexEdit->SetParent(this);
    VertexEdit->SetBounds(64, 44, 72, 22);
    VertexEdit->SetTabOrder(3);
    VertexEdit->OnReturn = Bind(this, &TExerciseForm::VertexEditReturn);
    ComponentFoundButton = MakeButton(this, 144, 43, 136, "Компонента найдена", 4,
                                      &TExerciseForm::ComponentFoundButtonClick);
    SearchOverButton =
        MakeButton(this, 286, 43, 120, "Поиск окончен", 5, &TExerciseForm::SearchOverButtonClick);
    HintButton = MakeButton(this, 412, 43, 140, "Подсказка", 6, &TExerciseForm::HintButtonClick);

    StepLabel = MakeLabel(this, 8, 80, "");
    ErrorsLabel = MakeLabel(this, 150, 80, "");
    HintsLabel = MakeLabel(this, 270, 80, "");
    SeedLabel = MakeLabel(this, 440, 80, "");

    FeedbackLabel = MakeLabel(this, 8, 102, "Пояснение:");
    FeedbackEdit = new TEdit(this);
    FeedbackEdit->SetParent(this);
    // Four lines: a wrong action's sentence with the misconception it shows, or the summary with
    // the misconceptions seen.
    FeedbackEdit->SetBounds(8, 118, 544, 58);
    FeedbackEdit->SetColor(clBtnHighlight);
    FeedbackEdit->SetEnabled(false);
    FeedbackEdit->SetTabOrder(7);

    AlgorithmLabel = MakeLabel(this, 8, 184, "Алгоритм:");
    AlgorithmList = new TListView(this);
    AlgorithmList->SetParent(this);
    AlgorithmList->SetBounds(8, 200, 544, 134);
    AlgorithmList->SetTabOrder(8);
    AlgorithmList->AddColumn("№", 28);
    AlgorithmList->AddColumn("Строка алгоритма", 500);
    AlgorithmList->OnData = [](int row, int column) {
        return column == 0
                   ? std::to_string(row + 1)
                   : std::string(Search.method->algorithm_lines()[static_cast<std::size_t>(row)]);
    };
    AlgorithmList->SetItemCount(static_cast<int>(Search.method->algorithm_lines().size()));

    SolutionButton =
        MakeButton(this, 8, 344, 160, "Показать решение", 9, &TExerciseForm::SolutionButtonClick);
    NewTaskButton =
        MakeButton(this, 200, 344, 160, "Новое задание...", 10, &TExerciseForm::NewTaskButtonClick);
    FinishButton = MakeButton(this, 392, 344, 160, "Завершить тренировку", 11,
                              &TExerciseForm::FinishButtonClick);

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

void TExerciseForm::Begin() {
    running_ = true;
    LockSearch(true);
    SetRunMode(RunMode::Exercise);
    predicted_ = false;
    score_ = ExerciseScore{};
    watch_.start(*Search.method);
    mistakes_.clear();
    flashed_ = -1;
    const std::optional<TaskSeed> seed = ShownTaskSeed();
    SeedLabel->SetCaption(seed ? "задание " + task_seed_text(*seed) : std::string());
    AlgorithmList->SetItemCount(static_cast<int>(Search.method->algorithm_lines().size()));
    AlgorithmList->InvalidateRows();
    components_ = find_components(*CurrentMatrix, *Search.method).count;
    // N pushes, N pops, one empty-stack step a component, and the final step.
    total_steps_ = 2 * static_cast<std::size_t>(CurrentMatrix->get_vertex_count()) +
                   static_cast<std::size_t>(components_) + 1;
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
    Say("Ваш прогноз — " + std::to_string(*score_.prediction) + "; проверим его в конце поиска.");
    VertexEdit->SetFocus();
}

void TExerciseForm::SkipButtonClick(TObject*) {
    score_.prediction.reset();
    predicted_ = true;
    ShowActions();
    Say("Прогноз пропущен.");
    VertexEdit->SetFocus();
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
}

void TExerciseForm::ComponentFoundButtonClick(TObject*) {
    Act({ExerciseActionKind::ComponentFound});
}

void TExerciseForm::SearchOverButtonClick(TObject*) {
    Act({ExerciseActionKind::SearchOver});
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
        // A word only: the step itself shows (and tells a screen reader) what it did, and a right
        // action costs little more than «Следующий шаг».
        MakeStep(next, [] { return std::string("Верно."); });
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
    // The hint tells the step as the search is once it is made.
    MakeStep(next, [next] {
        return hint_sentence(next, Search.line(), SearchState.componentCount, *CurrentMatrix,
                             ShownGraph.names, *Search.method);
    });
    watch_.step_made_for_pupil();
}

void TExerciseForm::MakeStep(const StepOutcome& step,
                             const std::function<std::string()>& sentence) {
    const std::size_t from = History.position();
    History.forward(Search, step);
    Say(sentence());
    // Shown as «Следующий шаг» shows it, the final step's result box included.
    PresentStep(MoveKind::Exercise, from, step);
    if (History.at_end())
        End(true);
}

void TExerciseForm::SolutionButtonClick(TObject*) {
    if (!running_)
        return;
    score_.answer_shown = true;
    End(true);
    GoToEnd();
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
    StepLabel->SetCaption("Шаг " + std::to_string(History.position()) + " из " +
                          std::to_string(total_steps_));
    ErrorsLabel->SetCaption("Ошибок: " + std::to_string(score_.errors));
    HintsLabel->SetCaption("Подсказок: " + std::to_string(score_.hints));
}

void TExerciseForm::ShowActions() {
    const bool asking = running_ && !predicted_;
    const bool acting = running_ && predicted_;
    PredictionEdit->SetEnabled(asking);
    AnswerButton->SetEnabled(asking);
    SkipButton->SetEnabled(asking);
    for (TWinControl* control :
         {static_cast<TWinControl*>(VertexEdit), static_cast<TWinControl*>(ComponentFoundButton),
          static_cast<TWinControl*>(SearchOverButton), static_cast<TWinControl*>(HintButton),
          static_cast<TWinControl*>(SolutionButton)})
        control->SetEnabled(acting);
    VertexLabel->SetEnabled(acting);
}

void TExerciseForm::Say(const std::string& sentence) {
    FeedbackEdit->SetText(sentence);
    AnnounceForScreenReaders(*this, sentence);
}

void TExerciseForm::FlashSquare(int vertex) {
    flashed_ = vertex;
    TPanel* square = VertexPanels[static_cast<std::size_t>(vertex)].get();
    flashed_colour_ = square->Color();
    square->SetColor(clBlack);
    FlashTimer->SetEnabled(true);
}

void TExerciseForm::EndFlash() {
    FlashTimer->SetEnabled(false);
    if (flashed_ >= 0 && static_cast<std::size_t>(flashed_) < VertexPanels.size())
        VertexPanels[static_cast<std::size_t>(flashed_)]->SetColor(flashed_colour_);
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
        // Right of the main window where it fits, else left of it; on a narrow screen at the
        // screen's right edge, over the main window's run controls, which are off while the pupil
        // works, and clear of its drawing.
        PlaceBesideMainWindowOnceFramed(
            *ExerciseForm, {ExerciseForm->Width(), ExerciseForm->Width(), ExerciseForm->Height()});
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
