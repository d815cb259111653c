// The menu bar of the main window: every command of the buttons and of the context menu, with its
// shortcut, where a new teacher looks for it. An item of the bar stands for a button or for its
// twin of the context menu and is enabled exactly as that one is.
#include "Unit1.h"

#include "AboutBox.h"
#include "ClassResultsWindow.h"
#include "ExerciseWindow.h"
#include "GuideWindow.h"
#include "LessonEditor.h"
#include "LessonWindow.h"
#include "Unit1Practice.h"
#include "Unit1Presenter.h"
#include "Unit1Worksheet.h"

#include "progress_form.h"

#include <string>

namespace {

TMenuItem* AddMenu(TForm1* form, const char* caption) {
    auto* menu = new TMenuItem(form);
    menu->SetCaption(caption);
    form->MainMenu1->Add(menu);
    return menu;
}

TMenuItem* AddItem(TForm1* form, TMenuItem* menu, const char* caption) {
    auto* item = new TMenuItem(form);
    item->SetCaption(caption);
    menu->Add(item);
    return item;
}

void AddLine(TForm1* form, TMenuItem* menu) {
    AddItem(form, menu, "-");
}

// An item of the bar that stands for `twin`, the context menu's: its shortcut and its state.
void AddTwin(TForm1* form, TMenuItem* menu, const char* caption, TMenuItem* twin) {
    AddItem(form, menu, caption)->SetTwin(twin);
}

} // namespace

void TForm1::CreateMenus() {
    MainMenu1 = new TMainMenu(this);
    MainMenu1->OnPopup = [this](TObject* sender) { MainMenu1Popup(sender); };
    const auto handler = [this](void (TForm1::*method)(TObject*)) -> TNotifyEvent {
        return [this, method](TObject* sender) { (this->*method)(sender); };
    };
    // An item that does what `button` does, when it does.
    const auto for_button = [this](TMenuItem* menu, const char* caption,
                                   std::function<TButton*()> button, TShortCut shortcut = 0) {
        TMenuItem* item = AddItem(this, menu, caption);
        item->SetShortCut(shortcut);
        item->OnClick = [button](TObject*) {
            if (TButton* b = button())
                b->Click();
        };
        button_twins_.push_back({item, std::move(button)});
        return item;
    };

    TMenuItem* file = AddMenu(this, "&Файл");
    for_button(
        file, "&Загрузить граф из файла...", [this] { return Button2; }, ShortCut('O', ssCtrl));
    AddTwin(this, file, "Вставить &граф", PasteGraphItem);
    AddTwin(this, file, "&Сохранить граф...", SaveGraphItem);
    AddTwin(this, file, "Сохранить &рисунок...", SavePictureItem);
    AddLine(this, file);
    // The worksheet of the graph shown, printed or as PDF.
    PrintWorksheetItem = AddItem(this, file, "&Печать рабочего листа...");
    PrintWorksheetItem->SetShortCut(ShortCut('P', ssCtrl));
    PrintWorksheetItem->OnClick = handler(&TForm1::PrintWorksheetItemClick);
    WorksheetPdfItem = AddItem(this, file, "Рабочий &лист в PDF...");
    WorksheetPdfItem->OnClick = handler(&TForm1::WorksheetPdfItemClick);
    AddLine(this, file);
    TMenuItem* exit = AddItem(this, file, "&Выход");
    exit->SetShortCut(ShortCut('Q', ssCtrl));
    exit->OnClick = handler(&TForm1::ExitItemClick);

    TMenuItem* edit = AddMenu(this, "&Правка");
    AddTwin(this, edit, "&Отменить", UndoItem);
    AddTwin(this, edit, "&Повторить", RedoItem);
    AddLine(this, edit);
    AddTwin(this, edit, "П&равка графа", EditModeItem);
    AddTwin(this, edit, "Добавить &вершину", AddVertexItem);
    AddTwin(this, edit, "&Удалить вершину...", RemoveVertexItem);
    AddTwin(this, edit, "&Добавить ребро...", AddEdgeItem);
    AddTwin(this, edit, "Уд&алить ребро...", RemoveEdgeItem);
    AddLine(this, edit);
    AddTwin(this, edit, "Пустой &граф", EmptyGraphItem);
    for_button(edit, "Создать &случайный граф", [this] { return Button1; });

    TMenuItem* search = AddMenu(this, "П&оиск");
    for_button(search, "&Следующий шаг", [this] { return Button6; });
    AddTwin(this, search, "Шаг &назад", StepBackItem);
    AddTwin(this, search, "Шаг &вперёд", StepForwardItem);
    AddTwin(this, search, "В на&чало", ToStartItem);
    AddTwin(this, search, "В &конец", ToEndItem);
    AutoRunItem = for_button(search, "&Авторежим", [this] { return Button8; });
    AddLine(this, search);
    AddTwin(this, search, "&Ход поиска...", StepLogItem);

    TMenuItem* exercise = AddMenu(this, "&Тренировка");
    AddTwin(this, exercise, "&Начать тренировку", ExerciseItem);
    for_button(exercise, "&Завершить тренировку", [] {
        return ExerciseForm != nullptr && ExerciseForm->Visible() ? ExerciseForm->FinishButton
                                                                  : nullptr;
    });
    AddLine(this, exercise);
    // Practice graphs of a level, and the one of a seed the teacher gives.
    NewTaskItem = AddItem(this, exercise, "Н&овое задание...");
    NewTaskItem->OnClick = handler(&TForm1::NewTaskItemClick);
    TaskBySeedItem = AddItem(this, exercise, "Задание по но&меру...");
    TaskBySeedItem->OnClick = handler(&TForm1::TaskBySeedItemClick);

    TMenuItem* lesson = AddMenu(this, "&Урок");
    NewLessonItem = AddItem(this, lesson, "&Новый урок...");
    NewLessonItem->OnClick = handler(&TForm1::NewLessonItemClick);
    OpenLessonItem = AddItem(this, lesson, "&Открыть урок...");
    OpenLessonItem->OnClick = handler(&TForm1::OpenLessonItemClick);
    AddLine(this, lesson);
    ClassResultsItem = AddItem(this, lesson, "&Итоги класса...");
    ClassResultsItem->OnClick = handler(&TForm1::ClassResultsItemClick);

    TMenuItem* help = AddMenu(this, "&Справка");
    TMenuItem* guide = AddItem(this, help, "&Руководство");
    guide->SetShortCut(ShortCut(VK_F1, ssNone));
    guide->OnClick = handler(&TForm1::GuideItemClick);
    AddItem(this, help, "&О программе")->OnClick = handler(&TForm1::AboutItemClick);
    AddLine(this, help);
    for_button(help, "&Автор...", [this] { return Button7; });

    SetMenu(MainMenu1);
    MainMenu1Popup(MainMenu1);
}

