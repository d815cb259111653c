// Choosing the method of the search in the window, «Метод поиска»: what a change does to the search
// under way, the run controls and the menu, and that the choice holds over new graphs but not
// while a pupil works.
#include "ExerciseWindow.h"
#include "Unit1Method.h"
#include "app_fixture.h"
#include "method_choice.h"
#include "search_probe.h"
#include "wait.h"
#include "window_state.h"

#include <string>
#include <vector>

namespace {

using MethodChoice = AppFixture;

std::vector<bool> Checks() {
    std::vector<bool> checked;
    for (const TMenuItem* item : Form1->MethodItems)
        checked.push_back(item->Checked());
    return checked;
}

} // namespace

// The menu offers both methods under its heading, the depth-first one checked at start.
TEST_F(MethodChoice, TheMenuOffersBothTheDepthFirstChecked) {
    ASSERT_EQ(Form1->MethodItems.size(), 2u);
    EXPECT_EQ(Form1->MethodHeadingItem->Caption(), "Метод поиска");
    EXPECT_FALSE(Form1->MethodHeadingItem->Enabled());
    EXPECT_EQ(Form1->MethodItems[0]->Caption(), "В глубину (стек)");
    EXPECT_EQ(Form1->MethodItems[1]->Caption(), "В ширину (очередь)");
    EXPECT_EQ(Checks(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Search.method, &DepthFirstSearch());
}

// GIVEN an automatic run half-way through a graph, WHEN the breadth-first search is chosen, THEN
// the run stops, the search is back at its start on the same graph with no step made, every
// square unvisited and the line empty, the run controls Ready; the steps from there are the
// breadth-first ones. Choosing the checked method again changes nothing.
TEST_F(MethodChoice, AChangeTakesTheSearchBackToItsStartOnTheSameGraph) {
    AdoptMatrix(MakeMatrix(30, {{0, 1}, {1, 2}, {3, 4}}));
    const CONNECTIVITY_MATRIX* graph = CurrentMatrix;
    Form1->CSpinEdit5->SetValue(1);
    Form1->Button8->Click();
    ASSERT_TRUE(WaitUntil([] { return History.position() >= 8; }, 5000));
    ChooseMethod(BreadthFirstSearch());
    EXPECT_EQ(Checks(), (std::vector<bool>{false, true}));
    const WindowState now = WindowState::Take();
    EXPECT_EQ(now.matrix, graph);
    EXPECT_EQ(History.position(), 0u);
    EXPECT_EQ(History.size(), 0u);
    EXPECT_EQ(now.colours, std::vector<TColor>(30, clLime));
    EXPECT_EQ(now.marks, std::vector<int>(30, Unvisited));
    EXPECT_EQ(now.stack_line, "");
    EXPECT_EQ(now.components, 0);
    EXPECT_EQ(now.controls, (RunControls{false, 0, "Авторежим", 0, true, true, true, true}));
    Application->ProcessMessages();
    EXPECT_EQ(History.position(), 0u) << "the automatic run went on";

    // Root 1, 2 to the back, 1 off the front.
    for (int k = 0; k < 3; ++k)
        SearchStep();
    EXPECT_EQ(Form1->Edit1->Text(), "2 ");
    EXPECT_EQ(VisitMarks[0], Finished);
    ChooseMethod(BreadthFirstSearch());
    EXPECT_EQ(History.position(), 3u);
    EXPECT_EQ(ResultBoxes(), 0);
}

// GIVEN the breadth-first search chosen, WHEN new graphs come (a random one, an empty one), THEN
// they are searched breadth-first, and the exercise on them is the breadth-first one.
TEST_F(MethodChoice, TheChoiceHoldsOverNewGraphs) {
    ChooseMethod(BreadthFirstSearch());
    Form1->Button1->Click();
    EXPECT_EQ(Search.method, &BreadthFirstSearch());
    EXPECT_EQ(Form1->Label4->Caption(), "Очередь:");
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    Form1->EmptyGraphItem->Click();
    EXPECT_EQ(Search.method, &BreadthFirstSearch());
    EXPECT_EQ(Checks(), (std::vector<bool>{false, true}));
    StartExercise();
    ASSERT_NE(ExerciseForm, nullptr);
    EXPECT_EQ(ExerciseForm->AlgorithmList->ItemCount(), 5);
    EXPECT_EQ(ExerciseForm->AlgorithmList->OnData(0, 1),
              "Новый корень: наименьшую непосещённую вершину ставим в очередь.");
}

// While the pupil makes the steps the method stays: its items are off, and a click on one changes
// nothing; once the exercise ends they act again.
TEST_F(MethodChoice, NoChangeWhileAnExerciseRuns) {
    AdoptMatrix(MakeMatrix(4, {{0, 1}}));
    StartExercise();
    ExerciseForm->SkipButton->Click();
    VertexPanels[0]->Click();
    ASSERT_EQ(History.position(), 1u);
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    for (TMenuItem* item : Form1->MethodItems)
        EXPECT_FALSE(item->Enabled()) << item->Caption();
    Form1->MethodItems[1]->Click();
    ChooseSearchMethod(BreadthFirstSearch());
    EXPECT_EQ(Search.method, &DepthFirstSearch());
    EXPECT_EQ(History.position(), 1u);
    ExerciseForm->FinishButton->Click();
    ChooseMethod(BreadthFirstSearch());
    EXPECT_EQ(History.position(), 0u);
}
