// The lesson window «Урок»: a pupil goes through a lesson's tasks on their graphs in the main
// window, and the results file follows every task.
#include "LessonWindow.h"

#include "ExerciseWindow.h"
#include "Refusal.h"
#include "Unit1.h"
#include "Unit1Adoption.h"
#include "Unit1File.h"
#include "Unit1Practice.h"
#include "Unit1Presenter.h"
#include "Unit1RunModes.h"
#include "WindowNotices.h"
#include "laid_out_controls.h"
#include "window_placement.h"

#include "application.h"
#include "open_dialog.h"

#include "file_path.h"
#include "graph_memory.h"
#include "lesson_file.h"
#include "lesson_graph.h"
#include "search_method.h"

#include <filesystem>
#include <system_error>
#include <utility>

// Leads a pupil through a lesson. Open loads it and waits for a name, and StartButtonClick creates
// walk_, settles the results file and shows the first task. ShowTask puts a task's graph and
// search into the main window, and ShowTaskState sets the controls for its kind. ActButtonClick
// passes on what the pupil does, and Record stores the verdict and writes the file. Listeners on
// the main window's search, exercise and graph feed the same path, guarded by walk_, watching_,
// intact_ and adopting_. verdicts_ and built_ keep each task's last verdict and built graph, so
// that going back shows them again.
TLessonForm* LessonForm = nullptr;

namespace {

namespace fs = std::filesystem;

constexpr const char* LessonCaption = "Урок";
// The controls are placed by hand for this size: a margin of 8, the full-width fields of 384 and a
// margin of 8 make 400.
constexpr int LessonWidth = 400;
constexpr int LessonHeight = 521;

const SearchMethod& MethodOf(LessonMethod method) {
    return method == LessonMethod::DepthFirst ? DepthFirstSearch() : BreadthFirstSearch();
}

// The search of `method` on the graph shown; the search starts again when it was another's.
void UseMethod(const SearchMethod& method) {
    // The searches are compared by address. Returning here keeps the history of the shown search,
    // which a restart would throw away.
    if (Search.method == &method)
        return;
    Search.method = &method;
    if (CurrentMatrix != nullptr)
        RestartShownSearch();
}

// Takes the search on the graph shown forward to the state after `step` steps, shown as one jump.
void ShowStateAfter(long long step) {
    // The starting position is read before the history moves, because PresentMove needs both it
    // and the gathered changes.
    const std::size_t from = History.position();
    SquareChanges changes;
    // At most one of the two loops runs. From position 7 to step 4 the history goes back three
    // times; from position 2 it goes forward twice. The step must not be negative, since the cast
    // would make it a huge position, and there must be a graph, since CurrentMatrix is
    // dereferenced.
    while (History.position() > static_cast<std::size_t>(step))
        changes.Back(History.back(Search));
    while (History.position() < static_cast<std::size_t>(step))
        changes.Forward(History.forward(Search, *CurrentMatrix));
    PresentMove(MoveKind::Jump, from, changes);
}

// Calls the menu item's own handler, and only when its check mark differs from what is asked, so
// asking twice for the same state changes nothing.
void EditByHand(bool on) {
    if (Form1->EditModeItem->Checked() != on)
        Form1->EditModeItemClick(Form1->EditModeItem);
}

// The text for a line of vertices stands after the switch, so the function returns a text on every
// path. That text needs the method, because the line's name depends on the search.
std::string AnswerForm(WatchAnswer::Kind kind, const SearchMethod& method) {
    switch (kind) {
    case WatchAnswer::Kind::Number:
        return "Ответ — число.";
    case WatchAnswer::Kind::Vertex:
        return "Ответ — номер вершины.";
    case WatchAnswer::Kind::Line:
        break;
    }
    return "Ответ — номера вершин строки «" + std::string(method.line_name()) +
           "» по порядку, через пробел; если она пуста — «пусто».";
}

// Each condition begins with a line break, so the text can follow a sentence directly: two
// conditions give "\n1. ...\n2. ...", and none gives an empty string.
std::string ConditionsText(const ConstructionTask& task) {
    std::string text;
    for (std::size_t k = 0; k < task.conditions.size(); ++k)
        text += "\n" + std::to_string(k + 1) + ". " + condition_statement(task.conditions[k]);
    return text;
}

// The lesson's folder for results: the lesson's own choice, a relative one beside its file.
fs::path NamedFolder(const Lesson& lesson, const std::string& lesson_path) {
    // An absolute folder is kept. A relative one is joined to the lesson file's folder: "../out"
    // in a lesson in /school/week1 gives /school/out. The path is normalised as text only, so the
    // result need not exist, and an empty choice gives the lesson's own folder.
    fs::path folder = path_from_utf8(lesson.results_folder);
    if (folder.is_relative())
        folder = path_from_utf8(lesson_path).parent_path() / folder;
    return folder.lexically_normal();
}

// The results file's name in `folder`, another than any file there: «… (2).gcresults».
std::string FreeResultsFile(const std::string& folder, const PupilResults& results) {
    const std::string name = results_file_name(results);
    // The extension is cut off so that the number goes before it. This relies on results_file_name
    // ending its names with ResultsExtension.
    const std::string stem = name.substr(0, name.size() - std::string(ResultsExtension).size());
    for (int k = 1;; ++k) {
        const fs::path file =
            path_from_utf8(folder) /
            path_from_utf8(k == 1 ? name
                                  : stem + " (" + std::to_string(k) + ")" + ResultsExtension);
        std::error_code error;
        // With an error code, exists returns false when the folder cannot be examined. The loop
        // then ends with that name, and the trouble comes out when the file is written. The bound
        // of 1000 keeps the loop finite.
        if (!fs::exists(file, error) || k == 1000)
            return utf8_from_path(file);
    }
}

} // namespace

