// Long work and its progress window, through the real event loop: random graphs whose draws come
// slowly. (A graph file that comes slowly: slow_file_posix_test.cpp.)
#include "Unit1Adoption.h"
#include "WindowNotices.h"
#include "app_fixture.h"
#include "fed_draws.h"
#include "graph_memory.h"
#include "mouse.h"
#include "progress_window.h"
#include "snapshot.h"
#include "wait.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Progress = AppFixture;

// What the program shows of its graph and its search, to hold against itself later.
struct Shown {
    const CONNECTIVITY_MATRIX* matrix;
    std::vector<TPanel*> squares;
    std::vector<TColor> colors;
    std::vector<int> marks;
    std::vector<int> stack;
    std::string stack_line;
    std::vector<std::string> cells;
    TSnapshot main_window;
    TSnapshot matrix_window;

    static Shown Now() {
        Shown s{CurrentMatrix, {}, {}, VisitMarks, *SearchStack, Form1->Edit1->Text(), {}, {}, {}};
        for (const auto& square : VertexPanels) {
            s.squares.push_back(square.get());
            s.colors.push_back(square->Color());
        }
        for (int r = 0; r < Form2->StringGrid1->RowCount(); ++r)
            for (int c = 0; c < Form2->StringGrid1->ColCount(); ++c)
                s.cells.push_back(Form2->StringGrid1->Cells(c, r));
        s.main_window = ScreenSnapshot(*Form1);
        s.matrix_window = ScreenSnapshot(*Form2);
        return s;
    }
};

// GIVEN a random graph of 12 vertices, searched a few steps, with its matrix window, WHEN a random
// graph of 800 vertices whose draws come slowly is asked for, THEN a progress window says so and
// offers «Отмена»; while it is up, both windows go on showing what they last drew however they are
// asked to repaint, and a mouse click on the main window's «Авторежим» does not reach it; a mouse
// click on «Отмена» leaves the graph, its squares and their colours, the matrix window and the
// search as they were, without a message; the same click on «Авторежим» then starts the run.
TEST_F(Progress, CancelWhileMakingARandomGraphKeepsEverything) {
    Form1->CSpinEdit4->SetValue(12);
    Form1->CSpinEdit1->SetValue(30);
    Form1->Button1->Click();
    for (int k = 0; k < 4; ++k)
        SearchStep();
    Application->ProcessMessages();
    const Shown before = Shown::Now();
    ASSERT_GT(before.main_window.Width, 0);
    ASSERT_GT(before.matrix_window.Width, 0);
    ASSERT_NE(before.marks, std::vector<int>(12, Unvisited));

    const TProgressWatch watch([&] {
        EXPECT_EQ(ProgressStepText(), "Создание случайного графа…");
        EXPECT_TRUE(ProgressOffersCancel());
        Form1->PaintBox1->Invalidate();
        Form1->Panel1->Invalidate();
        Form2->Invalidate();
        Application->ProcessMessages();
        EXPECT_TRUE(ScreenSnapshot(*Form1).Pixels == before.main_window.Pixels)
            << "the main window no longer shows what it last drew";
        EXPECT_TRUE(ScreenSnapshot(*Form2).Pixels == before.matrix_window.Pixels)
            << "the matrix window no longer shows what it last drew";
        ClickWithMouse(*Form1->Button8);
        EXPECT_FALSE(Form1->Timer1->Enabled()) << "a click reached the main window";
        EXPECT_EQ(Form1->Button8->Caption(), "Авторежим");
        EXPECT_TRUE(ClickProgressCancel());
    });
    const SlowDraws slowly;
    Form1->CSpinEdit4->SetValue(800);
    Form1->Button1->Click();

    ASSERT_TRUE(watch.Seen()) << "no progress window while the graph was made";
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
    EXPECT_EQ(TProgressForm::Current(), nullptr);
    const Shown after = Shown::Now();
    EXPECT_EQ(after.matrix, before.matrix);
    EXPECT_EQ(CurrentMatrix->get_vertex_count(), 12);
    EXPECT_EQ(after.squares, before.squares);
    EXPECT_EQ(after.colors, before.colors);
    EXPECT_EQ(after.marks, before.marks);
    EXPECT_EQ(after.stack, before.stack);
    EXPECT_EQ(after.stack_line, before.stack_line);
    EXPECT_EQ(after.cells, before.cells);
    EXPECT_TRUE(Form2->Visible());

    // The click that the progress window kept from the main window reaches it now.
    ClickWithMouse(*Form1->Button8);
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->Button8->Caption(), "Стоп");
}

