// The step log window: the steps made on the current graph, as the trace prints them, with the
// present one selected.
#include "StepLog.h"

#include "ExerciseWindow.h"
#include "Unit1.h"
#include "Unit1Moves.h"
#include "WindowNotices.h"
#include "window_placement.h"

#include "search_method.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

TStepLogForm* StepLogForm = nullptr;

namespace {

// The columns, in order.
enum Column {
    StepColumn,
    ActionColumn,
    VertexColumn,
    StackColumn,
    CountColumn,
    ColourColumn,
    LineColumn,
    ExplanationColumn
};
// Room round a cell's text, and the swatch before a colour's name with its gap.
constexpr int CellPadding = 14;
constexpr int SwatchRoom = 22;
// The sentences' column, which takes the room the others leave: as the window opens, wide enough
// for a sentence on three or four lines; never narrower than a few words a line.
constexpr int WantedSentenceWidth = 340;
constexpr int LeastSentenceWidth = 180;
// The list's frame and its vertical scroll bar.
constexpr int ListChrome = 24;
// Room for the captions and a few rows.
constexpr int LeastHeight = 120;
// The note: two lines of text with its frame, below the rows, or as many as a longer text takes.
constexpr int NoteHeight = 40;
constexpr int NoteFrame = 10;
constexpr int NoteLineHeight = 15;

// What the note says now; empty when there is nothing to say.
std::string Note;

void NoteWhatBecameOfTheSearch(const GraphReplacement& replacement) {
    Note = replacement.restarted ? replacement.Told() : std::string();
}

// An exercise done leaves its summary readable once its window has gone.
void NoteHowTheExerciseEnded(const ExerciseEnd& end) {
    if (end.completed)
        Note = end.summary;
}

// The note's height at the window's width `width`: a wrapped line fills about four fifths of it.
int NoteHeightAt(const TEdit& note, int width) {
    if (Note.empty())
        return 0;
    const int room = std::max(1, (width - NoteFrame) * 4 / 5);
    const int lines = (note.TextWidth(Note) + room - 1) / room;
    return std::max(NoteHeight, NoteFrame + NoteLineHeight * lines);
}

// The widest of `texts` in the list's font, with the room round a cell's text.
int Widest(const TListView& list, std::initializer_list<std::string_view> texts) {
    int width = 0;
    for (const std::string_view text : texts)
        width = std::max(width, list.TextWidth(std::string(text)));
    return width + CellPadding;
}

// The columns that name what a step of `method` did and its line.
int ActionsWidth(const TListView& list, const SearchMethod& method) {
    return Widest(
        list, {"Действие", method.action_name(StepBranch::NewRoot),
               method.action_name(StepBranch::Advance), method.action_name(StepBranch::Retreat),
               method.action_name(StepBranch::EmptyStack), method.action_name(StepBranch::Final)});
}

int LineWidth(const TListView& list, const SearchMethod& method) {
    return Widest(list, {method.line_name(), "10 11 12 13 14 15 "});
}

// Beside the main window where there is room for every column, else clear of the drawing and of
// the exercise (over the main window's frame, its menu bar or its buttons), and else where it
// covers the least of them; on the screen in any case.
void PlaceBesideMainWindow(TStepLogForm* log) {
    const TRect main = MainWindowFrame();
    const TFrameWidths frame = FrameOrMainWindows(*log);
    PutAt(*log, FindPlace(*log,
                          {log->WantedWidth(),
                           main.Height() - frame.Top - frame.Bottom,
                           log->LeastWidth(),
                           LeastHeight,
                           {main.Right + WindowGap, main.Top}},
                          ClearOf({ExerciseForm}, {})));
    log->FormResize(log);
}

} // namespace

