#pragma once

// What a string grid shows on the screen, read from its view: how many scrolling cells are in
// sight, and where a cell lies.

#include "control.h"

class TStringGrid;

// How many of the scrolling columns and rows are wholly in sight.
int VisibleGridColumns(const TStringGrid& grid);
int VisibleGridRows(const TStringGrid& grid);
// Where the cell in column `col`, row `row` lies in the grid now, in the grid's coordinates; empty
// when out of sight.
TRect GridCellRect(const TStringGrid& grid, int col, int row);
