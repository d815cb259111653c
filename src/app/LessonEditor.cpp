// The teacher's editor of a lesson: tasks made of the graph the main window shows, their questions
// and conditions, the lesson file, and its sheet on paper.
#include "LessonEditor.h"

#include "Refusal.h"
#include "Unit1.h"
#include "Unit1Practice.h"
#include "Unit1Worksheet.h"
#include "laid_out_controls.h"
#include "window_placement.h"

#include "application.h"
#include "open_dialog.h"
#include "print_dialog.h"
#include "save_dialog.h"

#include "condition_entry.h"
#include "lesson_file.h"
#include "lesson_graph.h"
#include "lesson_sheets.h"
#include "lesson_walk.h"
#include "search_method.h"

#include <utility>

// Holds the one editor window and the lesson being made in it. The lesson lives in `lesson_`, and
// the controls show it through ShowTasks and ShowChosen; edits travel back only when TakeFields
// copies the controls into it. A handler that moves to another task, reorders or adds tasks, saves
// or prints therefore calls TakeFields first, directly or through Checked, and stops if a field is
// refused. `chosen_` is the row whose fields are on screen, -1 for none, and `changed_` decides
// whether ChangesMayGo asks before the lesson is dropped.
TLessonEditorForm* LessonEditorForm = nullptr;

namespace {

constexpr const char* EditorCaption = "Новый урок";
constexpr int EditorWidth = 400;
constexpr int EditorHeight = 597;

// Indexed both by the position of a task's type in the LessonTask variant and by the row of
// KindCombo, so the order here, in the variant and in the switch of AddButtonClick must stay the
// same.
constexpr const char* KindTitles[] = {"Наблюдение", "Предсказание", "Тренировка", "Построение"};
// Row 0 stands for practice level 1: AddLevelButtonClick adds one to the row before casting it to
// PracticeLevel.
constexpr const char* LevelTitles[] = {"Лёгкое", "Среднее", "Трудное"};
// In the order of WatchAnswer::Kind, since the combo's row is cast to that enum and back.
constexpr const char* AnswerTitles[] = {"Число", "Вершина", "Строка"};
// The rows of ConditionKindCombo are built from this array, and its item index is looked up here
// again, so a kind placed here is both offered and understood with no other table to change.
constexpr ConditionKind ConditionKinds[] = {
    ConditionKind::Vertices,      ConditionKind::Components, ConditionKind::Edges,
    ConditionKind::Loop,          ConditionKind::Cycle,      ConditionKind::Isolated,
    ConditionKind::Tree,          ConditionKind::Forest,     ConditionKind::VisitsBefore,
    ConditionKind::FirstComponent};

// Methods are told apart by the address of the search object, so the argument must be the object
// BreadthFirstSearch() returns and not a copy of it; any other object counts as depth-first.
LessonMethod MethodOfSearch(const SearchMethod& method) {
    return &method == &BreadthFirstSearch() ? LessonMethod::BreadthFirst : LessonMethod::DepthFirst;
}

const SearchMethod& SearchOf(LessonMethod method) {
    return method == LessonMethod::DepthFirst ? DepthFirstSearch() : BreadthFirstSearch();
}

// Putting the number after the noun spares the Russian endings: 5 vertices and 1 edge give «вершин
// 5, рёбер 1».
std::string GraphWords(const LessonGraph& graph) {
    return "вершин " + std::to_string(graph.vertex_count) + ", рёбер " +
           std::to_string(graph.edges.size());
}

// The question a watch task asks about the line by default, in the method's words.
std::string LineQuestion(LessonMethod method) {
    return method == LessonMethod::DepthFirst ? "Какие вершины в стеке (снизу вверх)?"
                                              : "Какие вершины в очереди (от начала к концу)?";
}

// What the list says of a task.
std::string Description(const LessonTask& task) {
    if (const auto* watch = std::get_if<WatchTask>(&task))
        return "шаг " + std::to_string(watch->step) + ": " + watch->question + " — " +
               watch_answer_text(watch->answer);
    // A prediction task holds nothing but its graph, so the graph's size is all there is to tell
    // it by.
    if (const auto* predict = std::get_if<PredictTask>(&task))
        return GraphWords(predict->graph);
    if (const auto* exercise = std::get_if<ExerciseTask>(&task)) {
        // An exercise's graph is either a seed, from which the practice task is named, or a graph
        // stored whole, which is described by its size.
        const auto* seed = std::get_if<TaskSeed>(&exercise->graph);
        return (seed ? task_title(*seed) : GraphWords(std::get<LessonGraph>(exercise->graph))) +
               ", " + std::string(SearchOf(exercise->method).title());
    }
    // The last kind left: std::get throws if the variant holds something else, so a new kind of
    // task needs its own branch above this one.
    const auto& construction = std::get<ConstructionTask>(task);
    return "условий: " + std::to_string(construction.conditions.size());
}

// Cuts spaces and tabs from both ends, leaving those inside: "  a b " becomes "a b". In a text of
// blanks alone the first search gives npos and everything is erased; the second then gives npos
// too, and npos + 1 wraps to 0, which is a valid place to erase from in an empty string.
void Trim(std::string& text) {
    text.erase(0, text.find_first_not_of(" \t"));
    text.erase(text.find_last_not_of(" \t") + 1);
}

} // namespace

