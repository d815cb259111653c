#pragma once

// The graphs the program makes itself: a random graph («Создать случайный граф») and an empty one
// («Пустой граф») (Unit1Random.cpp).

// «Пустой граф»: n vertices without edges, adopted as a new graph.
void AdoptEmptyGraph(int n);
