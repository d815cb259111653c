#pragma once

#include "form.h"
#include "string_grid.h"

class CONNECTIVITY_MATRIX;

// The window that shows the adjacency matrix of the current graph.
class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* AOwner);

    TStringGrid* StringGrid1;
};

extern TForm2* Form2;

// Fills the window's grid from the matrix and sizes the grid and the window to fit.
void FillMatrixGrid(TForm2* window, CONNECTIVITY_MATRIX& matrix);
// Gives back the cells of the grid, which keeps only its corner; the window keeps its size. The
// cells go with the graph they showed, before the next graph's are made.
void EmptyMatrixGrid(TForm2* window);