TLessonForm::TLessonForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(LessonCaption);
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetBounds(0, 0, LessonWidth, LessonHeight);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});
    OnCloseQuery = [this](TObject* sender, bool& can_close) { FormCloseQuery(sender, can_close); };
    OnClose = Bind(this, &TLessonForm::FormClose);

    TitleEdit = MakeDisplay(this, 8, 8, 384, 34, 0);
    NameLabel = MakeLabel(this, 8, 54, "Ученик:");
    NameEdit = MakeLineEdit(this, 64, 50, 240, 1);
    // Return in the name field reaches the same handler as the button, even while the button is
    // disabled, so the handler checks for itself whether a lesson may start.
    NameEdit->OnReturn = Bind(this, &TLessonForm::StartButtonClick);
    StartButton = MakeButton(this, 312, 49, 80, "Начать", 2);
    StartButton->OnClick = Bind(this, &TLessonForm::StartButtonClick);

    TaskLabel = MakeLabel(this, 8, 82, "");
    TaskEdit = MakeDisplay(this, 8, 98, 384, 132, 3);
    AnswerLabel = MakeLabel(this, 8, 244, "Ответ:");
    AnswerEdit = MakeLineEdit(this, 64, 240, 200, 4);
    // Return and the button share one handler, which decides by the state of the task what the
    // action is.
    AnswerEdit->OnReturn = Bind(this, &TLessonForm::ActButtonClick);
    ActButton = MakeButton(this, 272, 239, 120, "Ответить", 5);
    ActButton->OnClick = Bind(this, &TLessonForm::ActButtonClick);
    ResultLabel = MakeLabel(this, 8, 272, "Итог:");
    ResultEdit = MakeDisplay(this, 8, 288, 384, 132, 6);

    FolderLabel = MakeLabel(this, 8, 432, "Результаты:");
    FolderEdit = MakeDisplay(this, 8, 448, 296, 34, 7);
    FolderButton = MakeButton(this, 312, 447, 80, "Папка...", 8);
    FolderButton->OnClick = Bind(this, &TLessonForm::FolderButtonClick);
    BackButton = MakeButton(this, 8, 488, 120, "Назад", 9);
    BackButton->OnClick = Bind(this, &TLessonForm::BackButtonClick);
    NextButton = MakeButton(this, 272, 488, 120, "Далее", 10);
    NextButton->OnClick = Bind(this, &TLessonForm::NextButtonClick);

    // Each label names the control it labels for a screen reader.
    NameLabel->SetFocusControl(NameEdit);
    TaskLabel->SetFocusControl(TaskEdit);
    AnswerLabel->SetFocusControl(AnswerEdit);
    ResultLabel->SetFocusControl(ResultEdit);
    FolderLabel->SetFocusControl(FolderEdit);

    // A watch task's step comes by «Следующий шаг», whose shortcut acts here too.
    Form1->PopupMenu1->ShortCutsIn(this);

    // Ends the watching once the search has reached the task's step. The test is "at least", since
    // a jump may pass the step; ShowWatch then brings the search back to it. Reading the task as a
    // WatchTask holds because only ShowWatch sets watching_, and ShowTask clears it before
    // current_ changes.
    listening_.Keep(SearchMoved().Listen([this](const SearchMove&) {
        if (watching_ && walk_ &&
            History.position() >=
                static_cast<std::size_t>(std::get<WatchTask>(lesson_.tasks[current_]).step)) {
            // Cleared before the state is shown, so a move announced during that is not taken for
            // the end of the watching again.
            watching_ = false;
            ShowTaskState();
        }
    }));
    listening_.Keep(
        ExerciseEnded().Listen([this](const ExerciseEnd& end) { FollowExercise(end); }));
    // Keeps what the pupil has built when something other than the lesson replaces the graph.
    // During the lesson's own adoption current_ already names the new task while the old graph is
    // still there, so keeping it then would put it under the wrong task; ShowTask has kept it
    // beforehand.
    listening_.Keep(GraphGoing().Listen([this] {
        if (!adopting_)
            KeepBuiltGraph();
    }));
    // A graph that the lesson did not adopt takes the pupil off the task. In other kinds of task
    // an edit counts as such a change too, because the answer belongs to the graph as the lesson
    // gave it.
    listening_.Keep(GraphReplaced().Listen([this](const GraphReplacement& replacement) {
        if (!walk_ || adopting_)
            return;
        // A construction task's graph is the pupil's to edit.
        if (replacement.change == GraphChange::Edited &&
            std::holds_alternative<ConstructionTask>(lesson_.tasks[current_]))
            return;
        FollowGraph();
    }));
}

