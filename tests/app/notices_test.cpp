// A view that follows the search or the graph is one registration: it hears every move of the
// search and every replacement of the graph, whatever made it, without any handler knowing it.
#include "ExerciseWindow.h"
#include "Unit1Edit.h"
#include "Unit1Moves.h"
#include "Unit1Random.h"
#include "WindowNotices.h"
#include "app_fixture.h"
#include "exercise_actions.h"
#include "temp_folder.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using Notices = AppFixture;

// GIVEN a listener that counts the moves it is told of, registered once, WHEN the search is moved
// every way there is (a step by the timer, back, a jump, the end, a pupil's right action, an edit
// that starts it again), THEN it hears each, with where the search was and where it is now.
TEST_F(Notices, AListenerHearsEveryMoveOfTheSearch) {
    AdoptMatrix(MakeMatrix(4, {{0, 1}, {1, 2}}));
    std::vector<SearchMove> heard;
    const auto listening =
        SearchMoved().Listen([&](const SearchMove& move) { heard.push_back(move); });

    SearchStep();
    SearchStep();
    Form1->StepBackItemClick(nullptr);
    GoToStep(2);
    GoToEnd();
    const std::size_t end = History.position();
    StartExercise();
    ExerciseForm->SkipButtonClick(nullptr);
    ExerciseForm->SquareClick(0);
    ExerciseForm->FinishButtonClick(nullptr);
    ToggleEdgeByHand(0, 3);

    struct Expected {
        MoveKind kind;
        std::size_t from;
        std::size_t to;
    };
    const std::vector<Expected> expected = {
        {MoveKind::Step, 0, 1}, {MoveKind::Step, 1, 2},     {MoveKind::Jump, 2, 1},
        {MoveKind::Jump, 1, 2}, {MoveKind::Jump, 2, end},   {MoveKind::Jump, end, 0},
        {MoveKind::Jump, 0, 0}, {MoveKind::Exercise, 0, 1}, {MoveKind::Restart, 1, 0},
    };
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("move " + std::to_string(k + 1));
        EXPECT_EQ(heard[k].kind, expected[k].kind);
        EXPECT_EQ(heard[k].from, expected[k].from);
        EXPECT_EQ(heard[k].to, expected[k].to);
    }
    // A step says what it did and which square it recoloured.
    EXPECT_TRUE(heard[0].one_step);
    EXPECT_EQ(heard[0].step.branch, StepBranch::NewRoot);
    EXPECT_EQ(heard[0].recoloured, std::vector<int>{0});
}

// GIVEN a piece of per-graph state kept by a view, reset in its one listener, WHEN the graph is
// replaced every way there is (a random graph, a file, an empty graph, a vertex edit, an edge
// edit, and no graph after a failure), THEN the listener hears each, with what kind of change it
// was, and the state it keeps is reset each time.
TEST_F(Notices, APieceOfPerGraphStateNeedsOneReset) {
    int kept = 0;
    std::vector<GraphChange> heard;
    const auto listening = GraphReplaced().Listen([&](const GraphReplacement& replacement) {
        kept = 0;
        heard.push_back(replacement.change);
    });
    const TempFolder folder{"notices"};
    const std::string path = (folder / "graph.txt").string();
    std::ofstream(path) << "3\n1 2\n";

    Form1->Button1->Click();
    kept = 1;
    LoadGraphFile(path);
    EXPECT_EQ(kept, 0);
    kept = 1;
    AdoptEmptyGraph(5);
    EXPECT_EQ(kept, 0);
    AddVertexByHand();
    ToggleEdgeByHand(0, 1);
    ReturnToNoGraph();
    EXPECT_EQ(heard, (std::vector<GraphChange>{GraphChange::New, GraphChange::New, GraphChange::New,
                                               GraphChange::Edited, GraphChange::Edited,
                                               GraphChange::None}));
}

} // namespace
