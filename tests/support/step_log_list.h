#pragma once

#include "control.h"

#include <string>

// The list of the step log window «Ход поиска» as the user sees it, read from the view on the
// screen: nothing while the window is not there.

// The rows the list shows.
int StepLogShownRows();
// The selected row, or -1 for none.
int StepLogShownSelection();
// The columns the list shows.
int StepLogShownColumns();
// The caption over a column.
std::string StepLogShownHeader(int column);
// The whole text of a cell, as its tool tip shows it (the cell itself shows the start of a long
// text).
std::string StepLogShownText(int row, int column);
// Whether the row is wholly in sight.
bool StepLogRowInSight(int row);
// The row's rectangle in the list's own coordinates, for a click on it.
TRect StepLogRowRect(int row);
// Where the cell is on the screen, in the layout's pixels.
TRect StepLogCellOnScreen(int row, int column);
// Whether the list shows the cell whole: inside the part of the list that is in sight, with all of
// its text and swatch (on as many lines as the cell has room for, where its column wraps) within
// the cell, laid out as the view paints it.
bool StepLogCellShownWhole(int row, int column);