// Clears the global pointer, so that OpenLessonFile makes a new window instead of using a
// destroyed one.
TLessonForm::~TLessonForm() {
    if (LessonForm == this)
        LessonForm = nullptr;
}

// Resets the whole window for a lesson, also when another one was under way. The caller asks the
// pupil beforehand; nothing is asked here.
void TLessonForm::Open(Lesson lesson, const std::string& path) {
    LetWindowGo();
    // The walk goes before the lesson is replaced: the listeners test walk_ before they index
    // lesson_.tasks with current_, which may not fit the new lesson.
    walk_.reset();
    lesson_ = std::move(lesson);
    lesson_path_ = path;
    current_ = 0;
    folder_.clear();
    results_file_.clear();
    // Both lists get one entry for each task and are indexed by current_. An empty verdict means
    // that nothing was judged yet, and an empty graph that nothing was kept.
    verdicts_.assign(lesson_.tasks.size(), std::string());
    built_.assign(lesson_.tasks.size(), std::nullopt);
    TitleEdit->SetText(lesson_.title);
    TaskLabel->SetCaption("Заданий: " + std::to_string(lesson_.tasks.size()));
    TaskEdit->SetText((lesson_.introduction.empty() ? "" : lesson_.introduction + "\n\n") +
                      "Напишите имя и фамилию и нажмите «Начать».");
    ResultEdit->SetText("");
    // The folder is shown as it resolves, without a look at the disk; whether it is there is
    // tested when the lesson starts.
    FolderEdit->SetText(lesson_.results_folder.empty()
                            ? std::string("папку выберете при начале урока")
                            : utf8_from_path(NamedFolder(lesson_, lesson_path_)));
    NameEdit->SetText("");
    NameEdit->SetEnabled(true);
    StartButton->SetEnabled(!lesson_.tasks.empty());
    AnswerEdit->SetText("");
    AnswerEdit->SetEnabled(false);
    AnswerLabel->SetEnabled(false);
    ActButton->SetEnabled(false);
    FolderButton->SetEnabled(false);
    BackButton->SetEnabled(false);
    NextButton->SetEnabled(false);
    if (lesson_.tasks.empty())
        ResultEdit->SetText("В уроке нет заданий.");
    Show();
    NameEdit->SetFocus();
}

void TLessonForm::StartButtonClick(TObject*) {
    if (walk_ || lesson_.tasks.empty())
        return;
    std::string name = NameEdit->Text();
    // Trims spaces and tabs. For a name of blanks alone the first search gives npos, which erases
    // everything; the second then gives npos + 1, that is 0, and erasing from 0 leaves the string
    // empty.
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t") + 1);
    if (name.empty()) {
        ResultEdit->SetText("Напишите имя и фамилию, затем нажмите «Начать».");
        NameEdit->SetFocus();
        return;
    }
    // Asked before anything is created, so a refusal leaves nothing to undo.
    if (!EditedGraphMayGo())
        return;
    // The walk has to exist before the folder is settled, because its results give the file its
    // name. It is dropped again when the pupil chooses no folder, so «Начать» can be pressed anew.
    walk_.emplace(lesson_, name, local_time_now());
    // The lesson's folder where it has one that is there; otherwise the pupil's choice.
    std::error_code error;
    const fs::path named = NamedFolder(lesson_, lesson_path_);
    // The test for an empty name is needed: NamedFolder would turn it into the lesson's own
    // folder, which usually exists, and the pupil would not be asked. With an error code,
    // is_directory returns false for a folder that cannot be examined.
    if (!lesson_.results_folder.empty() && fs::is_directory(named, error)) {
        folder_ = utf8_from_path(named);
    } else if (!ChooseFolder(lesson_.results_folder.empty()
                                 ? std::string()
                                 : "Папки «" + utf8_from_path(named) +
                                       "», которую называет урок, нет. Выберите папку, куда "
                                       "сохранять результаты.")) {
        walk_.reset();
        return;
    }
    results_file_ = FreeResultsFile(folder_, walk_->results());
    FolderEdit->SetText(results_file_);
    NameEdit->SetEnabled(false);
    StartButton->SetEnabled(false);
    FolderButton->SetEnabled(true);
    // The file is written before the first task, so a folder that cannot be written to shows up
    // before the pupil has done any work.
    WriteResults();
    ShowTask(0);
}

