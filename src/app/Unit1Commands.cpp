// The teacher's commands beside the laid-out controls: the context menu of the drawing area with
// its shortcuts, going back and forward through the steps, the step log and saving the graph.
#include "Unit1.h"
#include "Unit1Edit.h"
#include "Unit1Moves.h"

#include "ExerciseWindow.h"
#include "StepLog.h"

#include "graph_file_writer.h"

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
    ExerciseItem = MakeItem(this, "Тренировка", ShortCut('T', ssCtrl), &TForm1::ExerciseItemClick);
    SaveGraphItem =
        MakeItem(this, "Сохранить граф...", ShortCut('S', ssCtrl), &TForm1::SaveGraphItemClick);
    SavePictureItem = MakeItem(this, "Сохранить рисунок...", ShortCut('S', ssCtrl | ssShift),
                               &TForm1::SavePictureItemClick);
    PopupMenu1Popup(PopupMenu1);

    // The drawing area opens the menu on a right click; the buttons on the menu key and Shift+F10.
    PopupMenu1->AttachTo(Panel1);
    for (TButton* button : {Button2, Button1, Button7, Button6, Button8})
        PopupMenu1->AttachKeysTo(button);
    PopupMenu1->ShortCutsIn(this);

    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->Title = "Сохранить граф";
    SaveDialog1->Filter = "Файлы графов|*.txt|Все файлы|*";
    SaveDialog1->DefaultExt = "txt";
    SaveDialog1->Options = ofOverwritePrompt;

    SavePictureDialog = new TSaveDialog(this);
    SavePictureDialog->Title = "Сохранить рисунок";
    SavePictureDialog->Filter = "Рисунок PNG|*.png|Рисунок SVG|*.svg";
    SavePictureDialog->DefaultExt = "png";
    SavePictureDialog->Options = ofOverwritePrompt;
}

void TForm1::PopupMenu1Popup(TObject*) {
    // Before the first graph nothing can act; the moves act where there is a step to move to.
    // During an exercise the pupil's actions are the only way through the steps.
    const bool graph = CurrentMatrix != nullptr;
    const bool moves = graph && !ExerciseRunning();
    StepBackItem->SetEnabled(moves && History.position() > 0);
    ToStartItem->SetEnabled(moves && History.position() > 0);
    StepForwardItem->SetEnabled(moves && Button6->Enabled());
    ToEndItem->SetEnabled(moves && !History.at_end());
    StepLogItem->SetEnabled(graph);
    SaveGraphItem->SetEnabled(graph);
    SavePictureItem->SetEnabled(graph);
    ExerciseItem->SetEnabled(graph);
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
    StartExercise();
}

void TForm1::SaveGraphItemClick(TObject*) {
    if (CurrentMatrix == nullptr)
        return;
    SaveDialog1->FileName.clear();
    if (!SaveDialog1->Execute())
        return;
    // The graph in the window stays as it is, whether the file is written or not. A large graph
    // takes a while: the writing shows its progress and can be given up, which leaves a file
    // already there whole.
    std::string problem;
    {
        TProgressForm progress;
        progress.SetStep("Сохранение графа…", true);
        problem = write_graph_file(SaveDialog1->FileName, *CurrentMatrix, TProgressForm::Report);
    }
    if (!problem.empty())
        Application->MessageBox(problem, "Граф не сохранён", MB_OK | MB_ICONERROR);
    else
        MarkGraphSaved();
}
