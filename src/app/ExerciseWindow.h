#pragma once

#include "button.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "line_edit.h"
#include "list_view.h"
#include "listeners.h"
#include "spin_edit.h"
#include "timer.h"

#include "exercise_grading.h"
#include "misconception_watch.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A wrong action of the pupil's: the sentence that answered it, and the misconception named beside
// it (empty where none was).
struct ExerciseMistake {
    std::string sentence;
    std::string misconception;
};

// How an exercise ended, as whoever follows the exercise hears it.
struct ExerciseEnd {
    // The final step was reached, by the pupil's actions or with the solution shown; false for an
    // exercise given up before.
    bool completed = false;
    ExerciseScore score;
    std::size_t total_steps = 0;
    std::vector<ExerciseMistake> mistakes;
    // What the window says of how the pupil did.
    std::string summary;
};

// An exercise has ended.
Listeners<const ExerciseEnd&>& ExerciseEnded();

// The two layouts of the exercise window: every action in a row, or half as wide for a strip of
// the screen beside the drawing.
enum class ExerciseLayout { Wide, Narrow };

// The exercise «Тренировка»: the pupil makes each step of the search, and the search itself says
// whether it is right. A right action makes the step as «Следующий шаг» does; a wrong one changes
// nothing and is answered by a sentence saying what is wrong.
class TExerciseForm : public TForm {
public:
    explicit TExerciseForm(TComponent* AOwner);
    ~TExerciseForm() override;

    // The guess before the first step.
    TLabel* QuestionLabel;
    TCSpinEdit* PredictionEdit;
    TButton* AnswerButton;
    TButton* SkipButton;
    // The pupil's actions.
    TLabel* VertexLabel;
    TLineEdit* VertexEdit;
    TButton* ComponentFoundButton;
    TButton* SearchOverButton;
    TButton* HintButton;
    TButton* SolutionButton;
    TButton* NewTaskButton;
    TButton* FinishButton;
    // The score.
    TLabel* StepLabel;
    TLabel* ErrorsLabel;
    TLabel* HintsLabel;
    // The practice task's seed, where the graph is one: «задание 2-1873».
    TLabel* SeedLabel;
    // What the program says to the last action, and at the end the summary.
    TLabel* FeedbackLabel;
    TEdit* FeedbackEdit;
    // The algorithm, with the line of the step just made selected.
    TLabel* AlgorithmLabel;
    TListView* AlgorithmList;
    // Ends the short sign on a square that was the wrong one.
    TTimer* FlashTimer;

    void AnswerButtonClick(TObject* Sender);
    void SkipButtonClick(TObject* Sender);
    void VertexEditReturn(TObject* Sender);
    void ComponentFoundButtonClick(TObject* Sender);
    void SearchOverButtonClick(TObject* Sender);
    void HintButtonClick(TObject* Sender);
    void SolutionButtonClick(TObject* Sender);
    void NewTaskButtonClick(TObject* Sender);
    void FinishButtonClick(TObject* Sender);
    void FlashTimerTimer(TObject* Sender);
    void FormClose(TObject* Sender);
    void FormKeyDown(TObject* Sender, int& Key, unsigned Shift);

    // A click on the square of `vertex`.
    void SquareClick(int vertex);

    // Starts the exercise on the current graph, which shows the state before its first step.
    void Begin();
    // The exercise ends: back to the demonstration at the step reached. With `summary`, the window
    // stays and shows how the pupil did.
    void End(bool summary);
    bool Running() const { return running_; }

    // Puts the controls where `layout` has them, and sizes the window to them.
    void LayOut(ExerciseLayout layout);
    ExerciseLayout Layout() const { return layout_; }

private:
    void Act(const ExerciseAction& action);
    // What an action is answered with: shown in the feedback, and said to a screen reader.
    struct Told {
        std::string shown;
        std::string spoken;
    };
    // Takes the search's next step `step`, answered with what `told` gives once the step is made.
    void MakeStep(const StepOutcome& step, const std::function<Told()>& told);
    void ShowScore();
    // Turns on the actions of the exercise's stage, the guess or the steps, with the keyboard in
    // its field; none once it has ended.
    void ShowActions();
    // After an action, the keyboard goes back to «Вершина», where the next vertex is typed.
    void KeyboardToTyping();
    void Say(const std::string& sentence);
    void Say(const std::string& shown, const std::string& spoken);
    void FlashSquare(int vertex);
    void EndFlash();
    void SquaresAnswerClicks(bool answer);

    ExerciseLayout layout_ = ExerciseLayout::Wide;
    bool running_ = false;
    bool predicted_ = false;
    ExerciseScore score_;
    // Which wrong search the pupil's actions follow, if any.
    MisconceptionWatch watch_;
    std::vector<ExerciseMistake> mistakes_;
    std::size_t total_steps_ = 0;
    int components_ = 0;
    // The square showing it was the wrong one; -1 for none.
    int flashed_ = -1;
    // The step before which the pupil had the first hint, which asks; a second there makes it.
    std::optional<std::size_t> hinted_at_;
    Registrations listening_;
};

extern TExerciseForm* ExerciseForm;

// «Тренировка»: the search goes back to its start, any stepping stops, and the exercise window
// opens beside the main window with the exercise on the current graph. While it runs the search is
// locked (Unit1Presenter.h): the pupil's actions are the only way through the steps. A new graph
// ends it.
void StartExercise();
// An exercise runs now.
bool ExerciseRunning();