// Shows `why` first when there is one, then the folder dialog. On cancelling it returns false and
// leaves folder_ as it was, so callers can simply return.
bool TLessonForm::ChooseFolder(const std::string& why) {
    if (!why.empty())
        Application->MessageBox(why, LessonCaption, MB_OK | MB_ICONINFORMATION);
    TOpenDialog dialog(nullptr);
    dialog.Title = "Папка для результатов урока";
    dialog.Options = ofPickFolder | ofPathMustExist | ofEnableSizing;
    // Starts at the folder in use, or beside the lesson file while none has been chosen.
    dialog.InitialDir =
        folder_.empty() ? utf8_from_path(path_from_utf8(lesson_path_).parent_path()) : folder_;
    if (!dialog.Execute())
        return false;
    folder_ = dialog.FileName;
    return true;
}

// Moves the results to another folder: the new file is written first and the old one removed only
// after that succeeded, so a failed write leaves the earlier file in place.
void TLessonForm::FolderButtonClick(TObject*) {
    if (!walk_)
        return;
    const std::string before = results_file_;
    if (!ChooseFolder({}))
        return;
    // A name is sought even when the same folder is picked. The present file then occupies its own
    // name, so the results go to «… (2)» and the first file is removed below.
    results_file_ = FreeResultsFile(folder_, walk_->results());
    FolderEdit->SetText(results_file_);
    const std::string problem = write_results_file(results_file_, walk_->results());
    if (!problem.empty()) {
        Refuse("Результаты не сохранены", problem);
        return;
    }
    // The results are in the new folder now, and only there.
    std::error_code ignored;
    // The names can be equal, for instance when the old file had vanished from the same folder.
    // Removing it then would delete the results just written.
    if (before != results_file_)
        fs::remove(path_from_utf8(before), ignored);
}

// Writes all results so far, and after a failure offers another folder and calls itself again
// until a write succeeds or the pupil gives up. Giving up loses nothing in memory: walk_ keeps the
// results, and the next call writes them all again. It needs walk_ to be set.
void TLessonForm::WriteResults() {
    const std::string problem = write_results_file(results_file_, walk_->results());
    if (problem.empty())
        return;
    // Ask returns the index of the button pressed, so 0 is «Выбрать папку...». The folder dialog
    // opens only after that answer.
    if (Application->Ask(problem + "\nВыбрать для результатов другую папку?",
                         "Результаты не сохранены", {"Выбрать папку...", "Отмена"}) != 0 ||
        !ChooseFolder({}))
        return;
    results_file_ = FreeResultsFile(folder_, walk_->results());
    FolderEdit->SetText(results_file_);
    WriteResults();
}

// Puts the graph of `task` into the main window and tells whether it arrived. Success is read from
// CurrentMatrix: a null pointer, or the same matrix as before, counts as failure, and ShowTask
// then offers to bring the graph back.
bool TLessonForm::AdoptTaskGraph(std::size_t task) {
    const LessonTask& t = lesson_.tasks[task];
    // The lesson's own adoption, also when it fails.
    struct Adopting {
        bool& flag;
        explicit Adopting(bool& on) : flag(on) { flag = true; }
        ~Adopting() { flag = false; }
    } adopting(adopting_);
    const CONNECTIVITY_MATRIX* before = CurrentMatrix;
    const auto* exercise = std::get_if<ExerciseTask>(&t);
    if (exercise != nullptr && std::holds_alternative<TaskSeed>(exercise->graph)) {
        AdoptPracticeGraph(std::get<TaskSeed>(exercise->graph));
    } else {
        // A construction task takes the first graph there is: the one the pupil built earlier,
        // then the lesson's starting graph, then one with the vertex count set in the main window.
        // So going back to the task does not lose the pupil's work.
        LessonGraph graph;
        if (const auto* watch = std::get_if<WatchTask>(&t))
            graph = watch->graph;
        else if (const auto* predict = std::get_if<PredictTask>(&t))
            graph = predict->graph;
        else if (exercise != nullptr)
            graph = std::get<LessonGraph>(exercise->graph);
        else if (built_[task])
            graph = *built_[task];
        else if (const auto& start = std::get<ConstructionTask>(t).start)
            graph = *start;
        else
            graph.vertex_count = Form1->CSpinEdit4->Value();
        // A graph too large for the memory is refused before it is made, as any new graph is. Its
        // vertices go by their numbers, as the answers name them.
        NewGraph adopted;
        adopted.vertex_count = graph.vertex_count;
        adopted.bytes = matrix_bytes(graph.vertex_count);
        // The lambda refers to the local graph, so it has to be run before this block ends; it
        // must not be kept for later.
        adopted.make = [&graph](NewGraphRoom) {
            return SHOWN_GRAPH::CONTENT{matrix_of(graph), nullptr, {}};
        };
        Adopt(std::move(adopted));
    }
    return CurrentMatrix != nullptr && CurrentMatrix != before;
}