// Builds the controls once, for every kind of task; ShowChosen later shows those the chosen task
// needs. Form1 must exist already, as its popup menu is used here.
TLessonEditorForm::TLessonEditorForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(EditorCaption);
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetBounds(0, 0, EditorWidth, EditorHeight);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});
    OnCloseQuery = [this](TObject* sender, bool& can_close) { FormCloseQuery(sender, can_close); };

    TitleLabel = MakeLabel(this, 8, 12, "Название:");
    TitleEdit = MakeLineEdit(this, 120, 8, 272, 0);
    IntroLabel = MakeLabel(this, 8, 40, "Вступление:");
    IntroEdit = MakeLineEdit(this, 120, 36, 272, 1);
    FolderLabel = MakeLabel(this, 8, 68, "Папка результатов:");
    FolderEdit = MakeLineEdit(this, 120, 64, 272, 2);

    TasksLabel = MakeLabel(this, 8, 94, "Задания:");
    TaskList = new TListView(this);
    TaskList->SetParent(this);
    TaskList->SetBounds(8, 110, 384, 130);
    TaskList->SetTabOrder(3);
    TaskList->AddColumn("№", 28);
    TaskList->AddColumn("Вид", 96);
    TaskList->AddColumn("Задание", 240);
    // The list keeps no text of its own: each cell is worked out from `lesson_` when it is drawn.
    // After a change to the tasks the rows must be invalidated, and the item count must never
    // exceed the number of tasks.
    TaskList->OnData = [this](int row, int column) {
        const LessonTask& task = lesson_.tasks[static_cast<std::size_t>(row)];
        if (column == 0)
            return std::to_string(row + 1);
        return column == 1 ? std::string(KindTitles[task.index()]) : Description(task);
    };
    TaskList->OnSelect = Bind(this, &TLessonEditorForm::TaskListSelect);
    UpButton = MakeButton(this, 8, 246, 90, "Выше", 4);
    UpButton->OnClick = Bind(this, &TLessonEditorForm::UpButtonClick);
    DownButton = MakeButton(this, 104, 246, 90, "Ниже", 5);
    DownButton->OnClick = Bind(this, &TLessonEditorForm::DownButtonClick);
    RemoveButton = MakeButton(this, 200, 246, 90, "Удалить", 6);
    RemoveButton->OnClick = Bind(this, &TLessonEditorForm::RemoveButtonClick);

    KindLabel = MakeLabel(this, 8, 284, "Граф окна как:");
    // The rows match the cases of the switch in AddButtonClick.
    KindCombo = MakeComboBox(this, 120, 280, 176,
                             {KindTitles[0], KindTitles[1], KindTitles[2], KindTitles[3]}, 7);
    AddButton = MakeButton(this, 304, 279, 88, "Добавить", 8);
    AddButton->OnClick = Bind(this, &TLessonEditorForm::AddButtonClick);
    LevelLabel = MakeLabel(this, 8, 312, "Тренировка уровня:");
    LevelCombo =
        MakeComboBox(this, 120, 308, 176, {LevelTitles[0], LevelTitles[1], LevelTitles[2]}, 9);
    AddLevelButton = MakeButton(this, 304, 307, 88, "Добавить", 10);
    AddLevelButton->OnClick = Bind(this, &TLessonEditorForm::AddLevelButtonClick);

    ChosenLabel = MakeLabel(this, 8, 342, "");
    MethodLabel = MakeLabel(this, 8, 364, "Поиск:");
    // Depth-first comes first because the row is cast straight to LessonMethod by ChosenMethod,
    // and ShowChosen casts the other way.
    MethodCombo = MakeComboBox(
        this, 72, 360, 200,
        {std::string(DepthFirstSearch().name()), std::string(BreadthFirstSearch().name())}, 11);
    StepLabel = MakeLabel(this, 280, 364, "Шаг:");
    // The range is empty until a watch task is chosen; ShowChosen sets the maximum from that
    // task's graph.
    StepEdit = MakeSpinEdit(this, 312, 360, 80, 0, 0, 0, 12);
    StepsLabel = MakeLabel(this, 312, 386, "");
    QuestionLabel = MakeLabel(this, 8, 408, "Вопрос:");
    QuestionEdit = MakeLineEdit(this, 72, 404, 320, 13);
    AnswerLabel = MakeLabel(this, 8, 436, "Ответ:");
    AnswerKindCombo =
        MakeComboBox(this, 72, 432, 96, {AnswerTitles[0], AnswerTitles[1], AnswerTitles[2]}, 14);
    AnswerEdit = MakeLineEdit(this, 172, 432, 124, 15);
    FromSearchButton = MakeButton(this, 300, 431, 92, "По поиску", 16);
    FromSearchButton->OnClick = Bind(this, &TLessonEditorForm::FromSearchButtonClick);

    // Lies over the same part of the window as the question and answer fields of a watch task.
    // ShowChosen makes one group visible at a time, so the overlap is never seen.
    ConditionList = new TListView(this);
    ConditionList->SetParent(this);
    ConditionList->SetBounds(8, 388, 384, 96);
    ConditionList->SetTabOrder(17);
    ConditionList->AddColumn("№", 28);
    ConditionList->AddColumn("Условие", 340);
    ConditionList->OnData = [this](int row, int column) {
        // Rows come from the chosen task, and std::get throws unless that is a construction task.
        // ShowChosen keeps the list hidden in every other case.
        const auto& task =
            std::get<ConstructionTask>(lesson_.tasks[static_cast<std::size_t>(chosen_)]);
        return column == 0 ? std::to_string(row + 1)
                           : condition_statement(task.conditions[static_cast<std::size_t>(row)]);
    };
    std::vector<std::string> kinds;
    for (const ConditionKind kind : ConditionKinds)
        kinds.emplace_back(condition_kind_title(kind));
    ConditionKindCombo = MakeComboBox(this, 8, 490, 150, std::move(kinds), 18);
    ConditionKindCombo->OnChange = Bind(this, &TLessonEditorForm::ConditionKindComboChange);
    ConditionValueEdit = MakeLineEdit(this, 162, 490, 60, 19);
    AddConditionButton = MakeButton(this, 226, 489, 80, "Добавить", 20);
    AddConditionButton->OnClick = Bind(this, &TLessonEditorForm::AddConditionButtonClick);
    RemoveConditionButton = MakeButton(this, 310, 489, 82, "Убрать", 21);
    RemoveConditionButton->OnClick = Bind(this, &TLessonEditorForm::RemoveConditionButtonClick);

    // The line where Say writes: hints, refusals and results all appear here, each replacing the
    // one before.
    StatusEdit = MakeDisplay(this, 8, 522, 384, 36, 22);
    OpenButton = MakeButton(this, 8, 564, 90, "Открыть...", 23);
    OpenButton->OnClick = Bind(this, &TLessonEditorForm::OpenButtonClick);
    SaveButton = MakeButton(this, 104, 564, 90, "Сохранить...", 24);
    SaveButton->OnClick = Bind(this, &TLessonEditorForm::SaveButtonClick);
    PrintButton = MakeButton(this, 200, 564, 90, "Печать...", 25);
    PrintButton->OnClick = Bind(this, &TLessonEditorForm::PrintButtonClick);
    PdfButton = MakeButton(this, 296, 564, 96, "В PDF...", 26);
    PdfButton->OnClick = Bind(this, &TLessonEditorForm::PdfButtonClick);

    // Each label names the control it labels for a screen reader.
    TitleLabel->SetFocusControl(TitleEdit);
    IntroLabel->SetFocusControl(IntroEdit);
    FolderLabel->SetFocusControl(FolderEdit);
    TasksLabel->SetFocusControl(TaskList);
    KindLabel->SetFocusControl(KindCombo);
    LevelLabel->SetFocusControl(LevelCombo);
    MethodLabel->SetFocusControl(MethodCombo);
    StepLabel->SetFocusControl(StepEdit);
    QuestionLabel->SetFocusControl(QuestionEdit);
    AnswerLabel->SetFocusControl(AnswerEdit);

    // The teacher moves through the steps from here too, to choose a watch task's moment.
    Form1->PopupMenu1->ShortCutsIn(this);
    // Last, because it writes to the fields, the lists and the status line made above.
    NewLesson();
}

