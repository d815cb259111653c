// The search for connected components: its state, the one step that advances it, and the run
// control that decides when steps happen.
#include "Unit1Search.h"

#include "Unit1.h"
#include "Unit1Presenter.h"
#include "Unit1RunModes.h"

#include "component_colours.h"

ComponentSearch Search;
std::vector<int>& VisitMarks = Search.marks;
std::optional<std::vector<int>>& SearchStack = Search.stack;
SearchStatus& SearchState = Search.state;
StepHistory History;

namespace {

constexpr std::array<TColor, ComponentColourCount> ScreenColours() {
    std::array<TColor, ComponentColourCount> colours{};
    for (std::size_t k = 0; k < colours.size(); ++k) {
        const ComponentColour& c = ComponentColours[k];
        colours[k] = TColor{c.red} | (TColor{c.green} << 8) | (TColor{c.blue} << 16);
    }
    return colours;
}

} // namespace

// The colour of the k-th component found is entry k mod 12.
const std::array<TColor, ComponentColourCount> ComponentColors = ScreenColours();

void SearchStep() {
    // Steps come only while a graph is adopted: an adoption that fails half-way stops the timer
    // and greys the run controls along with taking the graph away.
    const std::size_t from = History.position();
    PresentStep(MoveKind::Step, from, History.forward(Search, *CurrentMatrix));
}

void TForm1::Button6Click(TObject*) {
    Timer1->Tag = 0;
    Timer1->SetInterval(1);
    Timer1->SetEnabled(true);
}

void TForm1::Button8Click(TObject*) {
    // Start automatic stepping, the first step one delay from now; or stop, the search staying
    // where it is.
    SetRunMode(Button8->Tag == 0 ? RunMode::Auto : RunMode::Ready);
}

void TForm1::Timer1Timer(TObject*) {
    Timer1->SetInterval(CSpinEdit5->Value());
    // A single step switches the timer off before it steps, so it never repeats.
    if (Timer1->Tag == 0)
        Timer1->SetEnabled(false);
    SearchStep();
}