// Stores the shown graph under the current task if that is a construction. intact_ must hold, or a
// foreign graph would be stored as the pupil's work.
void TLessonForm::KeepBuiltGraph() {
    if (walk_ && intact_ && CurrentMatrix != nullptr &&
        std::holds_alternative<ConstructionTask>(lesson_.tasks[current_]))
        built_[current_] = graph_of(*CurrentMatrix);
}

// Goes to a task, and also returns to the current one when its graph was lost. It does nothing
// without a walk or beyond the last task.
void TLessonForm::ShowTask(std::size_t task) {
    if (!walk_ || task >= lesson_.tasks.size())
        return;
    // Must come before current_ changes, since it stores the graph under the task being left.
    KeepBuiltGraph();
    // Stopped before the search and the graph are changed, so that their moves are not read as
    // steps of the watched search. Edit mode and the lock are also cleared, as each kind of task
    // sets its own.
    watching_ = false;
    EditByHand(false);
    LockSearch(false);
    current_ = task;
    const LessonTask& t = lesson_.tasks[task];
    // Prediction and construction tasks name no method and get the depth-first search.
    const auto method = [&t] {
        if (const auto* watch = std::get_if<WatchTask>(&t))
            return watch->method;
        if (const auto* exercise = std::get_if<ExerciseTask>(&t))
            return exercise->method;
        return LessonMethod::DepthFirst;
    }();
    UseMethod(MethodOf(method));
    intact_ = AdoptTaskGraph(task);
    if (intact_)
        SetRunMode(RunMode::Ready);
    BackButton->SetEnabled(task > 0);
    // On the last task the button finishes the lesson, so there it is enabled only until the
    // lesson has ended. On earlier tasks it stays enabled for looking through them.
    NextButton->SetEnabled(task + 1 < lesson_.tasks.size() || !walk_->ended());
    NextButton->SetCaption(task + 1 < lesson_.tasks.size() ? "Далее" : "Завершить урок");
    AnswerEdit->SetText("");
    ResultEdit->SetText(verdicts_[task]);
    ShowTaskState();
}

// Gives the pupil the task's one action, with the answer field when `answer` is true. The controls
// are enabled before one gets the focus.
void TLessonForm::LetAct(const std::string& caption, bool answer) {
    ActButton->SetCaption(caption);
    ActButton->SetEnabled(true);
    AnswerEdit->SetEnabled(answer);
    AnswerLabel->SetEnabled(answer);
    AnswerEdit->SetVisible(answer);
    AnswerLabel->SetVisible(answer);
    if (answer)
        AnswerEdit->SetFocus();
    else
        ActButton->SetFocus();
}

