// Handlers whose features are still being built.
#include "Unit1.h"

void TForm1::Button1Click(TObject*) {}
