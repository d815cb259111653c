// The teacher's commands beside the laid-out controls: the context menu of the drawing area with
// its shortcuts, going back and forward through the steps, the step log, editing the graph by hand
// and saving it.
#include "Unit1.h"

#include "CompareWindow.h"
#include "ExerciseWindow.h"
#include "StepLog.h"
#include "Unit1Clicks.h"
#include "Unit1Edit.h"
#include "Unit1File.h"
#include "Unit1Moves.h"
#include "Unit1Presenter.h"
#include "Unit1Random.h"
#include "Unit1View.h"

#include "search_method.h"
#include "vertex_number.h"

#include <string>
#include <utility>
#include <vector>

namespace {

TMenuItem* MakeItem(TForm1* form, const char* caption, TShortCut shortcut,
                    void (TForm1::*handler)(TObject*)) {
    auto* item = new TMenuItem(form);
    item->SetCaption(caption);
    item->SetShortCut(shortcut);
    item->OnClick = [form, handler](TObject* sender) { (form->*handler)(sender); };
    form->PopupMenu1->Add(item);
    return item;
}

} // namespace

void TForm1::CreateCommands() {
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->OnPopup = [this](TObject* sender) { PopupMenu1Popup(sender); };
    StepBackItem =
        MakeItem(this, "Шаг назад", ShortCut(VK_LEFT, ssCtrl), &TForm1::StepBackItemClick);
    StepForwardItem =
        MakeItem(this, "Шаг вперёд", ShortCut(VK_RIGHT, ssCtrl), &TForm1::StepForwardItemClick);
    ToStartItem = MakeItem(this, "В начало", ShortCut(VK_HOME, ssCtrl), &TForm1::ToStartItemClick);
    ToEndItem = MakeItem(this, "В конец", ShortCut(VK_END, ssCtrl), &TForm1::ToEndItemClick);
    StepLogItem = MakeItem(this, "Ход поиска...", ShortCut('L', ssCtrl), &TForm1::StepLogItemClick);
    MethodHeadingItem = new TMenuItem(this);
    MethodHeadingItem->SetCaption("Метод поиска");
    MethodHeadingItem->SetEnabled(false);
    PopupMenu1->Add(MethodHeadingItem);
    for (const SearchMethod* method : search_methods()) {
        TMenuItem* item =
            MakeItem(this, std::string(method->name()).c_str(), 0, &TForm1::MethodItemClick);
        item->SetChecked(method == Search.method);
        MethodItems.push_back(item);
    }
    CompareItem = MakeItem(this, "Сравнить методы", 0, &TForm1::CompareItemClick);
    ExerciseItem = MakeItem(this, "Тренировка", ShortCut('T', ssCtrl), &TForm1::ExerciseItemClick);
    EditModeItem =
        MakeItem(this, "Правка графа", ShortCut('E', ssCtrl), &TForm1::EditModeItemClick);
    EditModeItem->SetChecked(false);
    AddVertexItem = MakeItem(this, "Добавить вершину", 0, &TForm1::AddVertexItemClick);
    RemoveVertexItem = MakeItem(this, "Удалить вершину...", 0, &TForm1::RemoveVertexItemClick);
    AddEdgeItem = MakeItem(this, "Добавить ребро...", 0, &TForm1::AddEdgeItemClick);
    RemoveEdgeItem = MakeItem(this, "Удалить ребро...", 0, &TForm1::RemoveEdgeItemClick);
    EmptyGraphItem = MakeItem(this, "Пустой граф", 0, &TForm1::EmptyGraphItemClick);
    PasteGraphItem = MakeItem(this, "Вставить граф", ShortCut('V', ssCtrl | ssShift),
                              &TForm1::PasteGraphItemClick);
    UndoItem = MakeItem(this, "Отменить", ShortCut('Z', ssCtrl), &TForm1::UndoItemClick);
    RedoItem = MakeItem(this, "Повторить", ShortCut('Z', ssCtrl | ssShift), &TForm1::RedoItemClick);
    RedoItem->AddSecondaryShortCut(ShortCut('Y', ssCtrl));
    SaveGraphItem =
        MakeItem(this, "Сохранить граф...", ShortCut('S', ssCtrl), &TForm1::SaveGraphItemClick);
    SavePictureItem = MakeItem(this, "Сохранить рисунок...", ShortCut('S', ssCtrl | ssShift),
                               &TForm1::SavePictureItemClick);
    UpdateCommands(-1);

    // The drawing area opens the menu on a right click; the buttons on the menu key and Shift+F10.
    PopupMenu1->AttachTo(Panel1);
    for (TButton* button : {Button2, Button1, Button7, Button6, Button8})
        PopupMenu1->AttachKeysTo(button);
    PopupMenu1->ShortCutsIn(this);

    VertexNumbersDialog = new TNumbersDialog(this);

    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->Title = "Сохранить граф";
    SaveDialog1->Filter = GraphSaveFilter();
    SaveDialog1->DefaultExt = "txt";
    SaveDialog1->Options = ofOverwritePrompt;

    SavePictureDialog = new TSaveDialog(this);
    SavePictureDialog->Title = "Сохранить рисунок";
    SavePictureDialog->Filter = "Рисунок PNG|*.png|Рисунок SVG|*.svg";
    SavePictureDialog->DefaultExt = "png";
    SavePictureDialog->Options = ofOverwritePrompt;

    CreateMenus();
}