TStepLogForm::TStepLogForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Ход поиска");
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    SetBounds(0, 0, 760, 558);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});
    OnResize = [this](TObject* sender) { FormResize(sender); };
    OnFramed = [this](TObject* sender) { FormFramed(sender); };

    ListView1 = new TListView(this);
    ListView1->SetParent(this);
    ListView1->SetBounds(0, 0, 760, 558);
    ListView1->SetTabOrder(0);
    NoteEdit = new TEdit(this);
    NoteEdit->SetParent(this);
    NoteEdit->SetColor(clBtnHighlight);
    NoteEdit->SetEnabled(false);
    NoteEdit->SetVisible(false);
    // Each column as wide as its caption or its widest content.
    const auto widest = [this](std::initializer_list<std::string_view> texts) {
        return Widest(*ListView1, texts);
    };
    int colour_width = ListView1->TextWidth("Цвет");
    for (const ComponentColour& colour : ComponentColours)
        colour_width =
            std::max(colour_width, SwatchRoom + ListView1->TextWidth(std::string(colour.name)));
    shown_method_ = Search.method;
    ListView1->AddColumn("Шаг", widest({"Шаг", "000000"}));
    ListView1->AddColumn("Действие", ActionsWidth(*ListView1, *shown_method_));
    ListView1->AddColumn("Вершина", widest({"Вершина", "00000"}));
    ListView1->AddColumn(std::string(shown_method_->line_name()),
                         LineWidth(*ListView1, *shown_method_));
    ListView1->AddColumn("Компонент", widest({"Компонент", "00000"}));
    ListView1->AddColumn("Цвет", colour_width + CellPadding);
    // The line of the algorithm the step followed, as the exercise shows the lines.
    ListView1->AddColumn("Строка", widest({"Строка", "0"}));
    ListView1->AddColumn("Пояснение", LeastSentenceWidth);
    ListView1->WrapColumn(ExplanationColumn);
    ListView1->OnData = [this](int row, int column) { return CellText(row, column); };
    ListView1->OnSwatch = [this](int row, int column) { return CellSwatch(row, column); };
    ListView1->OnChoose = [this](TObject* sender) { ListView1Choose(sender); };

    // The teacher's shortcuts act here as in the main window.
    Form1->PopupMenu1->ShortCutsIn(this);

    // The rows follow the search and the graph.
    listening_.Keep(SearchMoved().Listen([this](const SearchMove&) {
        FollowMethod();
        FollowPresentStep();
    }));
    listening_.Keep(GraphGoing().Listen([this] { ForgetRows(); }));
    listening_.Keep(GraphReplaced().Listen([this](const GraphReplacement&) {
        ForgetRows();
        FollowMethod();
        FollowPresentStep();
        ShowNote();
    }));
    listening_.Keep(ExerciseEnded().Listen([this](const ExerciseEnd&) { ShowNote(); }));
    FollowPresentStep();
    ShowNote();
}

TStepLogForm::~TStepLogForm() {
    if (StepLogForm == this)
        StepLogForm = nullptr;
    // The list goes after this window's own part: laid out again as the window takes its children
    // apart, it must not ask this window for its rows.
    ListView1->OnData = nullptr;
    ListView1->OnSwatch = nullptr;
    ListView1->OnChoose = nullptr;
}

int TStepLogForm::LeastWidth() const {
    int width = ListChrome + LeastSentenceWidth;
    for (int column = 0; column < ExplanationColumn; ++column)
        width += ListView1->ColumnWidth(column);
    return width;
}

int TStepLogForm::WantedWidth() const {
    return LeastWidth() - LeastSentenceWidth + WantedSentenceWidth;
}

void TStepLogForm::FormResize(TObject*) {
    const int note = NoteHeightAt(*NoteEdit, Width());
    ListView1->SetBounds(0, 0, Width(), Height() - note);
    NoteEdit->SetBounds(0, Height() - note, Width(), note);
}

void TStepLogForm::ShowNote() {
    NoteEdit->SetText(Note);
    NoteEdit->SetVisible(!Note.empty());
    FormResize(this);
}

void TStepLogForm::FormFramed(TObject*) {
    // Placed before it was shown with the main window's frame standing in for its own: now that its
    // own is known, placed by it, once; later the window stays where the user puts it.
    if (placed_by_own_frame_)
        return;
    placed_by_own_frame_ = true;
    PlaceBesideMainWindow(this);
}

