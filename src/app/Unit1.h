#pragma once

#include "application.h"
#include "button.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "menu_item.h"
#include "numbers_dialog.h"
#include "open_dialog.h"
#include "paint_box.h"
#include "panel.h"
#include "popup_menu.h"
#include "progress_form.h"
#include "save_dialog.h"
#include "spin_edit.h"
#include "timer.h"

#include "component_search.h"
#include "connectivity_matrix.h"
#include "graph_picture.h"
#include "random_graph.h"
#include "step_history.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class GRAPH;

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
    TMenuItem* UndoItem;
    TMenuItem* RedoItem;
    TNumbersDialog* VertexNumbersDialog;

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
    void UndoItemClick(TObject* Sender);
    void RedoItemClick(TObject* Sender);

    void Panel1MouseDown(TObject* Sender, TMouseButton Button, unsigned Shift, int X, int Y);
    void FormKeyDown(TObject* Sender, int& Key, unsigned Shift);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

private:
    void CreateCommands();
    // Asks for vertex numbers, one per label, shown from 1; false when the user gave up. The
    // numbers come back from 0.
    bool AskVertices(const char* title, std::vector<std::string> labels, std::vector<int>& chosen);

    // The square the context menu was opened over, or -1.
    int menu_square_ = -1;
};

extern TForm1* Form1;

// --- The graph state: exactly one current graph, or none before the first. -------------------

// The matrix of a random graph, owned here while such a graph is current.
extern std::unique_ptr<CONNECTIVITY_MATRIX> StandaloneMatrix;
// The composite graph of a graph from a file, owned here while such a graph is current.
extern std::unique_ptr<GRAPH> CurrentGraph;
// The matrix the view, the matrix window and the search work on: one of the two above, or null.
extern CONNECTIVITY_MATRIX* CurrentMatrix;
// One square per vertex of CurrentMatrix, index = vertex index; empty when there is none.
extern std::vector<std::unique_ptr<TPanel>> VertexPanels;

// --- The search state. ------------------------------------------------------------------------

// The search on CurrentMatrix. The names below are the window's view of its parts.
extern ComponentSearch Search;
// One mark per vertex: Unvisited, OnStack or Finished.
extern std::vector<int>& VisitMarks;
// The depth-first stack, bottom first; none before the first graph.
extern std::optional<std::vector<int>>& SearchStack;
extern TSearchState& SearchState;

// The steps made on CurrentMatrix, for going back and jumping; empty before the first step.
extern StepHistory History;

// The colour of a finished vertex, by its component's number modulo 12.
extern const std::array<TColor, ComponentColorCount> ComponentColors;

// --- Routines of the main window. -------------------------------------------------------------

// Places the numbered squares of CurrentMatrix's vertices on the circle into VertexPanels.
void CreateVertexPanels();
// Gives a square the fill `colour`, and its number the colour that reads best on that fill.
void ColourSquare(TPanel& square, TColor colour);
// Draws the edges afresh at once.
void RepaintGraph();
// The drawing follows the edge i–j (the loop of i when i == j) of the current graph, just added or
// removed: only the pixels its line covers change, and the squares over them are painted again.
void RedrawEdge(int i, int j);
// One step of the search on CurrentMatrix.
void SearchStep();
// No unvisited vertex is left: the run stops for good and the result is shown.
void FinalStep();
// Shows the step `step` that the search has just made: the square it changed, the stack line, the
// log's row, a screen reader's news, and after the final step the result box. SearchStep and the
// exercise's right actions both show their step here.
void ShowSearchStep(const StepOutcome& step);
// Writes the stack into the stack line.
void ShowStack();

// Calls line(i, j) for every edge i < j of the current graph, in the order the view draws them.
void ForEachCurrentEdge(const PictureEdgeVisitor& line);
// The picture of the drawing area as it is now: the current graph's layout and every square's
// colour.
GraphPicture CurrentPicture();
// Writes the drawing area as it is now into `path`: as SVG when the name ends in ".svg", as PNG
// with the screen's pixels otherwise. Written whole or not at all; empty on success, otherwise the
// Russian message naming the file and the reason.
std::string SavePictureFile(const std::string& path);

// --- Changing the graph by hand (Unit1Edit.h holds the edits themselves). --------------------

// True while clicks on the drawing and in the matrix window edit the graph: «Правка графа» is
// checked and the graph can be edited.
bool EditingByHand();
// The square under (x, y) of the drawing area, the one drawn on top where squares overlap; -1 over
// the empty area.
int SquareAt(int x, int y);
// The square chosen as the first end of an edge, shown by its frame; -1 for none.
int ChosenSquare();
// No square is chosen any more.
void DropSquareChoice();
// True when the current graph may be replaced or dropped: it has no edits that are not saved, or
// the user, asked, saved them or chose not to. «Отмена», or a save given up or failed, keeps it.
bool EditedGraphMayGo();
// «Сохранить граф...»: the save dialog, then the file; true when the graph was written.
bool SaveCurrentGraph();
// «Пустой граф»: n vertices without edges, adopted as a new graph.
void AdoptEmptyGraph(int n);

// --- The random source (random_graph.h). ----------------------------------------------------

// True once the generator has been seeded from the clock, which happens once per process.
extern bool RandomSeeded;

// --- Adopting a new graph. --------------------------------------------------------------------

// Puts a matrix of its own in place of the current graph, with everything that depends on it: the
// old squares, graph and stack go; the new squares, marks and stack come; the run controls are
// enabled; the matrix window is filled and shown; the edges are drawn.
void AdoptMatrix(std::unique_ptr<CONNECTIVITY_MATRIX> matrix);
// The same for a composite graph from a file, in the file source's order of the steps; CurrentGraph
// owns it and CurrentMatrix is its matrix.
void AdoptGraph(std::unique_ptr<GRAPH> graph);

// The folder of the graphs for lessons installed with the program whose executable is `program`, or
// empty when there is none (the program runs from its build tree).
std::string LessonGraphsFolder(const std::string& program);

// Reads the graph file at `path` and adopts its graph, as "Загрузить граф из файла..." does once a
// file is chosen; a file that cannot be a graph is refused in a message box naming it, and the
// current graph stays as it was.
void LoadGraphFile(const std::string& path);

// Releases the graph, its squares and the search state: at the end of the program.
void ReleaseGraphState();