void TForm1::PopupMenu1Popup(TObject*) {
    const TPoint at = Panel1->ScreenToClient(PopupMenu1->PopupPoint());
    UpdateCommands(EditingByHand() ? SquareAt(at.X, at.Y) : -1);
}

void TForm1::UpdateCommands(int square) {
    // Before the first graph nothing can act; the moves act where there is a step to move to.
    // During an exercise the pupil's actions are the only way through the steps.
    const bool graph = CurrentMatrix != nullptr;
    const bool moves = graph && !SearchLocked();
    StepBackItem->SetEnabled(moves && History.position() > 0);
    ToStartItem->SetEnabled(moves && History.position() > 0);
    StepForwardItem->SetEnabled(moves && Button6->Enabled());
    ToEndItem->SetEnabled(moves && !History.at_end());
    StepLogItem->SetEnabled(graph);
    SaveGraphItem->SetEnabled(graph);
    SavePictureItem->SetEnabled(graph);
    // A lesson's task that holds the search (a watch task's question) starts no exercise.
    ExerciseItem->SetEnabled(graph && (!SearchLocked() || ExerciseRunning()));
    // The method changes whenever no exercise or lesson's task holds the search, also before the
    // first graph.
    for (TMenuItem* item : MethodItems)
        item->SetEnabled(!SearchLocked());
    CompareItem->SetEnabled(graph);

    // While the graph is edited by hand, the menu over a square offers to remove its vertex, and
    // elsewhere to add one or to remove one by its number.
    const bool editable = GraphCanBeEdited();
    const bool editing = EditingByHand();
    const int n = graph ? CurrentMatrix->get_vertex_count() : 0;
    menu_square_ = square;
    EditModeItem->SetEnabled(editable);
    AddVertexItem->SetVisible(editing && menu_square_ < 0);
    AddVertexItem->SetEnabled(editing);
    RemoveVertexItem->SetVisible(editing);
    RemoveVertexItem->SetEnabled(editing && n > 0);
    RemoveVertexItem->SetCaption(menu_square_ >= 0
                                     ? "Удалить вершину " + ShownGraph.names.name(menu_square_)
                                     : std::string("Удалить вершину..."));
    AddEdgeItem->SetEnabled(editable && n > 0);
    RemoveEdgeItem->SetEnabled(editable && n > 0);
    UndoItem->SetEnabled(editable && CanUndoEdit());
    RedoItem->SetEnabled(editable && CanRedoEdit());
}

