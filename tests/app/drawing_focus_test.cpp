// The drawing and the keyboard: a click on the drawing or on a square takes the keyboard from the
// spin edits, so that the program's shortcuts act on the graph; the drawing shows a focus frame of
// its own while it has the keyboard, and says in its corner that «Правка графа» is on. Neither
// shows in a picture of the drawing.
#include "Unit1Clicks.h"
#include "app_fixture.h"
#include "keyboard.h"
#include "mouse.h"
#include "png_file.h"
#include "snapshot.h"
#include "wait.h"

#include "picture_grab.h"

#include <string>

namespace {

class DrawingFocus : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        AdoptMatrix(MakeMatrix(6, {{0, 1}}));
        Form1->Show();
        ASSERT_TRUE(WaitUntil([] { return Form1->Active(); }, 2000));
    }

    // The teacher typed into «Количество вершин», which keeps the keyboard.
    static void TypeIntoTheVertexCount() {
        Form1->CSpinEdit4->SetFocus();
        ASSERT_TRUE(WaitUntil([] { return Form1->ActiveControl() == Form1->CSpinEdit4; }, 2000));
        PressKey('A', ssCtrl);
        TypeText("12");
    }

    // The pixel at (x, y) of the drawing's layout as the screen shows it now.
    static std::uint32_t DrawingPixel(int x, int y) {
        const double ratio = PixelRatio(*Form1->Panel1);
        const TSnapshot shot = Snapshot(*Form1->Panel1);
        return shot.At(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    }
    // Whether a dotted frame runs just inside the drawing's bevel along its left edge.
    static bool FocusFrameShows() {
        int black = 0;
        for (int y = 100; y < 140; ++y)
            black += DrawingPixel(2, y) == 0x000000;
        return black >= 10;
    }
};

// GIVEN the teacher typed into «Количество вершин», WHEN they click the drawing's empty area, THEN
// the spin edit gives up the keyboard, its typing taken as its value, the drawing shows its focus
// frame, and Ctrl+E turns «Правка графа» on; once Tab takes the keyboard on, the frame goes.
TEST_F(DrawingFocus, AClickOnTheDrawingTakesTheKeyboardAndTheShortcutsAct) {
    TypeIntoTheVertexCount();
    ASSERT_FALSE(FocusFrameShows());
    ClickWithMouseAt(*Form1->Panel1, 272, 256);
    EXPECT_NE(Form1->ActiveControl(), Form1->CSpinEdit4);
    EXPECT_EQ(Form1->CSpinEdit4->Value(), 12);
    EXPECT_TRUE(FocusFrameShows());

    PressKey('E', ssCtrl);
    EXPECT_TRUE(Form1->EditModeItem->Checked());
    PressKey(VK_TAB);
    EXPECT_FALSE(FocusFrameShows());
}

// The same by a click on a square, which also chooses it while «Правка графа» is on.
TEST_F(DrawingFocus, AClickOnASquareTakesTheKeyboard) {
    TypeIntoTheVertexCount();
    PressKey('E', ssCtrl);
    ASSERT_TRUE(Form1->EditModeItem->Checked());
    const TRect square = VertexPanels[2]->BoundsRect();
    ClickWithMouseAt(*Form1->Panel1, square.Left + 15, square.Top + 15);
    EXPECT_EQ(ChosenSquare(), 2);
    EXPECT_NE(Form1->ActiveControl(), Form1->CSpinEdit4);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(ChosenSquare(), -1);
    PressKey('E', ssCtrl);
    EXPECT_FALSE(Form1->EditModeItem->Checked());
}

// GIVEN the drawing with the keyboard, WHEN «Правка графа» goes on and off, THEN a note in the
// drawing's top-left corner, above the squares' circle, comes and goes with it; a picture of the
// drawing saved meanwhile shows neither the note nor the focus frame.
TEST_F(DrawingFocus, TheCornerNoteGoesWithTheModeAndNoPictureShowsIt) {
    const std::uint32_t face = DrawingPixel(8, 12);
    ClickWithMouseAt(*Form1->Panel1, 272, 256);
    PressKey('E', ssCtrl);
    ASSERT_TRUE(Form1->EditModeItem->Checked());
    EXPECT_NE(DrawingPixel(8, 12), face);
    EXPECT_EQ(Form1->Panel1->CornerNote(), "Правка графа");

    const TSnapshot picture = ReadPngBytes(GrabPng(*Form1->Panel1));
    const double ratio = PixelRatio(*Form1->Panel1);
    ASSERT_GT(picture.Width, 0);
    EXPECT_EQ(picture.At(static_cast<int>(8 * ratio), static_cast<int>(12 * ratio)), face);
    EXPECT_EQ(picture.At(static_cast<int>(2 * ratio), static_cast<int>(120 * ratio)), face);

    PressKey('E', ssCtrl);
    EXPECT_FALSE(Form1->EditModeItem->Checked());
    EXPECT_EQ(DrawingPixel(8, 12), face);
}

} // namespace