// Clearing the global pointer lets NewLessonInEditor make a new window instead of using one that
// is gone.
TLessonEditorForm::~TLessonEditorForm() {
    if (LessonEditorForm == this)
        LessonEditorForm = nullptr;
}

// Empties the lesson, its path and the fields together. A field left filled would be copied into
// the new lesson by the next TakeFields and mark it as changed. The hint is said last, after the
// controls have been refreshed.
void TLessonEditorForm::NewLesson() {
    lesson_ = Lesson{};
    path_.clear();
    changed_ = false;
    TitleEdit->SetText("");
    IntroEdit->SetText("");
    FolderEdit->SetText("");
    ShowTasks(-1);
    Say("Добавьте задания: граф главного окна — кнопкой «Добавить» (наблюдение — на шаге, который "
        "показывает окно), тренировку уровня — второй кнопкой «Добавить».");
}

// A negative index, with no row selected, counts as the first row, depth-first.
LessonMethod TLessonEditorForm::ChosenMethod() const {
    return static_cast<LessonMethod>(std::max(0, MethodCombo->ItemIndex()));
}

void TLessonEditorForm::Say(const std::string& text) {
    StatusEdit->SetText(text);
}

// Shows the task list anew with `chosen` selected; an index outside the list means no task. With 3
// tasks, 2 selects the last one and 3 or -1 selects none. The fields are overwritten from the
// lesson, so edits worth keeping must go through TakeFields before this call.
void TLessonEditorForm::ShowTasks(int chosen) {
    // Set before the list's own selection, so that if the list reports the selection,
    // TaskListSelect finds the row equal to `chosen_` and returns without reading fields that
    // still belong to another task.
    chosen_ = chosen >= 0 && chosen < static_cast<int>(lesson_.tasks.size()) ? chosen : -1;
    TaskList->SetItemCount(static_cast<int>(lesson_.tasks.size()));
    TaskList->InvalidateRows();
    TaskList->SetItemIndex(chosen_);
    ShowChosen();
}

