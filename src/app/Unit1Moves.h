#pragma once

// The moves through the steps made on the current graph: going back, jumping to a step, and to the
// end (Unit1Moves.cpp). While the search is locked (an exercise runs) they do nothing.

#include <cstddef>

// Shows the state after `step` steps of the search on the current graph (at most the steps made so
// far): any stepping under way ends, each square that changes is repainted once, and the run ends
// in Ready, or in Finished with the result box when the state is that after the final step. A long
// way shows its progress; given up with «Отмена», it leaves everything as it was and throws EAbort.
void GoToStep(std::size_t step);
// Makes every remaining step at once and shows the state after the final step, as GoToStep does.
void GoToEnd();
