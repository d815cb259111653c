#pragma once

// Showing a move of the search, whatever made it: one step forward, one back, a jump, the end, a
// pupil's right action, an edit that starts the search again. The squares that changed are painted
// once each, the stack line is written, the run controls take their mode, the views that follow
// the search hear of the move (WindowNotices.h), and after arriving at the final step the result
// box is shown.

#include "WindowNotices.h"

#include "step_effect.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

class TPanel;

// The squares a move recolours, each to be painted once, in its last fill.
class SquareChanges {
public:
    // The step `step` was taken.
    void Forward(const StepOutcome& step);
    // The step `step` was taken back.
    void Back(const StepOutcome& step);
    // The square of `vertex` shows `fill` now.
    void Set(int vertex, const SquareFill& fill) { changes_.emplace_back(vertex, fill); }

    bool Empty() const { return changes_.empty(); }
    // Paints each changed square once, the last change of each, and says which, in the order
    // painted.
    std::vector<int> Paint() const;
    // The same on `squares`, those of another drawing of the current graph.
    std::vector<int> Paint(std::vector<std::unique_ptr<TPanel>>& squares) const;

private:
    std::vector<std::pair<int, SquareFill>> changes_;
};

// Shows the search where it is now, moved by `kind` from the state after `from` steps, with the
// squares `changes` recoloured on the way. A jump leaves the run controls Ready, a restart too;
// arriving at the state after the final step from another shows the result box, and being there
// leaves them Finished.
void PresentMove(MoveKind kind, std::size_t from, const SquareChanges& changes);
// The same for the one step `step` just taken from the state after `from` steps.
void PresentStep(MoveKind kind, std::size_t from, const StepOutcome& step);

// While the search is locked (an exercise runs: the pupil's actions are its only moves), no move
// of the teacher's and no edit of the graph acts.
bool SearchLocked();
void LockSearch(bool locked);

// Writes the search's line into the stack line.
void ShowStack();
// No unvisited vertex is left: the run stops for good and the result is shown.
void FinalStep();
