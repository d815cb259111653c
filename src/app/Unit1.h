#pragma once

// The main window and the program-wide state of the graph and the search that its handlers share.
// The routines of each concern are declared in the header of their own file: Unit1View.h (the
// drawing), Unit1Search.h (the steps and the run control), Unit1Presenter.h (showing a move of the
// search), Unit1Moves.h (going back and jumping), Unit1Adoption.h (putting a new graph in place),
// Unit1Random.h, Unit1File.h (the graph sources and saving), Unit1Edit.h and Unit1Clicks.h (editing
// by hand), Unit1Picture.h (the drawing as a picture file), Unit1Access.h (the screen reader),
// Unit1Practice.h (practice graphs named by their seeds); Unit1Menus.cpp holds the menu bar,
// GuideWindow.h the guide and AboutBox.h «О программе». The lessons have windows of their own:
// LessonWindow.h (a pupil's lesson), LessonEditor.h (the teacher's editor), ClassResultsWindow.h
// (the class's results).

#include "button.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "main_menu.h"
#include "menu_item.h"
#include "numbers_dialog.h"
#include "open_dialog.h"
#include "paint_box.h"
#include "panel.h"
#include "popup_menu.h"
#include "save_dialog.h"
#include "spin_edit.h"
#include "timer.h"

#include "listeners.h"

#include "component_search.h"
#include "shown_graph.h"
#include "step_history.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The main window: the drawing area, the graph sources, the run controls and the stack line.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* AOwner);
    ~TForm1() override;

    TPanel* Panel1;
    TPaintBox* PaintBox1;
    TButton* Button2;
    TButton* Button1;
    TLabel* Label1;
    TCSpinEdit* CSpinEdit4;
    TLabel* Label3;
    TCSpinEdit* CSpinEdit1;
    TButton* Button7;
    TButton* Button6;
    TButton* Button8;
    TLabel* Label2;
    TCSpinEdit* CSpinEdit5;
    TLabel* Label4;
    TEdit* Edit1;
    TTimer* Timer1;
    TOpenDialog* OpenDialog1;

    // The teacher's commands beyond the laid-out controls: the context menu of the drawing area
    // and its shortcuts.
    TPopupMenu* PopupMenu1;
    TMenuItem* StepBackItem;
    TMenuItem* StepForwardItem;
    TMenuItem* ToStartItem;
    TMenuItem* ToEndItem;
    TMenuItem* StepLogItem;
    TMenuItem* SaveGraphItem;
    TSaveDialog* SaveDialog1;
    TMenuItem* SavePictureItem;
    TSaveDialog* SavePictureDialog;
    TMenuItem* ExerciseItem;
    // Changing the graph by hand: «Правка графа» turns clicks on the drawing into edits.
    TMenuItem* EditModeItem;
    TMenuItem* AddVertexItem;
    TMenuItem* RemoveVertexItem;
    TMenuItem* AddEdgeItem;
    TMenuItem* RemoveEdgeItem;
    TMenuItem* EmptyGraphItem;
    // «Вставить граф»: a table from the clipboard as a new graph.
    TMenuItem* PasteGraphItem;
    TMenuItem* UndoItem;
    TMenuItem* RedoItem;
    TNumbersDialog* VertexNumbersDialog;

    // The menu bar above the laid-out controls: every command, the buttons' and the context
    // menu's, with its shortcut; its items stand for a button or for their twin of the context
    // menu, and are enabled as it is.
    TMainMenu* MainMenu1;
    // «Авторежим», reading «Стоп» as the button does (Unit1RunModes.cpp).
    TMenuItem* AutoRunItem;
    // The worksheet's printing and its PDF; off until they are wired to the printing.
    TMenuItem* PrintWorksheetItem;
    TMenuItem* WorksheetPdfItem;
    // Practice tasks and lessons.
    TMenuItem* NewTaskItem;
    TMenuItem* TaskBySeedItem;
    TMenuItem* NewLessonItem;
    TMenuItem* OpenLessonItem;
    TMenuItem* ClassResultsItem;

    void FormShow(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Button8Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);

    void PopupMenu1Popup(TObject* Sender);
    void StepBackItemClick(TObject* Sender);
    void StepForwardItemClick(TObject* Sender);
    void ToStartItemClick(TObject* Sender);
    void ToEndItemClick(TObject* Sender);
    void StepLogItemClick(TObject* Sender);
    void SaveGraphItemClick(TObject* Sender);
    void SavePictureItemClick(TObject* Sender);
    void ExerciseItemClick(TObject* Sender);
    void EditModeItemClick(TObject* Sender);
    void AddVertexItemClick(TObject* Sender);
    void RemoveVertexItemClick(TObject* Sender);
    void AddEdgeItemClick(TObject* Sender);
    void RemoveEdgeItemClick(TObject* Sender);
    void EmptyGraphItemClick(TObject* Sender);
    void PasteGraphItemClick(TObject* Sender);
    void UndoItemClick(TObject* Sender);
    void RedoItemClick(TObject* Sender);
    void NewTaskItemClick(TObject* Sender);
    void TaskBySeedItemClick(TObject* Sender);
    void NewLessonItemClick(TObject* Sender);
    void OpenLessonItemClick(TObject* Sender);
    void ClassResultsItemClick(TObject* Sender);

    void MainMenu1Popup(TObject* Sender);
    void PrintWorksheetItemClick(TObject* Sender);
    void WorksheetPdfItemClick(TObject* Sender);
    void ExitItemClick(TObject* Sender);
    void GuideItemClick(TObject* Sender);
    void AboutItemClick(TObject* Sender);

    void Panel1MouseDown(TObject* Sender, TMouseButton Button, unsigned Shift, int X, int Y);
    void FormKeyDown(TObject* Sender, int& Key, unsigned Shift);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