void TForm1::StepBackItemClick(TObject*) {
    if (History.position() > 0)
        GoToStep(History.position() - 1);
}

void TForm1::StepForwardItemClick(TObject*) {
    Button6->Click();
}

void TForm1::ToStartItemClick(TObject*) {
    GoToStep(0);
}

void TForm1::ToEndItemClick(TObject*) {
    GoToEnd();
}

void TForm1::StepLogItemClick(TObject*) {
    ShowStepLog();
}

void TForm1::ExerciseItemClick(TObject*) {
    if (SearchLocked() && !ExerciseRunning())
        return;
    DropSquareChoice();
    StartExercise();
}

void TForm1::CompareItemClick(TObject*) {
    ShowComparison();
}

void TForm1::EditModeItemClick(TObject*) {
    EditModeItem->SetChecked(!EditModeItem->Checked());
    // The drawing says that clicks on it edit the graph, in its corner clear of the squares.
    Panel1->SetCornerNote(EditModeItem->Checked() ? EditModeItem->Caption() : std::string());
    // While editing, the drawing keeps what it needs to take a line away at once.
    FollowEdgeEdits(EditModeItem->Checked());
    if (!EditModeItem->Checked())
        DropSquareChoice();
}

bool TForm1::AskVertices(const char* title, std::vector<std::string> labels,
                         std::vector<int>& chosen) {
    VertexNumbersDialog->Title = title;
    VertexNumbersDialog->Labels = std::move(labels);
    VertexNumbersDialog->Read = [this](std::size_t field, const std::string& text) {
        const VertexNumberReading reading =
            read_vertex_name_or_number(text, ShownGraph.names, CurrentMatrix->get_vertex_count(),
                                       VertexNumbersDialog->Labels[field]);
        return TNumberReading{reading.vertex + 1, reading.problem};
    };
    // A square chosen on the drawing is the first end the dialog offers, named as it is shown.
    VertexNumbersDialog->Show = [](int number) { return ShownGraph.names.name(number - 1); };
    VertexNumbersDialog->Values.clear();
    if (ChosenSquare() >= 0)
        VertexNumbersDialog->Values.push_back(ChosenSquare() + 1);
    if (!VertexNumbersDialog->Execute() ||
        VertexNumbersDialog->Values.size() != VertexNumbersDialog->Labels.size())
        return false;
    chosen.clear();
    for (const int number : VertexNumbersDialog->Values)
        chosen.push_back(number - 1);
    return true;
}

void TForm1::AddVertexItemClick(TObject*) {
    DropSquareChoice();
    AddVertexByHand();
}

void TForm1::RemoveVertexItemClick(TObject*) {
    int k = menu_square_;
    menu_square_ = -1;
    if (k < 0 || k >= CurrentMatrix->get_vertex_count()) {
        std::vector<int> chosen;
        if (!AskVertices("Удалить вершину", {"Вершина"}, chosen))
            return;
        k = chosen[0];
    }
    DropSquareChoice();
    RemoveVertexByHand(k);
}

void TForm1::AddEdgeItemClick(TObject*) {
    std::vector<int> ends;
    if (!AskVertices("Добавить ребро", {"Первая вершина", "Вторая вершина"}, ends))
        return;
    DropSquareChoice();
    AddEdgeByHand(ends[0], ends[1]);
}

void TForm1::RemoveEdgeItemClick(TObject*) {
    std::vector<int> ends;
    if (!AskVertices("Удалить ребро", {"Первая вершина", "Вторая вершина"}, ends))
        return;
    DropSquareChoice();
    RemoveEdgeByHand(ends[0], ends[1]);
}

void TForm1::EmptyGraphItemClick(TObject*) {
    if (!EditedGraphMayGo())
        return;
    AdoptEmptyGraph(CSpinEdit4->Value());
}

void TForm1::UndoItemClick(TObject*) {
    DropSquareChoice();
    UndoEdit();
}

void TForm1::RedoItemClick(TObject*) {
    DropSquareChoice();
    RedoEdit();
}