// Rebuilds the controls from the state alone, so it can be called after any change. It first
// switches the action and the answer off; the method for the task's kind switches them on through
// LetAct if something is left to do.
void TLessonForm::ShowTaskState() {
    const LessonTask& task = lesson_.tasks[current_];
    const bool done = walk_->done(current_);
    TaskLabel->SetCaption("Задание " + std::to_string(current_ + 1) + " из " +
                          std::to_string(lesson_.tasks.size()) + ": " +
                          task_kind_name(task_kind(task)) + (done ? " — выполнено" : ""));
    // The answer's field is there for the tasks that take an answer.
    const bool answers =
        std::holds_alternative<WatchTask>(task) || std::holds_alternative<PredictTask>(task);
    ActButton->SetEnabled(false);
    ActButton->SetVisible(true);
    AnswerEdit->SetEnabled(false);
    AnswerLabel->SetEnabled(false);
    AnswerEdit->SetVisible(answers);
    AnswerLabel->SetVisible(answers);
    // With a foreign graph the task cannot go on, so its return is the only action offered. After
    // the lesson has ended nothing has to be returned.
    if (!intact_ && !walk_->ended()) {
        LockSearch(false);
        TaskEdit->SetText("В главном окне теперь другой граф, а не граф этого задания.");
        ResultEdit->SetText("Нажмите «Вернуть граф задания», чтобы продолжить.");
        LetAct("Вернуть граф", false);
        return;
    }
    if (const auto* watch = std::get_if<WatchTask>(&task))
        ShowWatch(*watch);
    else if (std::holds_alternative<PredictTask>(task))
        ShowPredict();
    else if (const auto* exercise = std::get_if<ExerciseTask>(&task))
        ShowExercise(*exercise);
    else
        ShowConstruction(std::get<ConstructionTask>(task));
}

// Has two stages: the pupil steps the search up to the task's step, then the question appears. For
// step 5, positions 0 to 4 belong to the first stage. A task already done, or a lesson that has
// ended, goes straight to the second.
void TLessonForm::ShowWatch(const WatchTask& task) {
    const std::string step = std::to_string(task.step);
    // Nothing but the steps moves the search, and nothing changes the graph.
    LockSearch(true);
    if (History.position() < static_cast<std::size_t>(task.step) && !walk_->done(current_) &&
        !walk_->ended()) {
        watching_ = true;
        TaskEdit->SetText("Следите за поиском (" + std::string(Search.method->title()) +
                          "): нажимайте «Следующий шаг» здесь или в главном окне, или "
                          "«Авторежим». После шага " +
                          step + " поиск остановится, и здесь появится вопрос.");
        // The step from here too: on a narrow screen this window lies over the run controls.
        LetAct("Следующий шаг", false);
        return;
    }
    // The search is elsewhere when a jump passed the step, or when a finished task is looked at
    // again; it is then brought to the step the question is about.
    if (History.position() != static_cast<std::size_t>(task.step))
        ShowStateAfter(task.step);
    // At its step the search stays: the run controls are off.
    SetRunMode(History.at_end() ? RunMode::Finished : RunMode::Exercise);
    TaskEdit->SetText("Поиск остановлен после шага " + step + ".\n" + task.question + "\n" +
                      AnswerForm(task.answer.kind, *Search.method));
    if (!walk_->done(current_) && !walk_->ended())
        LetAct("Ответить", true);
}

// Shown twice for a task: open, with the search locked, and again from Record after the answer,
// with the search free to run.
void TLessonForm::ShowPredict() {
    const bool open = !walk_->done(current_) && !walk_->ended();
    TaskEdit->SetText(
        "Сколько компонент связности у графа в главном окне? Ответьте, не запуская поиска: "
        "после ответа поиск можно посмотреть.\nОтвет — число.");
    // Before the answer no search shows the components.
    LockSearch(open);
    SetRunMode(open ? RunMode::Exercise : RunMode::Ready);
    if (open)
        LetAct("Ответить", true);
}

void TLessonForm::ShowExercise(const ExerciseTask& task) {
    std::string text = "Найдите компоненты связности сами (" +
                       std::string(MethodOf(task.method).title()) +
                       "): нажмите «Начать тренировку» и делайте каждый шаг поиска в окне "
                       "«Тренировка».";
    if (const auto* seed = std::get_if<TaskSeed>(&task.graph))
        text += "\nГраф — " + task_title(*seed) + ".";
    TaskEdit->SetText(text);
    // Before the exercise the search does not show its steps.
    const bool open = !walk_->done(current_) && !walk_->ended();
    SetRunMode(open ? RunMode::Exercise : RunMode::Ready);
    if (open)
        LetAct("Начать тренировку", false);
}

// The lock works the other way round than for a prediction: while the task is open the graph must
// be editable, and once it is done the graph is locked.
void TLessonForm::ShowConstruction(const ConstructionTask& task) {
    const bool open = !walk_->done(current_) && !walk_->ended();
    TaskEdit->SetText(
        std::string(open ? "Постройте в главном окне граф, для которого выполняются условия. "
                           "Щелчок по вершине и затем по другой проводит или убирает ребро; "
                           "вершины добавляет и удаляет контекстное меню."
                         : "Граф строился так, чтобы выполнялись условия:") +
        ConditionsText(task));
    // Only the pupil's edits change the graph; a graph done stays as it is.
    LockSearch(!open);
    EditByHand(open);
    if (open)
        LetAct("Проверить", false);
}

