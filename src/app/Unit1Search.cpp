// The search for connected components: its state, the one step that advances it, the stack line,
// and the run control that decides when steps happen.
#include "Unit1.h"

#include "ExerciseWindow.h"
#include "StepLog.h"
#include "Unit1Access.h"
#include "Unit1Moves.h"

#include "component_colours.h"
#include "step_effect.h"

#include <string>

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

void FinalStep() {
    RunControlsOff();
    Application->MessageBox("Выявлено компонент связности: " +
                                std::to_string(SearchState.componentCount),
                            "Работа завершена", MB_OK);
}

void SearchStep() {
    // Steps come only while a graph is adopted: an adoption that fails half-way stops the timer
    // and greys the run controls along with taking the graph away.
    ShowSearchStep(History.forward(Search, *CurrentMatrix));
}

void ShowSearchStep(const StepOutcome& step) {
    const SquareChange change = square_change(step);
    if (change.vertex >= 0) {
        ColourSquare(*VertexPanels[static_cast<std::size_t>(change.vertex)], change.after);
        ShowStack();
        SquareChangedForScreenReaders(change.vertex);
    } else if (step.branch == StepBranch::EmptyStack) {
        // The component is complete; nothing on the screen changes, a listener hears the count.
        SquareChangedForScreenReaders(-1);
    } else {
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

void TForm1::Timer1Timer(TObject*) {
    Timer1->SetInterval(CSpinEdit5->Value());
    // A single step switches the timer off before it steps, so it never repeats.
    if (Timer1->Tag == 0)
        Timer1->SetEnabled(false);
    SearchStep();
}
