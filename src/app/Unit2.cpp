#include "Unit2.h"

#include "connectivity_matrix.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Матрица смежности");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(0);
    SetBounds(0, 0, 306, 306);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});
}

void FillMatrixGrid(TForm2* window, CONNECTIVITY_MATRIX& matrix) {
    // The grid comes with the matrix window; until then the window only takes its size.
    const int columns = matrix.get_vertex_count() + 1;
    const int side = 26 * (columns < 1 ? 1 : columns) + 4;
    window->SetClientWidth(side + 16);
    window->SetClientHeight(side + 16);
}
