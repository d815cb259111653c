// A graph file that comes slowly and its progress window, through the real event loop: a pipe that
// a helper thread fills slowly, as a slow disk or network would.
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

class SlowFile : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The feeder learns from a failed write that the reader has gone.
        std::signal(SIGPIPE, SIG_IGN);
        pipe_ = folder_.file("graph");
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
TEST_F(SlowFile, ShowsItsProgressAndCancelKeepsTheGraph) {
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
TEST_F(SlowFile, ReadToItsEndIsAdopted) {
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

// GIVEN a graph on the screen, WHEN a FIFO is loaded that nobody writes to, or whose writer stalls
// in the middle of the file, THEN the window is not held inside the system's open() or read(): the
// progress window comes, says the file is being read and offers «Отмена», which ends the waiting,
// leaves the graph as it was and tells nothing.
TEST_F(SlowFile, AFifoThatGivesNothingIsWaitedForUntilCancelled) {
    for (const bool writer : {false, true}) {
        SCOPED_TRACE(writer ? "a writer that stalls" : "nobody writes");
        Modal().Clear();
        AdoptMatrix(MakeMatrix(3, {{0, 1}}));
        const CONNECTIVITY_MATRIX* matrix = CurrentMatrix;
        // The writer gives the count and a pair, then waits, the pipe open, until it is let go.
        std::atomic<bool> let_go{false};
        std::thread stalling;
        if (writer)
            stalling = std::thread([this, &let_go] {
                const int fd = open(pipe_.c_str(), O_WRONLY);
                if (fd < 0)
                    return;
                if (write(fd, "5\n1 2\n", 6) == 6)
                    while (!let_go)
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                close(fd);
            });
        const TProgressWatch watch([] {
            EXPECT_EQ(ProgressStepText(), "Чтение файла графа…");
            EXPECT_TRUE(ProgressOffersCancel());
            EXPECT_TRUE(ClickProgressCancel());
        });
        Modal().open_answers.push_back(pipe_);
        Form1->Button2->Click();
        let_go = true;
        if (stalling.joinable()) {
            // A writer still waiting in its open() is let through by a reader that comes and goes.
            const int fd = open(pipe_.c_str(), O_RDONLY | O_NONBLOCK);
            stalling.join();
            if (fd >= 0)
                close(fd);
        }
        EXPECT_TRUE(watch.Seen());
        EXPECT_TRUE(Modal().shown.empty()) << Modal().shown.front().text;
        EXPECT_EQ(TProgressForm::Current(), nullptr);
        EXPECT_EQ(CurrentMatrix, matrix);
    }
}

} // namespace