// The order of the checks matters: a lost graph is brought back before anything else, then a
// watched search makes its step, and only then is the task itself acted on. A task already done is
// not judged again.
void TLessonForm::ActButtonClick(TObject*) {
    if (!walk_ || walk_->ended())
        return;
    if (!intact_) {
        ShowTask(current_);
        return;
    }
    if (watching_) {
        // Presses the main window's own button, so the step takes the same path as one made there
        // and the listener for search moves notices it.
        Form1->Button6->Click();
        return;
    }
    const LessonTask& task = lesson_.tasks[current_];
    if (walk_->done(current_))
        return;
    if (std::holds_alternative<ExerciseTask>(task))
        StartExercise();
    else if (std::holds_alternative<ConstructionTask>(task))
        Check();
    else if (AnswerEdit->Enabled())
        Answer();
}

// Reads and judges the answer to a watch or prediction task; a prediction is read as a number. Any
// readable answer, right or wrong, finishes the task, so there is one attempt.
void TLessonForm::Answer() {
    const LessonTask& task = lesson_.tasks[current_];
    const int n = CurrentMatrix->get_vertex_count();
    const auto* watch = std::get_if<WatchTask>(&task);
    const WatchAnswerReading reading = read_watch_answer(
        AnswerEdit->Text(), watch ? watch->answer.kind : WatchAnswer::Kind::Number, n);
    if (!reading.answer) {
        // What cannot be an answer is no answer: the pupil writes it again.
        ResultEdit->SetText(reading.problem);
        AnswerEdit->SetFocus();
        return;
    }
    // Tasks are numbered from 1 in the results: current_ 0 is task 1.
    const int number = static_cast<int>(current_) + 1;
    Record(watch ? judge_watch(*watch, number, *reading.answer)
                 : judge_prediction(std::get<PredictTask>(task), number, reading.answer->number),
           true);
}

// Judges the built graph. Unlike an answer, a check finishes the task only when the conditions are
// met, so the pupil can edit and check again. The earlier result, if there is one, is passed to
// the judging.
void TLessonForm::Check() {
    const auto& task = std::get<ConstructionTask>(lesson_.tasks[current_]);
    const TaskResult* earlier = walk_->result(current_);
    const TaskVerdict verdict = judge_construction(
        task, static_cast<int>(current_) + 1, check_conditions(task.conditions, *CurrentMatrix),
        earlier ? std::optional<TaskResult>(*earlier) : std::nullopt);
    Record(verdict, construction_met(verdict.result));
}

// Takes every verdict, whatever the kind of task. It is written to the file even when the task is
// not done, so unsuccessful checks are kept too; the pupil then stays on the task.
void TLessonForm::Record(const TaskVerdict& verdict, bool done) {
    walk_->record(verdict.result, done);
    verdicts_[current_] = verdict.sentence;
    WriteResults();
    ResultEdit->SetText(verdict.sentence);
    if (!done)
        return;
    EditByHand(false);
    ShowTaskState();
    NextButton->SetFocus();
}

// Takes over the end of an exercise if it belongs to the current, unfinished task; other exercises
// are ignored. One broken off records nothing and can be started again.
void TLessonForm::FollowExercise(const ExerciseEnd& end) {
    if (!walk_ || walk_->ended() || !intact_ || walk_->done(current_) ||
        !std::holds_alternative<ExerciseTask>(lesson_.tasks[current_]))
        return;
    if (!end.completed) {
        SetRunMode(RunMode::Exercise);
        ResultEdit->SetText("Тренировка не закончена: нажмите «Начать тренировку», чтобы пройти её "
                            "заново.");
        return;
    }
    std::vector<Mistake> mistakes;
    for (const ExerciseMistake& mistake : end.mistakes)
        mistakes.push_back({mistake.sentence, mistake.misconception});
    TaskVerdict verdict{exercise_result(static_cast<int>(current_) + 1,
                                        static_cast<int>(end.score.made),
                                        static_cast<int>(end.total_steps), std::move(mistakes),
                                        end.score.hints, end.score.answer_shown),
                        end.summary};
    Record(verdict, true);
    // The lesson says how the pupil did: the exercise's window gives way to it.
    if (ExerciseForm != nullptr)
        ExerciseForm->Close();
    Show();
}

// Called by the graph listener, which has checked walk_. After the end of the lesson the pupil may
// open any graph without being asked to return.
void TLessonForm::FollowGraph() {
    if (walk_->ended())
        return;
    intact_ = false;
    watching_ = false;
    ShowTaskState();
}

void TLessonForm::BackButtonClick(TObject*) {
    if (walk_ && current_ > 0)
        ShowTask(current_ - 1);
}

