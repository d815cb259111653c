#pragma once

#include "form.h"
#include "listeners.h"
#include "string_grid.h"

class CONNECTIVITY_MATRIX;
class VertexNames;

// The window that shows the adjacency matrix of the current graph. It follows the graph by itself:
// a new graph fills it and brings it to the front, an edit shows the cells it changed, and no
// graph hides it.
class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* AOwner);
    ~TForm2() override;

    TStringGrid* StringGrid1;

private:
    // The edge of the grid's current cell, while the graph is edited by hand.
    void ToggleCellEdge();

    Registrations listening_;
};

extern TForm2* Form2;

// Fills the window's grid from the matrix and sizes the grid and the window to fit. The grid
// reads the matrix's cells as it shows them, until the next fill or EmptyMatrixGrid: the matrix
// must stay until then.
void FillMatrixGrid(TForm2* window, CONNECTIVITY_MATRIX& matrix);
// The same with the headers naming the vertices by `names` (their numbers without names).
void FillMatrixGrid(TForm2* window, CONNECTIVITY_MATRIX& matrix, const VertexNames& names);
// The cell (i, j) of the matrix the grid shows, and with it (j, i), changed (0-based): those two
// cells of the grid are drawn anew where they are in sight, nothing else. The window keeps its
// size.
void ShowChangedMatrixCell(TForm2* window, int i, int j);
// Leaves the grid only its corner, reading no matrix any more; the window keeps its size. Called
// before the graph whose matrix the grid showed is disposed of.
void EmptyMatrixGrid(TForm2* window);
