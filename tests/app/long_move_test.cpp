// Long work in the window given up with «Отмена»: a move through many steps walks the search back
// and leaves the window as it was before it, and a save leaves the file that was there whole. The
// progress window comes up half a second into the work by the progress's clock, which here moves
// on a millisecond at every look, so that it comes up part-way through the work on any machine.
#include "StepLog.h"
#include "Unit1Moves.h"
#include "app_fixture.h"
#include "edge_lists.h"
#include "file_text.h"
#include "mouse.h"
#include "progress_window.h"
#include "step_log_list.h"
#include "temp_folder.h"
#include "wait.h"
#include "window_state.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A graph of 300 vertices with about 900 steps, many more than the looks at the clock that bring up
// the progress window.
constexpr int Vertices = 300;

class LongWork : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        SetProgressClock([this] { return ++now_; });
        AdoptMatrix(MatrixOfEdges(Vertices, RandomEdges(Vertices, 0.004, 21, false)));
    }
    void TearDown() override {
        SetProgressClock(nullptr);
        AppFixture::TearDown();
    }

    long long now_ = 0;
};

// What a move may change: the window, where the search is among the steps made and how far they
// reach, and what the step log holds and selects.
struct MoveState {
    WindowState window;
    std::size_t position = 0;
    std::size_t furthest = 0;
    int log_rows = 0;
    int log_selection = -1;

    bool operator==(const MoveState&) const = default;

    static MoveState Take() {
        return {WindowState::Take(), History.position(), History.size(),
                StepLogForm->ListView1->ItemCount(), StepLogForm->ListView1->ItemIndex()};
    }
};

std::ostream& operator<<(std::ostream& out, const MoveState& s) {
    return out << s.window << "; step " << s.position << " of " << s.furthest << ", log rows "
               << s.log_rows << " with " << s.log_selection << " selected";
}

struct MoveCase {
    const char* name;
    // Where the search is brought first, from the start: the end first, then back to this step.
    bool end_reached;
    std::size_t at_step;
    // With «Авторежим» running when the move is asked for.
    bool running;
    // The move, as its menu item asks for it.
    TMenuItem* (*item)();
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class CancelledMove : public LongWork, public testing::WithParamInterface<MoveCase> {};

// GIVEN the search somewhere among its steps with the step log open, WHEN a move through hundreds
// of steps is asked for and «Отмена» is clicked while its progress window is up, THEN the search
// is walked back: the squares, the stack line, the counters, the run controls, the position among
// the steps and how far they reach, and the log's rows and selection are as before the move, and
// no message is shown.
TEST_P(CancelledMove, LeavesTheWindowAsBeforeTheMove) {
    const MoveCase& c = GetParam();
    if (c.end_reached) {
        GoToEnd();
        Modal().Clear();
    } else {
        for (std::size_t k = 0; k < c.at_step + 40; ++k)
            SearchStep();
    }
    GoToStep(c.at_step);
    ShowStepLog();
    if (c.running)
        Form1->Button8->Click();
    const MoveState before = MoveState::Take();
    ASSERT_EQ(before.position, c.at_step);

    const TProgressWatch watch([] {
        EXPECT_TRUE(ProgressOffersCancel());
        EXPECT_TRUE(ClickProgressCancel());
    });
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    c.item()->Click();

    ASSERT_TRUE(watch.Seen()) << "no progress window during the move";
    EXPECT_EQ(MoveState::Take(), before);
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
    EXPECT_EQ(TProgressForm::Current(), nullptr);
    // The log shows what it holds: the rows and the selection of before.
    EXPECT_TRUE(WaitUntil(
        [&before] {
            return StepLogShownRows() == before.log_rows &&
                   StepLogShownSelection() == before.log_selection;
        },
        5000));
}

INSTANTIATE_TEST_SUITE_P(Moves, CancelledMove,
                         testing::Values(MoveCase{"ToAnEndNotReachedYet", false, 60, false,
                                                  [] { return Form1->ToEndItem; }},
                                         MoveCase{"ToAnEndNotReachedYetWhileRunning", false, 60,
                                                  true, [] { return Form1->ToEndItem; }},
                                         MoveCase{"ToTheEndReachedBefore", true, 0, false,
                                                  [] { return Form1->ToEndItem; }},
                                         MoveCase{"BackToTheStart", true, 700, false,
                                                  [] { return Form1->ToStartItem; }}),
                         [](const auto& info) { return std::string(info.param.name); });

// GIVEN a graph file already saved, WHEN the graph is saved over it and «Отмена» is clicked while
// the progress window is up, THEN the old file is there whole, nothing else is left in its folder,
// and no message is shown.
TEST_F(LongWork, ACancelledSaveLeavesTheOldFileWhole) {
    const TempFolder folder{"cancelled-save"};
    const fs::path file = folder / "граф.txt";
    std::ofstream(file, std::ios::binary) << "3\n1 2\n";
    AdoptMatrix(MatrixOfEdges(2000, RandomEdges(2000, 0.001, 5, false)));

    const TProgressWatch watch([] { EXPECT_TRUE(ClickProgressCancel()); });
    Modal().save_answers.push_back(file.string());
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    Form1->SaveGraphItem->Click();

    ASSERT_TRUE(watch.Seen()) << "no progress window while the graph was saved";
    EXPECT_EQ(ReadAll(file), "3\n1 2\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
}

} // namespace