// Moves on without asking, so tasks may be skipped; FinishLesson counts those left undone.
void TLessonForm::NextButtonClick(TObject*) {
    if (!walk_)
        return;
    if (current_ + 1 < lesson_.tasks.size())
        ShowTask(current_ + 1);
    else if (!walk_->ended())
        FinishLesson();
}

void TLessonForm::FinishLesson() {
    std::size_t left = 0;
    for (std::size_t k = 0; k < lesson_.tasks.size(); ++k)
        left += walk_->done(k) ? 0 : 1;
    // The question comes only when tasks are left; any answer but the first button keeps the
    // lesson going.
    if (left > 0 && Application->Ask("Не выполнено заданий: " + std::to_string(left) +
                                         ". Всё равно завершить урок?",
                                     LessonCaption, {"Завершить", "Отмена"}) != 0)
        return;
    // The end is set before writing, so that the file holds it.
    walk_->end(local_time_now());
    WriteResults();
    EditByHand(false);
    LockSearch(false);
    SetRunMode(History.at_end() ? RunMode::Finished : RunMode::Ready);
    TaskLabel->SetCaption("Урок закончен");
    TaskEdit->SetText("Баллов: " + std::to_string(walk_->score()) + " из " +
                      std::to_string(walk_->max_score()) + ". Результаты сохранены в файле «" +
                      results_file_ + "».");
    ResultEdit->SetText("Задания можно посмотреть кнопкой «Назад».");
    // Nothing is left to do: neither the task's button nor its answer.
    ActButton->SetVisible(false);
    AnswerEdit->SetVisible(false);
    AnswerLabel->SetVisible(false);
    // «Назад» stays enabled for looking at the tasks. current_ is still the last task, so the
    // first press shows the one before it.
    NextButton->SetEnabled(false);
    FolderButton->SetEnabled(false);
}

// Asks only while a lesson is under way; before its start and after its end the window closes at
// once.
void TLessonForm::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = !walk_ || walk_->ended() ||
               Application->Ask("Выйти из урока? Сделанные задания сохранены в файле «" +
                                    results_file_ + "».",
                                LessonCaption, {"Выйти", "Остаться"}) == 0;
}

void TLessonForm::FormClose(TObject*) {
    LetWindowGo();
    walk_.reset();
}

// Gives the main window back: no hand editing, no lock, the depth-first search. Without a main
// window only the watching is stopped.
void TLessonForm::LetWindowGo() {
    watching_ = false;
    if (Form1 == nullptr)
        return;
    EditByHand(false);
    // A running exercise keeps its lock, and then the run mode below is left alone as well.
    if (!ExerciseRunning())
        LockSearch(false);
    UseMethod(DepthFirstSearch());
    if (CurrentMatrix != nullptr && !SearchLocked())
        SetRunMode(History.at_end() ? RunMode::Finished : RunMode::Ready);
}

// The file is read before anything else, so one that cannot be read leaves the current lesson
// untouched. The pupil is asked only when an unfinished lesson would be replaced.
void OpenLessonFile(const std::string& path) {
    const LessonReading reading = read_lesson_file(path);
    if (!reading.lesson) {
        Refuse("Урок не открыт", reading.problem);
        return;
    }
    if (LessonForm != nullptr && LessonForm->Walking() && !LessonForm->Walk()->ended() &&
        Application->Ask("Идёт урок «" + LessonForm->Walk()->lesson().title +
                             "». Открыть другой? Сделанные задания сохранены.",
                         LessonCaption, {"Открыть", "Отмена"}) != 0)
        return;
    if (LessonForm == nullptr) {
        // The lesson window belongs to the main window and goes with it.
        LessonForm = new TLessonForm(Form1);
        PlaceBesideMainWindow(*LessonForm, {LessonWidth, LessonWidth, LessonHeight});
        // The window is placed again when it is first framed. The flag lives in the lambda, so
        // later calls do not move a window the pupil has put elsewhere.
        LessonForm->OnFramed = [placed = false](TObject*) mutable {
            if (!placed)
                PlaceBesideMainWindow(*LessonForm, {LessonWidth, LessonWidth, LessonHeight});
            placed = true;
        };
    }
    LessonForm->Open(*reading.lesson, path);
}

void OpenLessonFromDialog() {
    TOpenDialog dialog(nullptr);
    dialog.Title = "Открыть урок";
    dialog.Filter = std::string("Уроки|*") + LessonExtension + "|Все файлы|*";
    // Skips the first character of the extension, since DefaultExt is given without the dot.
    dialog.DefaultExt = LessonExtension + 1;
    dialog.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist | ofEnableSizing;
    if (dialog.Execute())
        OpenLessonFile(dialog.FileName);
}
