#pragma once

#include "button.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "line_edit.h"
#include "listeners.h"

#include "lesson.h"
#include "lesson_walk.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct ExerciseEnd;

// The lesson «Урок» as a pupil does it: the name asked first, then the tasks one by one with
// «Далее» and «Назад», each on its graph in the main window. A watch task lets the search run to
// its step and asks its question there; a predict task asks the number of components before any
// search; an exercise task runs the exercise «Тренировка»; a construction task turns on «Правка
// графа» and checks its conditions at «Проверить». A task done shows its result and is not done
// again. The results file is written whole at the start, after every task and at the end.
class TLessonForm : public TForm {
public:
    explicit TLessonForm(TComponent* AOwner);
    ~TLessonForm() override;

    TEdit* TitleEdit;
    TLabel* NameLabel;
    TLineEdit* NameEdit;
    TButton* StartButton;
    TLabel* TaskLabel;
    TEdit* TaskEdit;
    TLabel* AnswerLabel;
    TLineEdit* AnswerEdit;
    // «Ответить», «Проверить» or «Начать тренировку», as the task has it.
    TButton* ActButton;
    TLabel* ResultLabel;
    TEdit* ResultEdit;
    TLabel* FolderLabel;
    TEdit* FolderEdit;
    TButton* FolderButton;
    TButton* BackButton;
    TButton* NextButton;

    void StartButtonClick(TObject* Sender);
    void ActButtonClick(TObject* Sender);
    void FolderButtonClick(TObject* Sender);
    void BackButtonClick(TObject* Sender);
    void NextButtonClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender);

    // Shows `lesson`, read from the file `path`, for a pupil to begin: its title and introduction,
    // and the name to enter.
    void Open(Lesson lesson, const std::string& path);
    // The pupil has begun the lesson and not closed its window; it may be over.
    bool Walking() const { return walk_.has_value(); }
    const LessonWalk* Walk() const { return walk_ ? &*walk_ : nullptr; }
    // The task shown, from 0.
    std::size_t TaskIndex() const { return current_; }
    // Where the results are written; empty before the start.
    const std::string& ResultsFile() const { return results_file_; }

private:
    void ShowTask(std::size_t task);
    // Keeps the graph the pupil builds on the construction task shown: it comes back with the task.
    void KeepBuiltGraph();
    // Puts the task's graph in the main window: the graph the pupil built, for a construction task
    // left before.
    bool AdoptTaskGraph(std::size_t task);
    // Shows what the task asks and lets the pupil act as far as the task is done.
    void ShowTaskState();
    void ShowWatch(const WatchTask& task);
    void ShowPredict();
    void ShowExercise(const ExerciseTask& task);
    void ShowConstruction(const ConstructionTask& task);
    // The pupil may act on the task: answer (with `answer`), or only press the button.
    void LetAct(const std::string& caption, bool answer);
    void Answer();
    void Check();
    // Keeps the task's result and writes the results file; `done` marks the task done.
    void Record(const TaskVerdict& verdict, bool done);
    void WriteResults();
    // The pupil chooses the results' folder, told `why` first where it is given; false when they
    // gave up.
    bool ChooseFolder(const std::string& why);
    void FinishLesson();
    // The main window as it is outside a lesson: the search unlocked, the depth-first search,
    // no editing by hand.
    void LetWindowGo();
    void FollowExercise(const ExerciseEnd& end);
    // The main window shows another graph than the task's now.
    void FollowGraph();

    Lesson lesson_;
    std::string lesson_path_;
    std::optional<LessonWalk> walk_;
    std::size_t current_ = 0;
    std::string folder_;
    std::string results_file_;
    // What each task's result said to the pupil, and the graph the pupil built on each
    // construction task.
    std::vector<std::string> verdicts_;
    std::vector<std::optional<LessonGraph>> built_;
    // The main window shows the task's graph as the lesson put it there.
    bool intact_ = false;
    bool adopting_ = false;
    // A watch task's search runs towards its step.
    bool watching_ = false;
    Registrations listening_;
};

extern TLessonForm* LessonForm;

// Opens the lesson file at `path` for a pupil, as the command line and a double click on the file
// do: a file that is no lesson is refused in a message box naming what is wrong, and nothing else
// changes. A lesson under way is left only when the pupil agrees.
void OpenLessonFile(const std::string& path);
// «Открыть урок...»: the open dialog for lesson files, then the lesson.
void OpenLessonFromDialog();
