#pragma once

// The search for connected components on the current graph: the one step that advances it, made at
// a tick of the main window's timer, which «Следующий шаг» and «Авторежим» drive (Unit1Search.cpp).

// One step of the search on CurrentMatrix, shown as every move is shown (Unit1Presenter.h).
void SearchStep();
