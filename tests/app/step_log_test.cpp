// The step log window on classroom screens: it opens showing every column, its sentences whole on
// as many lines as they need, the present step in sight, and it can be resized. The scaled test
// run repeats these tests at 125 %, 150 % and 200 %.
#include "StepLog.h"
#include "Unit1Moves.h"
#include "app_fixture.h"
#include "method_choice.h"
#include "mouse.h"
#include "snapshot.h"
#include "step_log_list.h"
#include "wait.h"

#include "component_colours.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <tuple>

namespace {

// The column of the sentences, the last of the log.
constexpr int Explanation = 7;

struct Screen {
    const char* name;
    TRect area;
};

class StepLogOnScreen
    : public AppFixture,
      public testing::WithParamInterface<std::tuple<Screen, const SearchMethod*>> {
protected:
    TRect ScreenWorkArea() const override { return Area(); }
    static TRect Area() { return std::get<0>(GetParam()).area; }

    void SetUp() override {
        AppFixture::SetUp();
        ChooseMethod(*std::get<1>(GetParam()));
    }

    // The complete graph on eight vertices beside a ninth alone: its retreats name three
    // neighbours and «и ещё» more, the longest sentences a search of it has.
    static void AdoptLongSentences() {
        constexpr int n = 9;
        auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
        for (int i = 0; i < 8; ++i)
            for (int j = i + 1; j < 8; ++j)
                matrix->cell(i, j) = 1;
        AdoptMatrix(std::move(matrix));
    }

    // Waits until the log shows every step with the present one selected.
    static bool LogFollows() {
        return WaitUntil(
            [] {
                return StepLogShownRows() == static_cast<int>(History.size()) &&
                       StepLogShownSelection() == static_cast<int>(History.position()) - 1;
            },
            5000);
    }

    static int LongestSentenceRow() {
        int longest = 0;
        for (int row = 1; row < StepLogShownRows(); ++row)
            if (StepLogShownText(row, Explanation).size() >
                StepLogShownText(longest, Explanation).size())
                longest = row;
        return longest;
    }

    static void ExpectEveryColumnOnTheScreenAndWhole(int row, const TRect& area) {
        ASSERT_TRUE(StepLogRowInSight(row)) << "row " << row;
        for (int column = 0; column < StepLogShownColumns(); ++column) {
            SCOPED_TRACE("column " + std::to_string(column) + ": " + StepLogShownText(row, column));
            const TRect cell = StepLogCellOnScreen(row, column);
            EXPECT_GE(cell.Left, area.Left);
            EXPECT_LE(cell.Right, area.Right);
            EXPECT_GE(cell.Top, area.Top);
            EXPECT_LE(cell.Bottom, area.Bottom);
            EXPECT_TRUE(StepLogCellShownWhole(row, column));
        }
    }
};

// GIVEN a finished search with long sentences, WHEN the log opens, THEN the present (last) row is
// in sight, and on the row with the longest sentence every column lies on the screen with its text
// whole, the sentence on several lines.
TEST_P(StepLogOnScreen, OpensWithEveryColumnOnTheScreenAndTheSentencesWhole) {
    AdoptLongSentences();
    GoToEnd();
    ShowStepLog();
    ASSERT_NE(StepLogForm, nullptr);
    ASSERT_TRUE(LogFollows());
    TListView* list = StepLogForm->ListView1;
    EXPECT_TRUE(StepLogRowInSight(StepLogShownRows() - 1));

    const int longest = LongestSentenceRow();
    ASSERT_NE(StepLogShownText(longest, Explanation).find("и ещё"), std::string::npos);
    GoToStep(static_cast<std::size_t>(longest) + 1);
    ASSERT_TRUE(LogFollows());
    ExpectEveryColumnOnTheScreenAndWhole(longest, Area());
    // Whole although one line of the column could not hold it: the row grew to its lines.
    EXPECT_GT(list->TextWidth(StepLogShownText(longest, Explanation)),
              list->ColumnWidth(Explanation));
}

// GIVEN the log open, WHEN the teacher drags it narrower and then wider, THEN the list fills the
// window each time, the sentences stay whole on more or fewer lines, and the present row stays in
// sight.
TEST_P(StepLogOnScreen, CanBeResizedAndKeepsTheSentencesWhole) {
    AdoptLongSentences();
    for (int i = 0; i < 12; ++i)
        SearchStep();
    ShowStepLog();
    ASSERT_TRUE(LogFollows());
    TListView* list = StepLogForm->ListView1;
    const int present = static_cast<int>(History.position()) - 1;
    for (const int width : {StepLogForm->LeastWidth(), StepLogForm->WantedWidth() + 200}) {
        SCOPED_TRACE("width " + std::to_string(width));
        DragWindowSize(*StepLogForm, width, 400);
        ASSERT_TRUE(WaitUntil([list, width] { return list->Width() == width; }, 3000));
        EXPECT_EQ(list->Height(), 400);
        EXPECT_TRUE(WaitUntil(
            [present] {
                return StepLogRowInSight(present) && StepLogCellShownWhole(present, Explanation);
            },
            3000))
            << StepLogShownText(present, Explanation);
    }
}

// A finished vertex's row shows its colour as a swatch beside the colour's name.
TEST_P(StepLogOnScreen, TheColourColumnShowsASwatch) {
    AdoptMatrix(MakeMatrix(2, {}));
    SearchStep();
    SearchStep(); // vertex 1 finished in the first component's colour
    ShowStepLog();
    ASSERT_TRUE(LogFollows());
    TListView* list = StepLogForm->ListView1;
    ASSERT_EQ(StepLogShownText(1, 5), std::string(component_colour(0).name));
    // The pixels of the colour along the middle line of a row's «Цвет» cell.
    const double ratio = PixelRatio(*list);
    const TSnapshot shot = Snapshot(*list);
    const auto coloured = [&](int at_row) {
        const TRect row = StepLogRowRect(at_row);
        const int left =
            row.Left + StepLogCellOnScreen(at_row, 5).Left - StepLogCellOnScreen(at_row, 0).Left;
        const int y = static_cast<int>((row.Top + row.Height() / 2) * ratio);
        int pixels = 0;
        for (int x = left; x < left + list->ColumnWidth(5); ++x)
            pixels += shot.At(static_cast<int>(x * ratio), y) == component_colour(0).rgb();
        return pixels;
    };
    EXPECT_GE(coloured(1), 8);
    EXPECT_EQ(coloured(0), 0) << "a step that finishes no vertex shows no swatch";
}

INSTANTIATE_TEST_SUITE_P(
    ClassroomScreens, StepLogOnScreen,
    testing::Combine(testing::Values(Screen{"Screen1024x768", {0, 0, 1024, 768}},
                                     Screen{"Screen1366x768", {0, 0, 1366, 768}}),
                     testing::ValuesIn(BothMethods())),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               MethodTestName(std::get<1>(info.param));
    });

