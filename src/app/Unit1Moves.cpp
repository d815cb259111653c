// The moves through the steps made on the current graph (going back, jumping to a step, to the
// end), and the run controls as each mode sets them.
#include "Unit1Moves.h"

#include "StepLog.h"
#include "Unit1.h"
#include "Unit1Access.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The squares that a move through several steps recolours, each painted once, in its last colour.
class SquareChanges {
public:
    void Forward(const StepOutcome& step) {
        if (step.branch == StepBranch::NewRoot || step.branch == StepBranch::Advance)
            changes_.emplace_back(step.vertex, clRed);
        else if (step.branch == StepBranch::Retreat)
            changes_.emplace_back(step.vertex,
                                  ComponentColors[static_cast<std::size_t>(step.colour)]);
    }
    void Back(const StepOutcome& step) {
        if (step.branch == StepBranch::NewRoot || step.branch == StepBranch::Advance)
            changes_.emplace_back(step.vertex, clLime);
        else if (step.branch == StepBranch::Retreat)
            changes_.emplace_back(step.vertex, clRed);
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
    static void Recolour(int vertex, TColor colour) {
        ColourSquare(*VertexPanels[static_cast<std::size_t>(vertex)], colour);
        SquareChangedForScreenReaders(vertex);
    }

    std::vector<std::pair<int, TColor>> changes_;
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

void GoToStep(std::size_t step) {
    if (CurrentMatrix == nullptr)
        return;
    step = std::min(step, History.size());
    const std::size_t from = History.position();
    EndStepping();
    SquareChanges changes;
    while (History.position() > step)
        changes.Back(History.back(Search));
    while (History.position() < step)
        changes.Forward(History.forward(Search, *CurrentMatrix));
    ShowMovedState(changes, from);
}

void GoToEnd() {
    if (CurrentMatrix == nullptr)
        return;
    const std::size_t from = History.position();
    EndStepping();
    SquareChanges changes;
    while (!History.at_end())
        changes.Forward(History.forward(Search, *CurrentMatrix));
    ShowMovedState(changes, from);
}
