// The moves through the steps made on the current graph: going back, jumping to a step, to the
// end.
#include "Unit1Moves.h"

#include "Unit1.h"
#include "Unit1Presenter.h"

#include "progress_form.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Moves the search to step `step`, one step at a time, noting the squares on the way. A long way
// (up to three steps a vertex, each reading a row of the matrix) shows its progress and can be
// given up: the search then goes back to where it was, with nothing on the screen changed, and
// EAbort goes on to the handler. A single step needs no progress window.
void MoveTo(std::size_t step, SquareChanges& changes) {
    const std::size_t from = History.position();
    const std::size_t way = step > from ? step - from : from - step;
    std::optional<TProgressForm> progress;
    if (way > 1) {
        progress.emplace();
        progress->SetStep("Переход к шагу " + std::to_string(step) + "…", true);
    }
    const auto report = [&](std::size_t done) {
        if (progress)
            progress->SetShare(static_cast<double>(done) / static_cast<double>(way));
    };
    try {
        while (History.position() > step) {
            changes.Back(History.back(Search));
            report(from - History.position());
        }
        while (History.position() < step) {
            changes.Forward(History.forward(Search, *CurrentMatrix));
            report(History.position() - from);
        }
    } catch (const EAbort&) {
        // Given up: the same way back, without stopping; the squares were not recoloured yet.
        progress->SetStep("Возврат к шагу " + std::to_string(from) + "…", false);
        while (History.position() > from)
            History.back(Search);
        while (History.position() < from)
            History.forward(Search, *CurrentMatrix);
        throw;
    }
}

// Every move starts here: none while the search is locked or before the first graph.
bool MayMove() {
    return CurrentMatrix != nullptr && !SearchLocked();
}

} // namespace

void GoToStep(std::size_t step) {
    if (!MayMove())
        return;
    step = std::min(step, History.size());
    const std::size_t from = History.position();
    SquareChanges changes;
    MoveTo(step, changes);
    PresentMove(MoveKind::Jump, from, changes);
}

void GoToEnd() {
    if (!MayMove())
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
    PresentMove(MoveKind::Jump, from, changes);
}
