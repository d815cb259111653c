// The moves through the steps made on the current graph (going back, jumping to a step, to the
// end), and the run controls as each mode sets them.
#include "Unit1Moves.h"

#include "ExerciseWindow.h"
#include "StepLog.h"
#include "Unit1.h"
#include "Unit1Access.h"

#include "step_effect.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The squares that a move through several steps recolours, each painted once, in its last colour.
class SquareChanges {
public:
    void Forward(const StepOutcome& step) {
        const SquareChange change = square_change(step);
        if (change.vertex >= 0)
            changes_.emplace_back(change.vertex, change.after);
    }
    void Back(const StepOutcome& step) {
        const SquareChange change = square_change(step);
        if (change.vertex >= 0)
            changes_.emplace_back(change.vertex, change.before);
    }
    // Paints each changed square once and tells a screen reader about it; the drawing's
    // description (the components found) is told anew even when no square changed.
    void Paint() const {
        if (changes_.size() == 1) {
            Recolour(changes_[0].first, changes_[0].second);
        } else if (!changes_.empty()) {
            std::vector<bool> painted(VertexPanels.size());
            for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) {
                const auto vertex = static_cast<std::size_t>(it->first);
                if (!painted[vertex]) {
                    painted[vertex] = true;
                    Recolour(it->first, it->second);
                }
            }
        }
        SquareChangedForScreenReaders(-1);
    }

private:
    static void Recolour(int vertex, const SquareFill& fill) {
        ColourSquare(*VertexPanels[static_cast<std::size_t>(vertex)], fill);
        SquareChangedForScreenReaders(vertex);
    }

    std::vector<std::pair<int, SquareFill>> changes_;
};

// A move through the steps ends any stepping under way first: the timer goes off, a pending single
// step with it, and the run controls are those of Ready.
void EndStepping() {
    Form1->Timer1->SetEnabled(false);
    RunControlsReady();
}

// Shows the state the search was moved to, to the eye and to a screen reader: the recoloured
// squares, the stack line (empty before the first step), the log's current row, and on arriving at
// the final step the result box.
void ShowMovedState(const SquareChanges& changes, std::size_t from) {
    changes.Paint();
    if (History.position() == 0)
        Form1->Edit1->SetText("");
    else
        ShowStack();
    FollowStepInLog();
    if (!History.at_end())
        return;
    if (History.position() != from)
        FinalStep();
    else
        RunControlsOff();
}

} // namespace

void RunControlsReady() {
    Form1->Button8->SetCaption("Авторежим");
    Form1->Button6->SetEnabled(true);
    // After the final step the button is off; going back turns it on again.
    Form1->Button8->SetEnabled(true);
    Form1->Timer1->SetEnabled(false);
    Form1->CSpinEdit5->SetEnabled(true);
    Form1->Label2->SetEnabled(true);
    Form1->Timer1->Tag = 0;
    Form1->Button8->Tag = 0;
}

void RunControlsOff() {
    Form1->Timer1->SetEnabled(false);
    Form1->Timer1->Tag = 0;
    Form1->Button8->SetCaption("Авторежим");
    Form1->Button6->SetEnabled(false);
    Form1->Button8->SetEnabled(false);
    Form1->CSpinEdit5->SetEnabled(false);
    Form1->Label2->SetEnabled(false);
    Form1->Button8->Tag = 0;
}

namespace {

// Moves the search to step `step`, one step at a time. A long way (up to three steps a vertex, each
// reading a row of the matrix) shows its progress and can be given up: the search then goes back
// to where it was, with nothing on the screen changed, and EAbort goes on to the handler.
void MoveTo(std::size_t step, SquareChanges& changes) {
    const std::size_t from = History.position();
    const double way =
        step > from ? static_cast<double>(step - from) : static_cast<double>(from - step);
    TProgressForm progress;
    progress.SetStep("Переход к шагу " + std::to_string(step) + "…", true);
    try {
        while (History.position() > step) {
            changes.Back(History.back(Search));
            progress.SetShare(static_cast<double>(from - History.position()) / way);
        }
        while (History.position() < step) {
            changes.Forward(History.forward(Search, *CurrentMatrix));
            progress.SetShare(static_cast<double>(History.position() - from) / way);
        }
    } catch (const EAbort&) {
        // Given up: the same way back, without stopping; the squares were not recoloured yet.
        progress.SetStep("Возврат к шагу " + std::to_string(from) + "…", false);
        while (History.position() > from)
            History.back(Search);
        while (History.position() < from)
            History.forward(Search, *CurrentMatrix);
        throw;
    }
}

} // namespace

void GoToStep(std::size_t step) {
    if (CurrentMatrix == nullptr)
        return;
    // During an exercise the pupil's actions are the only way through the steps; a row chosen in
    // the log gives way to the present one.
    if (ExerciseRunning()) {
        FollowStepInLog();
        return;
    }
    step = std::min(step, History.size());
    const std::size_t from = History.position();
    SquareChanges changes;
    MoveTo(step, changes);
    EndStepping();
    ShowMovedState(changes, from);
}

void GoToEnd() {
    if (CurrentMatrix == nullptr || ExerciseRunning())
        return;
    const std::size_t from = History.position();
    const std::size_t furthest = History.size();
    SquareChanges changes;
    // The end lies at the final step, which may not have been reached yet: one step at a time
    // until it is.
    {
        TProgressForm progress;
        progress.SetStep("Переход к последнему шагу…", true);
        try {
            History.forward_to_final(Search, *CurrentMatrix, [&](const StepOutcome& step) {
                changes.Forward(step);
                // The share is not known before the end is found: at most three steps a vertex.
                progress.SetShare(static_cast<double>(History.position()) /
                                  (3.0 * CurrentMatrix->get_vertex_count() + 1));
            });
        } catch (const EAbort&) {
            // Given up: back to where it was, and the steps found on the way are forgotten again,
            // so that the log and the moves know only the steps made before.
            progress.SetStep("Возврат к шагу " + std::to_string(from) + "…", false);
            while (History.position() > from)
                History.back(Search);
            History.forget_steps_beyond(furthest);
            throw;
        }
    }
    MoveTo(History.size(), changes);
    EndStepping();
    ShowMovedState(changes, from);
}