void TForm1::MainMenu1Popup(TObject*) {
    // The context menu's items are brought up to date as if it opened away from the squares; the
    // bar's twins take their states from them as their menu opens.
    UpdateCommands(-1);
    for (const ButtonTwin& twin : button_twins_) {
        const TButton* button = twin.button();
        twin.item->SetEnabled(button != nullptr && button->Enabled());
    }
    // A worksheet is of a graph, and not of one being made; nor while a pupil does the exercise,
    // as its key is the whole search.
    const bool worksheet =
        CurrentMatrix != nullptr && TProgressForm::Current() == nullptr && !SearchLocked();
    PrintWorksheetItem->SetEnabled(worksheet);
    WorksheetPdfItem->SetEnabled(worksheet);
}

void TForm1::PrintWorksheetItemClick(TObject*) {
    PrintCurrentWorksheet();
}

void TForm1::WorksheetPdfItemClick(TObject*) {
    SaveCurrentWorksheetPdf();
}

void TForm1::ExitItemClick(TObject*) {
    // Closing asks first, as the window's close button does, when the graph has unsaved edits.
    Close();
}

void TForm1::GuideItemClick(TObject*) {
    ShowGuide();
}

void TForm1::AboutItemClick(TObject*) {
    ShowAboutBox();
}

void TForm1::NewTaskItemClick(TObject*) {
    NewPracticeTask();
}

void TForm1::TaskBySeedItemClick(TObject*) {
    PracticeTaskBySeed();
}

void TForm1::NewLessonItemClick(TObject*) {
    NewLessonInEditor();
}

void TForm1::OpenLessonItemClick(TObject*) {
    OpenLessonFromDialog();
}

void TForm1::ClassResultsItemClick(TObject*) {
    ShowClassResults();
}