// Fills and shows the controls of the chosen task and hides the rest. For a construction task it
// also replaces the status line, through ConditionKindComboChange, so callers say their own
// message after it.
void TLessonEditorForm::ShowChosen() {
    // Points into the vector of tasks, so it holds only while no task is added or removed.
    const LessonTask* task =
        chosen_ >= 0 ? &lesson_.tasks[static_cast<std::size_t>(chosen_)] : nullptr;
    const auto* watch = task ? std::get_if<WatchTask>(task) : nullptr;
    const auto* exercise = task ? std::get_if<ExerciseTask>(task) : nullptr;
    const auto* construction = task ? std::get_if<ConstructionTask>(task) : nullptr;
    for (TButton* button : {UpButton, DownButton, RemoveButton})
        button->SetEnabled(task != nullptr);
    ChosenLabel->SetCaption(task ? "Задание " + std::to_string(chosen_ + 1) + ": " +
                                       KindTitles[task->index()]
                                 : std::string("Задание не выбрано"));
    // A construction task's search is that of the conditions added next.
    const bool method = task != nullptr && std::get_if<PredictTask>(task) == nullptr;
    MethodLabel->SetVisible(method);
    MethodCombo->SetVisible(method);
    // A construction task keeps no method of its own, so the combo stays as it was last set.
    if (watch != nullptr || exercise != nullptr)
        MethodCombo->SetItemIndex(static_cast<int>(watch ? watch->method : exercise->method));
    for (TControl* control : std::initializer_list<TControl*>{
             StepLabel, StepEdit, StepsLabel, QuestionLabel, QuestionEdit, AnswerLabel,
             AnswerKindCombo, AnswerEdit, FromSearchButton})
        control->SetVisible(watch != nullptr);
    for (TControl* control :
         std::initializer_list<TControl*>{ConditionList, ConditionKindCombo, ConditionValueEdit,
                                          AddConditionButton, RemoveConditionButton})
        control->SetVisible(construction != nullptr);
    if (watch) {
        // The count depends on the graph alone, so the maximum stays right when the teacher
        // switches the method.
        const long long steps = search_step_count(watch->graph);
        // The maximum goes in before the value, so the step is set against this task's range and
        // not that of the task shown earlier.
        StepEdit->SetMaxValue(static_cast<int>(steps));
        StepEdit->SetValue(static_cast<int>(watch->step));
        StepsLabel->SetCaption("из " + std::to_string(steps));
        QuestionEdit->SetText(watch->question);
        AnswerKindCombo->SetItemIndex(static_cast<int>(watch->answer.kind));
        AnswerEdit->SetText(watch_answer_text(watch->answer));
    }
    if (construction) {
        ConditionList->SetItemCount(static_cast<int>(construction->conditions.size()));
        ConditionList->InvalidateRows();
        ConditionList->SetItemIndex(-1);
        // Puts a starting value for the selected kind beside it, replacing whatever was typed
        // there.
        ConditionKindComboChange(ConditionKindCombo);
    }
}

