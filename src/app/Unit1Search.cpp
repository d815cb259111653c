// The search for connected components: its state, the one step that advances it, the stack line,
// and the run control that decides when steps happen.
#include "Unit1.h"

#include "ExerciseWindow.h"

#include "component_colours.h"

#include <algorithm>
#include <string>
#include <utility>

ComponentSearch Search;
std::vector<int>& VisitMarks = Search.marks;
std::optional<std::vector<int>>& SearchStack = Search.stack;
TSearchState& SearchState = Search.state;
StepHistory History;

namespace {

constexpr std::array<TColor, ComponentColorCount> ScreenColours() {
    std::array<TColor, ComponentColorCount> colours{};
    for (std::size_t k = 0; k < colours.size(); ++k) {
        const ComponentColour& c = ComponentColours[k];
        colours[k] = TColor{c.red} | (TColor{c.green} << 8) | (TColor{c.blue} << 16);
    }
    return colours;
}

} // namespace

// The colour of the k-th component found is entry k mod 12.
const std::array<TColor, ComponentColorCount> ComponentColors = ScreenColours();

namespace {

// No unvisited vertex is left: the run stops for good and the result is shown.
void FinalStep() {
    RunControlsOff();
    Application->MessageBox("Выявлено компонент связности: " +
                                std::to_string(SearchState.componentCount),
                            "Работа завершена", MB_OK);
}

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
        VertexPanels[static_cast<std::size_t>(vertex)]->SetColor(colour);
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

void SearchStep() {
    // Steps come only while a graph is adopted: an adoption that fails half-way stops the timer
    // and greys the run controls along with taking the graph away.
    ShowSearchStep(History.forward(Search, *CurrentMatrix));
}

void ShowSearchStep(const StepOutcome& step) {
    switch (step.branch) {
    case StepBranch::NewRoot:
    case StepBranch::Advance:
        VertexPanels[step.vertex]->SetColor(clRed);
        ShowStack();
        SquareChangedForScreenReaders(step.vertex);
        break;
    case StepBranch::Retreat:
        VertexPanels[step.vertex]->SetColor(ComponentColors[step.colour]);
        ShowStack();
        SquareChangedForScreenReaders(step.vertex);
        break;
    case StepBranch::EmptyStack:
        // The component is complete; nothing on the screen changes, a listener hears the count.
        SquareChangedForScreenReaders(-1);
        break;
    case StepBranch::Final:
        FollowStepInLog();
        FinalStep();
        return;
    }
    FollowStepInLog();
}

void ShowStack() {
    std::string line;
    line.reserve(SearchStack->size() * 7);
    append_stack_line(line, *SearchStack);
    Form1->Edit1->SetText(line);
}

void TForm1::Button6Click(TObject*) {
    Timer1->Tag = 0;
    Timer1->SetInterval(1);
    Timer1->SetEnabled(true);
}

void TForm1::Button8Click(TObject*) {
    if (Button8->Tag == 0) {
        // Start automatic stepping; the first step comes one delay from now.
        Button8->SetCaption("Стоп");
        Timer1->Tag = 1;
        CSpinEdit5->SetEnabled(false);
        Label2->SetEnabled(false);
        Timer1->SetInterval(CSpinEdit5->Value());
        Button6->SetEnabled(false);
        Timer1->SetEnabled(true);
        Button8->Tag = 1;
    } else {
        // Stop; the search stays where it is.
        RunControlsReady();
    }
}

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

void TForm1::Timer1Timer(TObject*) {
    Timer1->SetInterval(CSpinEdit5->Value());
    // A single step switches the timer off before it steps, so it never repeats.
    if (Timer1->Tag == 0)
        Timer1->SetEnabled(false);
    SearchStep();
}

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
    EndStepping();
    SquareChanges changes;
    while (History.position() > step)
        changes.Back(History.back(Search));
    while (History.position() < step)
        changes.Forward(History.forward(Search, *CurrentMatrix));
    ShowMovedState(changes, from);
}

void GoToEnd() {
    if (CurrentMatrix == nullptr || ExerciseRunning())
        return;
    const std::size_t from = History.position();
    EndStepping();
    SquareChanges changes;
    while (!History.at_end())
        changes.Forward(History.forward(Search, *CurrentMatrix));
    ShowMovedState(changes, from);
}