// GIVEN a random graph of 550 vertices being searched automatically and only the room that it
// gives back for the next one, WHEN another of 550 vertices whose draws come slowly is asked for,
// THEN the old graph goes first and the progress window shows the making of the new one without
// «Отмена»; while it is up, the main window still shows the old graph's picture, no step is taken
// on the half-made graph and a click on the main window does not reach it; at the end the new
// graph is in place, painted, and the automatic run goes on with it.
TEST_F(Progress, AfterTheOldGraphIsGoneTheProgressOffersNoCancel) {
    Form1->CSpinEdit4->SetValue(550);
    Form1->CSpinEdit1->SetValue(1);
    Form1->Button1->Click();
    Form1->CSpinEdit5->SetValue(1);
    Form1->Button8->Click();
    Application->ProcessMessages();
    const TSnapshot old_picture = ScreenSnapshot(*Form1);
    bool old_graph_gone = false;
    const auto going = GraphGoing().Listen([&] { old_graph_gone = true; });

    // Just too little memory for both graphs at once, whatever the safety margin.
    const std::uint64_t needed = NewGraphBytes(550, matrix_bytes(550));
    const std::uint64_t too_little = (needed + (256ULL << 20)) * 8 / 7 - 8;
    SetAvailableMemory([=] { return too_little; });

    const TProgressWatch watch([&] {
        EXPECT_EQ(ProgressStepText(), "Создание случайного графа…");
        EXPECT_FALSE(ProgressOffersCancel());
        EXPECT_TRUE(old_graph_gone) << "the old graph was still there";
        Form1->PaintBox1->Invalidate();
        // Several ticks of the run come due meanwhile, and must wait.
        WaitForTicks(1, 10);
        EXPECT_EQ(VisitMarks[0], Unvisited) << "a step was taken on the half-made graph";
        EXPECT_TRUE(ScreenSnapshot(*Form1).Pixels == old_picture.Pixels)
            << "the main window no longer shows the old graph";
        ClickWithMouse(*Form1->Button8);
        EXPECT_EQ(Form1->Button8->Caption(), "Стоп") << "a click reached the main window";
    });
    const SlowDraws slowly;
    Form1->CSpinEdit1->SetValue(30);
    Form1->Button1->Click();

    ASSERT_TRUE(watch.Seen()) << "no progress window while the graph was made";
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
    ASSERT_NE(CurrentMatrix, nullptr);
    EXPECT_EQ(CurrentMatrix->get_vertex_count(), 550);
    EXPECT_EQ(VertexPanels.size(), 550u);
    EXPECT_EQ(Form2->StringGrid1->ColCount(), 551);
    EXPECT_TRUE(WaitUntil([] { return VisitMarks[0] != Unvisited; }, 10000));

    // Stopped, the run leaves the screen to catch up with the new graph.
    Form1->Button8->Click();
    EXPECT_TRUE(
        WaitUntil([] { return ScreenSnapshot(*Form1).Pixels == Snapshot(*Form1).Pixels; }, 10000))
        << "the screen never showed the new state";
    EXPECT_FALSE(ScreenSnapshot(*Form1).Pixels == old_picture.Pixels)
        << "the new graph was never painted";
}

// GIVEN the same replacement that disposes of the old graph first, WHEN the main window and the
// matrix window are hidden and shown again while the new graph is made, THEN both come back with
// what they last drew, not with a picture of the half-made graph.
TEST_F(Progress, AWindowShownAgainDuringTheWorkShowsWhatItLastDrew) {
    Form1->CSpinEdit4->SetValue(550);
    Form1->CSpinEdit1->SetValue(1);
    Form1->Button1->Click();
    Application->ProcessMessages();
    const TSnapshot main_window = ScreenSnapshot(*Form1);
    const TSnapshot matrix_window = ScreenSnapshot(*Form2);
    ASSERT_GT(main_window.Width, 0);
    ASSERT_GT(matrix_window.Width, 0);
    bool old_graph_gone = false;
    const auto going = GraphGoing().Listen([&] { old_graph_gone = true; });
    const std::uint64_t needed = NewGraphBytes(550, matrix_bytes(550));
    const std::uint64_t too_little = (needed + (256ULL << 20)) * 8 / 7 - 8;
    SetAvailableMemory([=] { return too_little; });

    const TProgressWatch watch([&] {
        ASSERT_TRUE(old_graph_gone) << "the old graph was still there";
        for (TForm* form : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2)}) {
            form->Hide();
            Application->ProcessMessages();
            form->Show();
            for (int k = 0; k < 5; ++k)
                Application->ProcessMessages();
        }
        EXPECT_TRUE(ScreenSnapshot(*Form1).Pixels == main_window.Pixels)
            << "the main window came back with another picture";
        EXPECT_TRUE(ScreenSnapshot(*Form2).Pixels == matrix_window.Pixels)
            << "the matrix window came back with another picture";
    });
    const SlowDraws slowly;
    Form1->CSpinEdit1->SetValue(30);
    Form1->Button1->Click();

    ASSERT_TRUE(watch.Seen()) << "no progress window while the graph was made";
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
    EXPECT_EQ(CurrentMatrix->get_vertex_count(), 550);
    EXPECT_TRUE(
        WaitUntil([] { return ScreenSnapshot(*Form1).Pixels == Snapshot(*Form1).Pixels; }, 10000))
        << "the screen never showed the new graph";
    EXPECT_FALSE(ScreenSnapshot(*Form1).Pixels == main_window.Pixels)
        << "the new graph was never painted";
}

} // namespace