// Copies the fields into the lesson and returns false, with the reason in the status line, if the
// chosen watch task has no question or an answer that can't be read. The lesson's own texts are
// taken either way; an empty title is left for Checked to refuse.
bool TLessonEditorForm::TakeFields() {
    // A whole copy to compare with afterwards: opening a task and leaving it untouched then
    // doesn't count as a change.
    const Lesson before = lesson_;
    lesson_.title = TitleEdit->Text();
    Trim(lesson_.title);
    lesson_.introduction = IntroEdit->Text();
    Trim(lesson_.introduction);
    lesson_.results_folder = FolderEdit->Text();
    Trim(lesson_.results_folder);
    bool taken = true;
    if (chosen_ >= 0) {
        LessonTask& task = lesson_.tasks[static_cast<std::size_t>(chosen_)];
        const LessonMethod method = ChosenMethod();
        const std::string number = "Задание " + std::to_string(chosen_ + 1) + ": ";
        if (auto* exercise = std::get_if<ExerciseTask>(&task))
            exercise->method = method;
        if (auto* watch = std::get_if<WatchTask>(&task)) {
            // Method and step are stored even when the question or answer is refused below.
            watch->method = method;
            watch->step = StepEdit->Value();
            std::string question = QuestionEdit->Text();
            Trim(question);
            // The graph's vertex count goes along because the answer is read against this task's
            // own graph, not the one in the main window.
            const WatchAnswerReading answer = read_watch_answer(
                AnswerEdit->Text(), static_cast<WatchAnswer::Kind>(AnswerKindCombo->ItemIndex()),
                watch->graph.vertex_count);
            if (question.empty()) {
                Say(number + "напишите вопрос.");
                taken = false;
            } else if (!answer.answer) {
                Say(number + answer.problem);
                taken = false;
            } else {
                // Question and answer are replaced only together; a refusal of either leaves the
                // stored pair as it was.
                watch->question = question;
                watch->answer = *answer.answer;
            }
        }
    }
    // Once set, the mark stays until the lesson is saved, another is opened or a new one begins.
    changed_ = changed_ || !(lesson_ == before);
    TaskList->InvalidateRows();
    return taken;
}

// Appends the task and selects it. The fields of the task chosen so far are taken first, since
// ShowTasks overwrites them; if one is refused, nothing is added.
void TLessonEditorForm::AddTask(LessonTask task) {
    if (!TakeFields())
        return;
    lesson_.tasks.push_back(std::move(task));
    changed_ = true;
    ShowTasks(static_cast<int>(lesson_.tasks.size()) - 1);
    Say("Добавлено задание " + std::to_string(lesson_.tasks.size()) + ": " +
        Description(lesson_.tasks.back()) + ".");
}

