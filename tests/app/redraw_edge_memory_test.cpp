// An edge redrawn where memory runs short: whichever large allocation of the redrawing fails (the
// counts of the lines among them), the drawing still ends as the fresh drawing of the edited graph,
// and nothing escapes to the user.
#include "app_fixture.h"
#include "failing_allocations.h"
#include "snapshot.h"

#include <cstddef>

using EdgeRedrawnShortOfMemory = AppFixture;

TEST_F(EdgeRedrawnShortOfMemory, EveryFailingAllocationEndsInTheFreshDrawing) {
    for (std::size_t fail_at = 1;; ++fail_at) {
        SCOPED_TRACE(fail_at);
        AdoptMatrix(MakeMatrix(8, {{0, 4}, {1, 5}, {2, 6}, {3, 7}}));
        bool failed = false;
        {
            const LargeAllocationFailure failure(fail_at);
            CurrentMatrix->cell(0, 4) = 0;
            RedrawEdge(0, 4);
            CurrentMatrix->cell(1, 1) = 1;
            RedrawEdge(1, 1);
            CurrentMatrix->cell(2, 6) = 0;
            RedrawEdge(2, 6);
            failed = failure.Failed();
        }
        const TSnapshot edited = Snapshot(*Form1->Panel1);
        RepaintGraph();
        EXPECT_TRUE(edited.Pixels == Snapshot(*Form1->Panel1).Pixels);
        EXPECT_TRUE(Modal().shown.empty());
        if (!failed)
            break;
        ASSERT_LT(fail_at, 50u);
    }
}