void TStepLogForm::ForgetRows() {
    ListView1->InvalidateRows();
    cached_step_ = 0;
    explanations_.clear();
}

void TStepLogForm::FollowMethod() {
    if (Search.method == shown_method_)
        return;
    // The rows are another method's now, with its words.
    shown_method_ = Search.method;
    ListView1->SetColumn(ActionColumn, "Действие", ActionsWidth(*ListView1, *shown_method_));
    ListView1->SetColumn(StackColumn, std::string(shown_method_->line_name()),
                         LineWidth(*ListView1, *shown_method_));
    ForgetRows();
}

void TStepLogForm::FollowPresentStep() {
    const int rows = static_cast<int>(History.size());
    // Fewer rows than before: the steps beyond are gone, and the rows in sight are others.
    if (rows < ListView1->ItemCount())
        ForgetRows();
    ListView1->SetItemCount(rows);
    ListView1->SetItemIndex(static_cast<int>(History.position()) - 1);
}

const std::string& TStepLogForm::Explanation(std::size_t step) {
    const auto found = explanations_.find(step);
    if (found != explanations_.end())
        return found->second;
    // Rows long out of sight are asked for again only when they come back.
    if (explanations_.size() >= 512)
        explanations_.clear();
    return explanations_[step] = Row(step).explanation(*CurrentMatrix, ShownGraph.names);
}

const std::vector<int>& TStepLogForm::StackAfter(std::size_t step) {
    if (cached_step_ != step) {
        cached_stack_ = History.stack_after(step, *Search.method);
        cached_step_ = step;
    }
    return cached_stack_;
}

StepRow TStepLogForm::Row(std::size_t step) {
    return {static_cast<long long>(step), History.outcome(step), StackAfter(step),
            History.components_after(step), Search.method};
}

TColor TStepLogForm::CellSwatch(int row, int column) {
    const std::size_t step = static_cast<std::size_t>(row) + 1;
    if (column != ColourColumn || step > History.size())
        return clNone;
    // The colour needs no stack: the row's other values are left out.
    StepRow values;
    values.outcome = History.outcome(step);
    const ComponentColour* colour = values.colour();
    return colour != nullptr ? ColorFromRGB(colour->rgb()) : clNone;
}

std::string TStepLogForm::CellText(int row, int column) {
    const std::size_t step = static_cast<std::size_t>(row) + 1;
    if (step > History.size() || CurrentMatrix == nullptr)
        return {};
    if (column == ExplanationColumn)
        return Explanation(step);
    const StepRow values = Row(step);
    std::string text;
    switch (column) {
    case StepColumn:
        return std::to_string(step);
    case ActionColumn:
        return std::string(values.action());
    case VertexColumn:
        values.append_vertex(text, ShownGraph.names);
        return text;
    case StackColumn:
        values.append_stack(text, ShownGraph.names);
        return text;
    case CountColumn:
        return std::to_string(values.components);
    case ColourColumn:
        if (const ComponentColour* colour = values.colour())
            return std::string(colour->name);
        return text;
    case LineColumn:
        return std::to_string(values.line());
    default:
        return {};
    }
}

void TStepLogForm::ListView1Choose(TObject*) {
    GoToStep(static_cast<std::size_t>(ListView1->ItemIndex()) + 1);
    // Where the search was not moved (an exercise runs), the present row comes back.
    FollowPresentStep();
}

void ShowStepLog() {
    if (StepLogForm == nullptr) {
        // The log belongs to the main window and goes with it. Placed before it is shown, so that
        // the window manager frames it where it belongs.
        StepLogForm = new TStepLogForm(Form1);
        // In front of the main window, so that a click into it does not bury the rows.
        StepLogForm->SetPopupParent(Form1);
        PlaceBesideMainWindow(StepLogForm);
    }
    StepLogForm->Show();
}

void KeepStepLogNote(Registrations& listening) {
    listening.Keep(GraphReplaced().Listen(NoteWhatBecameOfTheSearch));
    listening.Keep(ExerciseEnded().Listen(NoteHowTheExerciseEnded));
}