void TLessonEditorForm::AddButtonClick(TObject*) {
    if (CurrentMatrix == nullptr) {
        Say("В главном окне нет графа: создайте, загрузите или нарисуйте его.");
        return;
    }
    // The task gets its own copy of the graph, so drawing on in the main window doesn't alter the
    // lesson.
    const LessonGraph graph = graph_of(*CurrentMatrix);
    const LessonMethod method = MethodOfSearch(*Search.method);
    switch (KindCombo->ItemIndex()) {
    case 0: {
        WatchTask watch;
        watch.graph = graph;
        watch.method = method;
        // The moment the window shows.
        watch.step = static_cast<long long>(History.position());
        watch.question = LineQuestion(method);
        // The question about the line and its answer are made from the same graph, method and
        // step, so the new task agrees with the search from the start.
        watch.answer = *search_answer(graph, method, watch.step, WatchAnswer::Kind::Line);
        AddTask(std::move(watch));
        break;
    }
    case 1:
        AddTask(LessonTask(std::in_place_type<PredictTask>, graph));
        break;
    case 2:
        AddTask(LessonTask(std::in_place_type<ExerciseTask>, graph, method));
        break;
    default: {
        // Conditions the graph shown meets, for the teacher to change.
        ConstructionTask construction;
        // The values come from the graph shown: a graph with 6 vertices in 2 components starts the
        // task with conditions for 6 and for 2.
        for (const ConditionKind kind : {ConditionKind::Vertices, ConditionKind::Components})
            construction.conditions.push_back(condition_met_by(kind, method, *CurrentMatrix));
        AddTask(std::move(construction));
        break;
    }
    }
}

// Adds an exercise that stores a level and a variant instead of a graph. It starts as depth-first;
// the teacher can change the method in the fields of the task once it is selected.
void TLessonEditorForm::AddLevelButtonClick(TObject*) {
    const TaskSeed seed{static_cast<PracticeLevel>(std::max(0, LevelCombo->ItemIndex()) + 1),
                        NewTaskVariant()};
    AddTask(LessonTask(std::in_place_type<ExerciseTask>, seed, LessonMethod::DepthFirst));
}

void TLessonEditorForm::TaskListSelect(TObject*) {
    const int row = TaskList->ItemIndex();
    // Also ends the call that putting the old selection back may cause.
    if (row == chosen_)
        return;
    // Must come before `chosen_` changes: TakeFields writes to the task at `chosen_`, and the
    // fields still show the old one.
    if (!TakeFields()) {
        // The task whose field is wrong stays chosen.
        TaskList->SetItemIndex(chosen_);
        return;
    }
    chosen_ = row;
    ShowChosen();
}

void TLessonEditorForm::UpButtonClick(TObject*) {
    // The position is tested first, so fields are read only when there is a row above to move to.
    // The selection then follows the task: from row 2 it goes to row 1.
    if (chosen_ <= 0 || !TakeFields())
        return;
    std::swap(lesson_.tasks[static_cast<std::size_t>(chosen_)],
              lesson_.tasks[static_cast<std::size_t>(chosen_ - 1)]);
    changed_ = true;
    ShowTasks(chosen_ - 1);
}

void TLessonEditorForm::DownButtonClick(TObject*) {
    // With 3 tasks the last row is 2, and 2 + 1 >= 3 stops the move.
    if (chosen_ < 0 || chosen_ + 1 >= static_cast<int>(lesson_.tasks.size()) || !TakeFields())
        return;
    std::swap(lesson_.tasks[static_cast<std::size_t>(chosen_)],
              lesson_.tasks[static_cast<std::size_t>(chosen_ + 1)]);
    changed_ = true;
    ShowTasks(chosen_ + 1);
}

// Fields aren't taken here, so a task with a wrong answer can still be removed.
void TLessonEditorForm::RemoveButtonClick(TObject*) {
    if (chosen_ < 0)
        return;
    lesson_.tasks.erase(lesson_.tasks.begin() + chosen_);
    changed_ = true;
    // The task that moves into the gap is selected, or the new last one. Of 3 tasks, removing row
    // 0 selects row 0, removing row 2 gives min(2, 1) = 1, and removing an only task gives min(0,
    // -1) = -1, no selection. The size is cast to int first because 0 - 1 would wrap in an
    // unsigned type.
    const int next = std::min(chosen_, static_cast<int>(lesson_.tasks.size()) - 1);
    chosen_ = -1;
    ShowTasks(next);
}

// Works out the answer from the method, step and kind now in the fields, even if they aren't yet
// in the lesson. The result only goes to the answer field; TakeFields stores it later.
void TLessonEditorForm::FromSearchButtonClick(TObject*) {
    if (chosen_ < 0)
        return;
    const auto* watch = std::get_if<WatchTask>(&lesson_.tasks[static_cast<std::size_t>(chosen_)]);
    if (watch == nullptr)
        return;
    const auto kind = static_cast<WatchAnswer::Kind>(AnswerKindCombo->ItemIndex());
    const LessonMethod method = ChosenMethod();
    const long long step = StepEdit->Value();
    const std::optional<WatchAnswer> answer = search_answer(watch->graph, method, step, kind);
    if (!answer) {
        Say("После шага " + std::to_string(step) + " строка «" +
            std::string(SearchOf(method).line_name()) +
            "» пуста: вершины, от которой идёт поиск, "
            "нет.");
        return;
    }
    AnswerEdit->SetText(watch_answer_text(*answer));
    Say("Ответ по поиску после шага " + std::to_string(step) + ": " + watch_answer_text(*answer) +
        ".");
}

