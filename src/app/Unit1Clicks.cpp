// Editing the graph on the drawing: a click on a square chooses it, a click on a second square
// joins the two or takes their edge away, a second click on the chosen square gives it its loop or
// takes it away; Escape or a click on the empty area drops the choice. And nothing edited goes
// unasked when the window closes.
#include "Unit1Clicks.h"

#include "Unit1.h"
#include "Unit1Edit.h"
#include "Unit1File.h"
#include "Unit1View.h"

namespace {

// The square chosen as the first end of an edge; it is chosen only while its panel shows the
// frame, so that squares made anew for another graph are never taken for it.
int Chosen = -1;

} // namespace

bool EditingByHand() {
    return Form1 != nullptr && Form1->EditModeItem->Checked() && GraphCanBeEdited();
}

int ChosenSquare() {
    if (Chosen < 0 || static_cast<std::size_t>(Chosen) >= VertexPanels.size() ||
        !VertexPanels[static_cast<std::size_t>(Chosen)]->Framed())
        return -1;
    return Chosen;
}

void DropSquareChoice() {
    if (ChosenSquare() >= 0)
        VertexPanels[static_cast<std::size_t>(Chosen)]->SetFramed(false);
    Chosen = -1;
}

void TForm1::Panel1MouseDown(TObject*, TMouseButton Button, unsigned, int X, int Y) {
    if (Button != TMouseButton::mbLeft || !EditingByHand())
        return;
    const int square = SquareAt(X, Y);
    const int chosen = ChosenSquare();
    if (square < 0) {
        DropSquareChoice();
        return;
    }
    if (chosen < 0) {
        Chosen = square;
        VertexPanels[static_cast<std::size_t>(square)]->SetFramed(true);
        return;
    }
    // The second end: the edge between the two, or the chosen square's loop.
    DropSquareChoice();
    ToggleEdgeByHand(chosen, square);
}

void TForm1::FormKeyDown(TObject*, int& Key, unsigned Shift) {
    if (Key == VK_ESCAPE && Shift == ssNone && ChosenSquare() >= 0) {
        DropSquareChoice();
        Key = 0;
    }
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = EditedGraphMayGo();
}