using StepLogMethods = AppFixture;

// GIVEN the log open on steps of the depth-first search, WHEN the breadth-first search is chosen
// and stepped, THEN the log's rows are its steps in its words, the line's column is headed
// «Очередь», and the depth-first search chosen again gives the log as it was.
TEST_F(StepLogMethods, TheLogFollowsTheMethodChosen) {
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    for (int i = 0; i < 3; ++i)
        SearchStep();
    ShowStepLog();
    ASSERT_TRUE(WaitUntil([] { return StepLogShownRows() == 3; }, 5000));
    const int action_width = StepLogForm->ListView1->ColumnWidth(1);
    const int stack_width = StepLogForm->ListView1->ColumnWidth(3);
    EXPECT_EQ(StepLogShownHeader(3), "Стек");
    EXPECT_EQ(StepLogShownText(2, 1), "возврат");

    ChooseMethod(BreadthFirstSearch());
    ASSERT_TRUE(WaitUntil([] { return StepLogShownRows() == 0; }, 5000));
    for (int i = 0; i < 3; ++i)
        SearchStep();
    ASSERT_TRUE(WaitUntil([] { return StepLogShownRows() == 3; }, 5000));
    EXPECT_EQ(StepLogShownHeader(3), "Очередь");
    EXPECT_EQ(StepLogShownText(1, 1), "сосед в очередь");
    EXPECT_EQ(StepLogShownText(2, 1), "из очереди");
    EXPECT_EQ(StepLogShownText(2, 3), "2 ");
    EXPECT_TRUE(StepLogCellShownWhole(1, 1));

    ChooseMethod(DepthFirstSearch());
    for (int i = 0; i < 3; ++i)
        SearchStep();
    ASSERT_TRUE(WaitUntil([] { return StepLogShownRows() == 3; }, 5000));
    EXPECT_EQ(StepLogShownHeader(3), "Стек");
    EXPECT_EQ(StepLogShownText(2, 1), "возврат");
    EXPECT_EQ(StepLogShownText(2, 3), "1 ");
    EXPECT_EQ(StepLogForm->ListView1->ColumnWidth(1), action_width);
    EXPECT_EQ(StepLogForm->ListView1->ColumnWidth(3), stack_width);
}

} // namespace