void TLessonEditorForm::ConditionKindComboChange(TObject*) {
    const ConditionKind kind = ConditionKinds[std::max(0, ConditionKindCombo->ItemIndex())];
    // What the graph shown has, to start from.
    ConditionValueEdit->SetText(
        CurrentMatrix != nullptr
            ? condition_value_text(condition_met_by(kind, ChosenMethod(), *CurrentMatrix))
            : std::string());
    Say(std::string("Условие «") + condition_kind_title(kind) + "»: " + condition_value_hint(kind) +
        ".");
}

void TLessonEditorForm::AddConditionButtonClick(TObject*) {
    if (chosen_ < 0)
        return;
    auto* construction =
        std::get_if<ConstructionTask>(&lesson_.tasks[static_cast<std::size_t>(chosen_)]);
    if (construction == nullptr)
        return;
    const ConditionKind kind = ConditionKinds[std::max(0, ConditionKindCombo->ItemIndex())];
    // Conditions are bound to the method selected at this moment; changing the combo later affects
    // only those added afterwards.
    const ConditionReading reading =
        read_condition_value(kind, ChosenMethod(), ConditionValueEdit->Text());
    if (!reading.condition) {
        Say(reading.problem);
        return;
    }
    construction->conditions.push_back(*reading.condition);
    changed_ = true;
    TaskList->InvalidateRows();
    ShowChosen();
    // Said after ShowChosen, which puts the hint for the condition kind in the status line.
    Say("Добавлено условие: " + condition_statement(*reading.condition));
}

void TLessonEditorForm::RemoveConditionButtonClick(TObject*) {
    if (chosen_ < 0)
        return;
    auto* construction =
        std::get_if<ConstructionTask>(&lesson_.tasks[static_cast<std::size_t>(chosen_)]);
    const int row = ConditionList->ItemIndex();
    // The row is -1 when no condition is selected, which is how ShowChosen leaves the list after
    // each change.
    if (construction == nullptr || row < 0 ||
        row >= static_cast<int>(construction->conditions.size()))
        return;
    construction->conditions.erase(construction->conditions.begin() + row);
    changed_ = true;
    TaskList->InvalidateRows();
    ShowChosen();
}

// The gate before saving, printing and PDF: it brings the lesson up to date with the fields, then
// refuses with a reason in the status line.
bool TLessonEditorForm::Checked() {
    if (!TakeFields())
        return false;
    if (lesson_.title.empty()) {
        Say("Напишите название урока.");
        TitleEdit->SetFocus();
        return false;
    }
    // The lesson is saved only as a lesson file that the program reads back.
    const LessonReading reading = read_lesson_text(lesson_text(lesson_), lesson_.title);
    if (!reading.lesson) {
        Say(reading.problem);
        return false;
    }
    return true;
}

void TLessonEditorForm::SaveButtonClick(TObject*) {
    if (!Checked())
        return;
    TSaveDialog dialog(nullptr);
    dialog.Title = "Сохранить урок";
    dialog.Filter = std::string("Уроки|*") + LessonExtension;
    // Skips the first character of the extension, which the filter's pattern above keeps.
    dialog.DefaultExt = LessonExtension + 1;
    dialog.FileName = path_;
    dialog.Options = ofOverwritePrompt;
    if (!dialog.Execute())
        return;
    const std::string problem = write_lesson_file(dialog.FileName, lesson_);
    if (!problem.empty()) {
        Refuse("Урок не сохранён", problem);
        return;
    }
    // Path and mark change only after the file is written. A cancelled dialog or a failed write
    // leaves `changed_` set, which is what ChangesMayGo looks at.
    path_ = dialog.FileName;
    changed_ = false;
    Say("Урок сохранён в файле «" + path_ + "».");
}

