// Long work and its progress window, through the real event loop: a graph file read from a pipe
// that a helper thread fills slowly, as a slow disk or network would, and random graphs whose draws
// come slowly.
#include "Unit1Adoption.h"
#include "app_fixture.h"
#include "fed_draws.h"
#include "graph_memory.h"
#include "mouse.h"
#include "progress_window.h"
#include "snapshot.h"
#include "temp_folder.h"
#include "wait.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Progress : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The feeder learns from a failed write that the reader has gone.
        std::signal(SIGPIPE, SIG_IGN);
        pipe_ = (folder_ / "graph").string();
        ASSERT_EQ(mkfifo(pipe_.c_str(), 0600), 0);
    }
    void TearDown() override {
        if (feeder_.joinable())
            feeder_.join();
        AppFixture::TearDown();
    }

    // Fills the pipe with a graph of 3,000 vertices and the pair 1 2 over and over, a piece of
    // 64 KiB every few milliseconds, until the reader goes away or `pieces` pieces are written.
    void StartFeeding(int pieces) {
        feeder_ = std::thread([this, pieces] {
            const int fd = open(pipe_.c_str(), O_WRONLY);
            if (fd < 0)
                return;
            std::string piece;
            while (piece.size() < 65536)
                piece += "1 2\n";
            bool open_end = write(fd, "3000\n", 5) == 5;
            for (int k = 0; open_end && k < pieces; ++k) {
                open_end =
                    write(fd, piece.data(), piece.size()) == static_cast<ssize_t>(piece.size());
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                ++written_;
            }
            close(fd);
        });
    }

    const TempFolder folder_{"graph-progress"};
    std::string pipe_;
    std::thread feeder_;
    std::atomic<int> written_{0};
};

// GIVEN a graph being searched automatically, WHEN a file that comes slowly is loaded, THEN a
// progress window says that the file is being read and offers «Отмена»; meanwhile the main window
// still shows the old graph and no step is taken; «Отмена» ends the reading, leaves everything as
// it was without a message, and the automatic run goes on.
TEST_F(Progress, ASlowFileShowsItsProgressAndCancelKeepsTheGraph) {
    Form1->CSpinEdit4->SetValue(12);
    Form1->CSpinEdit1->SetValue(30);
    Form1->Button1->Click();
    Application->ProcessMessages();
    const CONNECTIVITY_MATRIX* matrix = CurrentMatrix;
    std::vector<TPanel*> squares;
    for (const auto& square : VertexPanels)
        squares.push_back(square.get());
    const TSnapshot shown = ScreenSnapshot(*Form1);
    ASSERT_GT(shown.Width, 0);

    const TProgressWatch watch([&] {
        EXPECT_TRUE(ProgressShowing());
        EXPECT_EQ(ProgressStepText(), "Чтение файла графа…");
        EXPECT_TRUE(ProgressOffersCancel());
        // Ticks of the automatic run and paints wait for the work, however long it runs.
        Form1->PaintBox1->Invalidate();
        for (int k = 0; k < 20; ++k)
            Application->ProcessMessages();
        EXPECT_EQ(VisitMarks, std::vector<int>(12, Unvisited));
        const TSnapshot now = ScreenSnapshot(*Form1);
        EXPECT_TRUE(now.Pixels == shown.Pixels) << "the main window no longer shows its graph";
        EXPECT_TRUE(ClickProgressCancel());
    });
    StartFeeding(1000);
    Form1->CSpinEdit5->SetValue(1);
    Form1->Button8->Click();
    Modal().open_answers.push_back(pipe_);
    Form1->Button2->Click();

    EXPECT_TRUE(watch.Seen()) << "no progress window while the file came for "
                              << written_ * 65536 / 1000 << " kB";
    EXPECT_LT(written_, 1000) << "the reading went on after «Отмена»";
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
    EXPECT_EQ(TProgressForm::Current(), nullptr);
    EXPECT_EQ(CurrentMatrix, matrix);
    ASSERT_EQ(VertexPanels.size(), squares.size());
    for (std::size_t i = 0; i < squares.size(); ++i)
        EXPECT_EQ(VertexPanels[i].get(), squares[i]);
    EXPECT_EQ(Form2->StringGrid1->ColCount(), 13);
    EXPECT_TRUE(Form1->Timer1->Enabled());

    // The automatic run goes on with the kept graph.
    EXPECT_TRUE(WaitUntil([] { return VisitMarks[0] != Unvisited; }, 10000));
}

// GIVEN the same slow file fed to its end, THEN the progress window goes away by itself and the
// file's graph is adopted.
TEST_F(Progress, ASlowFileReadToItsEndIsAdopted) {
    const TProgressWatch watch([] {});
    StartFeeding(150);
    Modal().open_answers.push_back(pipe_);
    Form1->Button2->Click();
    EXPECT_TRUE(watch.Seen());
    EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
    EXPECT_EQ(TProgressForm::Current(), nullptr);
    ASSERT_NE(CurrentGraph, nullptr);
    EXPECT_EQ(CurrentMatrix->get_vertex_count(), 3000);
    EXPECT_EQ(CurrentMatrix->cell(0, 1), 1);
}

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
    const CONNECTIVITY_MATRIX* old_matrix = CurrentMatrix;

    // Just too little memory for both graphs at once, whatever the safety margin.
    const std::uint64_t needed = NewGraphBytes(550, matrix_bytes(550));
    const std::uint64_t too_little = (needed + (256ULL << 20)) * 8 / 7 - 8;
    SetAvailableMemory([=] { return too_little; });

    const TProgressWatch watch([&] {
        EXPECT_EQ(ProgressStepText(), "Создание случайного графа…");
        EXPECT_FALSE(ProgressOffersCancel());
        EXPECT_NE(CurrentMatrix, old_matrix) << "the old graph was still there";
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
    const CONNECTIVITY_MATRIX* old_matrix = CurrentMatrix;
    const std::uint64_t needed = NewGraphBytes(550, matrix_bytes(550));
    const std::uint64_t too_little = (needed + (256ULL << 20)) * 8 / 7 - 8;
    SetAvailableMemory([=] { return too_little; });

    const TProgressWatch watch([&] {
        ASSERT_NE(CurrentMatrix, old_matrix) << "the old graph was still there";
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
