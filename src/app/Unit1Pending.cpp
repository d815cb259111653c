// Handlers whose features are still being built.
#include "Unit1.h"

std::vector<int> VisitMarks;
std::optional<std::vector<int>> SearchStack;
TSearchState SearchState;
const std::array<TColor, 12> ComponentColors = {};

void TForm1::Button1Click(TObject*) {}
void TForm1::Button2Click(TObject*) {}
void TForm1::Button6Click(TObject*) {}
void TForm1::Button8Click(TObject*) {}
void TForm1::Timer1Timer(TObject*) {}
void SearchStep() {}
void ShowStack() {}