private:
    void CreateCommands();
    void CreateMenus();
    // Brings the commands' enabled states up to date, for the context menu opened over square
    // `square` (-1: elsewhere, or the menu bar).
    void UpdateCommands(int square);
    // Asks for vertex numbers, one per label, shown from 1 and read as every vertex number is
    // (vertex_number.h); false when the user gave up. The numbers come back from 0.
    bool AskVertices(const char* title, std::vector<std::string> labels, std::vector<int>& chosen);

    // The square the context menu was opened over, or -1.
    int menu_square_ = -1;
    // The menu bar's items that stand for a button, and their buttons (null while the button's
    // window is not there).
    struct ButtonTwin {
        TMenuItem* item;
        std::function<TButton*()> button;
    };
    std::vector<ButtonTwin> button_twins_;
    // What the main window follows of the search and the graph.
    Registrations listening_;
};

extern TForm1* Form1;

// --- The graph state: exactly one current graph, or none before the first. -------------------

// The graph the windows show, its edits and whether it is saved.
extern SHOWN_GRAPH ShownGraph;
// The matrix of a random graph, owned here while such a graph is current.
extern std::unique_ptr<CONNECTIVITY_MATRIX>& StandaloneMatrix;
// The composite graph of a graph from a file, owned here while such a graph is current.
extern std::unique_ptr<GRAPH>& CurrentGraph;
// The matrix the view, the matrix window and the search work on: one of the two above, or null.
extern CONNECTIVITY_MATRIX*& CurrentMatrix;
// One square per vertex of CurrentMatrix, index = vertex index; empty when there is none.
extern std::vector<std::unique_ptr<TPanel>> VertexPanels;

// --- The search state. ------------------------------------------------------------------------

// The search on CurrentMatrix. The names below are the window's view of its parts.
extern ComponentSearch Search;
// One mark per vertex: Unvisited, OnStack or Finished.
extern std::vector<int>& VisitMarks;
// The depth-first stack, bottom first; none before the first graph.
extern std::optional<std::vector<int>>& SearchStack;
extern SearchStatus& SearchState;

// The steps made on CurrentMatrix, for going back and jumping; empty before the first step.
extern StepHistory History;

// The colour of a finished vertex, by its component's number modulo 12.
extern const std::array<TColor, ComponentColourCount> ComponentColors;

// True once the random generator has been seeded from the clock, which happens once per process.
extern bool RandomSeeded;