void TLessonEditorForm::OpenButtonClick(TObject*) {
    if (!ChangesMayGo())
        return;
    TOpenDialog dialog(nullptr);
    dialog.Title = "Открыть урок";
    dialog.Filter = std::string("Уроки|*") + LessonExtension + "|Все файлы|*";
    dialog.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist | ofEnableSizing;
    if (!dialog.Execute())
        return;
    // The lesson in the editor is replaced only after the file has been read whole; a refused file
    // leaves it untouched.
    const LessonReading reading = read_lesson_file(dialog.FileName);
    if (!reading.lesson) {
        Refuse("Урок не открыт", reading.problem);
        return;
    }
    lesson_ = *reading.lesson;
    path_ = dialog.FileName;
    changed_ = false;
    // The fields have to follow the lesson at once, or the next TakeFields would write the
    // previous lesson's title, introduction and folder into this one.
    TitleEdit->SetText(lesson_.title);
    IntroEdit->SetText(lesson_.introduction);
    FolderEdit->SetText(lesson_.results_folder);
    chosen_ = -1;
    ShowTasks(lesson_.tasks.empty() ? -1 : 0);
    Say("Открыт урок «" + lesson_.title + "»: заданий " + std::to_string(lesson_.tasks.size()) +
        ".");
}

// Gives true for answers, false for none, and no value when the teacher cancels or closes the
// question.
std::optional<bool> TLessonEditorForm::AskAnswers(const char* title) {
    const int answer = Application->Ask("Задания урока «" + lesson_.title + "» — с ответами?",
                                        title, {"С ответами", "Без ответов", "Отмена"});
    if (answer < 0 || answer > 1)
        return std::nullopt;
    return answer == 0;
}

void TLessonEditorForm::PrintButtonClick(TObject*) {
    if (!Checked())
        return;
    // The condition tests whether there is a choice, not what it is: «Без ответов» holds false and
    // still prints.
    if (const std::optional<bool> answers = AskAnswers("Печать урока"))
        PrintDocument(lesson_document(lesson_, *answers), "Печать урока", "Урок не напечатан");
}

void TLessonEditorForm::PdfButtonClick(TObject*) {
    if (!Checked())
        return;
    if (const std::optional<bool> answers = AskAnswers("Урок в PDF"))
        SaveDocumentPdfAsked(lesson_document(lesson_, *answers), "Урок в PDF", {},
                             "Урок не сохранён");
}

// Tells whether the lesson in the editor may be replaced, asking only if it has changed. The
// fields are taken first so that an edit not yet stored counts as a change.
bool TLessonEditorForm::ChangesMayGo() {
    TakeFields();
    if (!changed_)
        return true;
    switch (Application->Ask("Урок изменён. Сохранить изменения?", EditorCaption,
                             {"Сохранить", "Не сохранять", "Отмена"})) {
    case 0:
        SaveButtonClick(SaveButton);
        // Saving clears the mark only on success, so a refused check, a cancelled dialog or a
        // failed write all answer false and the lesson stays.
        return !changed_;
    case 1:
        // The mark is left set: if the teacher then cancels the choice of a file to open, the
        // lesson is still there and still counts as unsaved.
        return true;
    default:
        return false;
    }
}

void TLessonEditorForm::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = ChangesMayGo();
    // Emptied on closing, so the next opening finds nothing changed and doesn't ask about the same
    // lesson again.
    if (CanClose)
        NewLesson();
}

// Opens the editor with an empty lesson, making the window on first use. If the teacher decides to
// keep a changed lesson, the window comes up with that lesson still in it.
void NewLessonInEditor() {
    if (LessonEditorForm == nullptr) {
        // The editor belongs to the main window and goes with it.
        LessonEditorForm = new TLessonEditorForm(Form1);
        PlaceBesideMainWindow(*LessonEditorForm, {EditorWidth, EditorWidth, EditorHeight});
        // The window is placed a second time at its first OnFramed and no more after that. The
        // flag lives in the lambda itself, which is why the lambda is mutable; without it, each
        // later call would move the window back from where the teacher put it.
        LessonEditorForm->OnFramed = [placed = false](TObject*) mutable {
            if (!placed)
                PlaceBesideMainWindow(*LessonEditorForm, {EditorWidth, EditorWidth, EditorHeight});
            placed = true;
        };
    } else if (!LessonEditorForm->ChangesMayGo()) {
        LessonEditorForm->Show();
        return;
    } else {
        LessonEditorForm->NewLesson();
    }
    LessonEditorForm->Show();
}
