#include "Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Матрица смежности");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons(0);
    SetBounds(0, 0, 306, 306);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});
}
