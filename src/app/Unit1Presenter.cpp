// Showing a move of the search: the squares, the stack line, the run mode, the views that follow
// the search, and the result box at the end.
#include "Unit1Presenter.h"

#include "Unit1.h"

#include "Unit1RunModes.h"
#include "Unit1View.h"
#include "application.h"

#include <string>

namespace {

bool Locked = false;

void Present(SearchMove move, const SquareChanges& changes) {
    move.recoloured = changes.Paint();
    // A step that changes no square (a component completed, the end) leaves the line as it is.
    if (!move.one_step || !move.recoloured.empty())
        ShowStack();
    // The one rule for the end: the search shows the state after the final step.
    const bool at_end = History.at_end();
    if (at_end)
        SetRunMode(RunMode::Finished);
    else if (move.kind == MoveKind::Jump || move.kind == MoveKind::Restart)
        SetRunMode(RunMode::Ready);
    SearchMoved().Tell(move);
    if (at_end && move.to != move.from)
        FinalStep();
}

} // namespace

void SquareChanges::Forward(const StepOutcome& step) {
    const SquareChange change = square_change(step);
    if (change.vertex >= 0)
        changes_.emplace_back(change.vertex, change.after);
}

void SquareChanges::Back(const StepOutcome& step) {
    const SquareChange change = square_change(step);
    if (change.vertex >= 0)
        changes_.emplace_back(change.vertex, change.before);
}

std::vector<int> SquareChanges::Paint() const {
    std::vector<int> painted;
    if (changes_.size() == 1) {
        ColourSquare(*VertexPanels[static_cast<std::size_t>(changes_[0].first)],
                     changes_[0].second);
        painted.push_back(changes_[0].first);
        return painted;
    }
    // The last change of a square is the one it shows.
    std::vector<bool> done(VertexPanels.size());
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) {
        const auto vertex = static_cast<std::size_t>(it->first);
        if (done[vertex])
            continue;
        done[vertex] = true;
        ColourSquare(*VertexPanels[vertex], it->second);
        painted.push_back(it->first);
    }
    return painted;
}

void PresentMove(MoveKind kind, std::size_t from, const SquareChanges& changes) {
    SearchMove move;
    move.kind = kind;
    move.from = from;
    move.to = History.position();
    Present(std::move(move), changes);
}

void PresentStep(MoveKind kind, std::size_t from, const StepOutcome& step) {
    SquareChanges changes;
    changes.Forward(step);
    SearchMove move;
    move.kind = kind;
    move.from = from;
    move.to = History.position();
    move.one_step = true;
    move.step = step;
    Present(std::move(move), changes);
}

bool SearchLocked() {
    return Locked;
}

void LockSearch(bool locked) {
    Locked = locked;
}

void ShowStack() {
    std::string line;
    const std::span<const int> vertices = SearchStack ? Search.line() : std::span<const int>();
    line.reserve(vertices.size() * 7);
    append_stack_line(line, vertices, ShownGraph.names);
    Form1->Edit1->SetText(line);
}

void FinalStep() {
    SetRunMode(RunMode::Finished);
    Application->MessageBox("Выявлено компонент связности: " +
                                std::to_string(SearchState.componentCount),
                            "Работа завершена", MB_OK);
}
