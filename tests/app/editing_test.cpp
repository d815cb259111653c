// Editing the graph by hand as the user does it: real clicks on the squares and the matrix window's
// cells, the keys, the numbers dialog, the menu over a square, and the question before an edited
// graph goes.
#include "app_fixture.h"
#include "context_menu.h"
#include "edge_lists.h"
#include "file_text.h"
#include "grid_view.h"
#include "keyboard.h"
#include "menu_bar.h"
#include "numbers_dialog_view.h"
#include "snapshot.h"
#include "temp_folder.h"
#include "wait.h"

#include "Unit1Edit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

void PressIn(TForm* form, int key, unsigned shift = ssNone) {
    form->Show();
    ASSERT_TRUE(WaitUntil([form] { return form->Active(); }, 2000));
    PressKey(key, shift);
}

TRect Square(int k) {
    return VertexPanels[static_cast<std::size_t>(k)]->BoundsRect();
}

void ClickSquare(int k) {
    const TRect r = Square(k);
    ClickAt(*Form1->Panel1, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
}

// The middle of the drawing area: no square lies there.
void ClickEmptyArea() {
    ClickAt(*Form1->Panel1, Form1->Panel1->Width() / 2, Form1->Panel1->Height() / 2);
}

// The framed squares, by number from 0.
std::vector<int> Framed() {
    std::vector<int> framed;
    for (std::size_t k = 0; k < VertexPanels.size(); ++k)
        if (VertexPanels[k]->Framed())
            framed.push_back(static_cast<int>(k));
    return framed;
}

// The graph's edges i <= j, loops included.
EdgeList Edges() {
    return JoinedPairs(*CurrentMatrix);
}

class Editing : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        AdoptMatrix(MakeMatrix(6, {{0, 1}}));
    }

    // «Правка графа» by its shortcut in the main window.
    void EditingOn() {
        PressIn(Form1, 'E', ssCtrl);
        ASSERT_TRUE(Form1->EditModeItem->Checked());
    }
};

// GIVEN editing is on WHEN squares are clicked THEN the first is chosen (a frame, its fill kept),
// the second joins or unjoins, the chosen one again toggles its loop, and Escape or the empty area
// drops the choice.
TEST_F(Editing, ClicksOnTheSquaresJoinUnjoinAndLoop) {
    EditingOn();

    ClickSquare(0);
    EXPECT_EQ(Framed(), std::vector<int>{0});
    EXPECT_EQ(VertexPanels[0]->Color(), clLime);
    ClickSquare(2);
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}}));
    EXPECT_TRUE(Framed().empty());

    ClickSquare(1);
    ClickSquare(0);
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 2}}));

    ClickSquare(3);
    ClickSquare(3);
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 2}, {3, 3}}));
    ClickSquare(3);
    ClickSquare(3);
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 2}}));

    // Escape drops the choice: the next click chooses again instead of joining.
    ClickSquare(4);
    PressIn(Form1, VK_ESCAPE);
    EXPECT_TRUE(Framed().empty());
    ClickSquare(5);
    EXPECT_EQ(Framed(), std::vector<int>{5});
    ClickEmptyArea();
    EXPECT_TRUE(Framed().empty());
    ClickSquare(4);
    EXPECT_EQ(Framed(), std::vector<int>{4});
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 2}}));
}

// GIVEN a graph drawn WHEN editing is turned on THEN the drawing counts its lines at once, so that
// the first edge taken away does not wait for a counted drawing of the whole graph; turned off, the
// next full drawing drops the counts.
TEST_F(Editing, TurnedOnTheDrawingIsReadyToTakeLinesAway) {
    EXPECT_FALSE(Form1->PaintBox1->CountsLines());
    EditingOn();
    EXPECT_TRUE(Form1->PaintBox1->CountsLines());
    PressIn(Form1, 'E', ssCtrl);
    ASSERT_FALSE(Form1->EditModeItem->Checked());
    RepaintGraph();
    EXPECT_FALSE(Form1->PaintBox1->CountsLines());
}

// The frame is painted around the square, over its bevel; the middle keeps the fill.
TEST_F(Editing, TheChosenSquareShowsAFrameNotAnotherFill) {
    EditingOn();
    const TRect r = Square(2);
    const TSnapshot before = Snapshot(*Form1->Panel1);
    ClickSquare(2);
    const TSnapshot after = Snapshot(*Form1->Panel1);
    const double ratio = PixelRatio(*Form1->Panel1);
    const auto at = [ratio](const TSnapshot& s, int x, int y) {
        return s.At(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    };
    const int middle_x = r.Left + r.Width() / 2;
    const int middle_y = r.Top + r.Height() / 2;
    EXPECT_EQ(at(after, r.Left, middle_y), 0x000000u);
    EXPECT_EQ(at(after, middle_x, r.Top + 1), 0x000000u);
    EXPECT_EQ(at(after, r.Right - 1, middle_y), 0x000000u);
    EXPECT_NE(at(before, r.Left, middle_y), 0x000000u);
    EXPECT_EQ(at(after, r.Left + 5, r.Top + 5), 0x00FF00u);
    EXPECT_EQ(at(after, r.Left + 5, r.Top + 5), at(before, r.Left + 5, r.Top + 5));
}

// Outside editing the clicks change nothing, and neither does the matrix window.
TEST_F(Editing, OutsideEditingClicksAndTheMatrixAreReadOnly) {
    ClickSquare(2);
    ClickSquare(3);
    ClickSquare(3);
    const TRect cell = GridCellRect(*Form2->StringGrid1, 3, 4);
    DoubleClickAt(*Form2->StringGrid1, cell.Left + 5, cell.Top + 5);
    PressIn(Form2, VK_SPACE);
    EXPECT_TRUE(Framed().empty());
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_FALSE(ShownGraph.has_unsaved_edits());
}

// A double click on a cell, or Space on the current cell, toggles the edge of its row and its
// column; the fixed row and column do nothing.
TEST_F(Editing, TheMatrixCellByDoubleClickAndBySpace) {
    EditingOn();
    TStringGrid& grid = *Form2->StringGrid1;
    const auto double_click = [&grid](int col, int row) {
        const TRect cell = GridCellRect(grid, col, row);
        ASSERT_GT(cell.Width(), 0);
        DoubleClickAt(grid, cell.Left + cell.Width() / 2, cell.Top + cell.Height() / 2);
    };
    double_click(3, 5); // vertices 3 and 5, from 1
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}, {2, 4}}));
    EXPECT_EQ(grid.Cells(3, 5), "1");
    EXPECT_EQ(grid.Cells(5, 3), "1");
    double_click(5, 3);
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}}));

    double_click(0, 2);
    double_click(4, 0);
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}}));

    // A click makes (2, 1) the current cell: Space takes the edge 1–2 away, and again brings it
    // back.
    const TRect cell = GridCellRect(grid, 2, 1);
    ClickAt(grid, cell.Left + 5, cell.Top + 5);
    ASSERT_EQ(grid.Col(), 2);
    ASSERT_EQ(grid.Row(), 1);
    PressIn(Form2, VK_SPACE);
    EXPECT_TRUE(Edges().empty());
    PressIn(Form2, VK_SPACE);
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}}));
}

// Undo and redo by their shortcuts, in either window.
TEST_F(Editing, UndoAndRedoByTheirKeysInBothWindows) {
    EditingOn();
    ClickSquare(2);
    ClickSquare(4);
    ASSERT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}, {2, 4}}));
    PressIn(Form1, 'Z', ssCtrl);
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}}));
    PressIn(Form2, 'Y', ssCtrl);
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}, {2, 4}}));
    PressIn(Form2, 'Z', ssCtrl);
    PressIn(Form1, 'Z', ssCtrl | ssShift);
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}, {2, 4}}));
}

// The menu over a square offers to remove that vertex; over the empty area to add one, or to
// remove one by its number. Outside editing it offers neither.
TEST_F(Editing, TheMenuOffersWhatLiesWhereItOpens) {
    const auto captions = [] {
        std::vector<std::string> shown;
        for (const auto& item : ContextMenuItems())
            shown.push_back(item.first);
        CloseContextMenu();
        return shown;
    };
    const auto has = [](const std::vector<std::string>& shown, const std::string& caption) {
        return std::find(shown.begin(), shown.end(), caption) != shown.end();
    };
    const TRect r = Square(2);
    OpenContextMenuAt(*Form1->Panel1, r.Left + 10, r.Top + 10);
    std::vector<std::string> shown = captions();
    EXPECT_FALSE(has(shown, "Удалить вершину 3"));
    EXPECT_FALSE(has(shown, "Добавить вершину"));

    EditingOn();
    OpenContextMenuAt(*Form1->Panel1, r.Left + 10, r.Top + 10);
    shown = captions();
    EXPECT_TRUE(has(shown, "Удалить вершину 3"));
    EXPECT_FALSE(has(shown, "Добавить вершину"));

    OpenContextMenuAt(*Form1->Panel1, Form1->Panel1->Width() / 2, Form1->Panel1->Height() / 2);
    shown = captions();
    EXPECT_TRUE(has(shown, "Добавить вершину"));
    EXPECT_TRUE(has(shown, "Удалить вершину..."));
}

// «Удалить вершину k» removes the vertex the menu opened over; elsewhere the item asks for the
// number, and «Добавить вершину» adds vertex N + 1.
TEST_F(Editing, TheVertexItemsTakeTheSquareOrAskForItsNumber) {
    EditingOn();
    const TRect r = Square(2);
    OpenContextMenuAt(*Form1->Panel1, r.Left + 10, r.Top + 10);
    CloseContextMenu();
    Form1->RemoveVertexItem->Click();
    ASSERT_EQ(CurrentMatrix->get_vertex_count(), 5);
    EXPECT_TRUE(Modal().numbers_dialogs.empty());

    OpenContextMenuAt(*Form1->Panel1, Form1->Panel1->Width() / 2, Form1->Panel1->Height() / 2);
    CloseContextMenu();
    Modal().numbers_answers = {{1}};
    Form1->RemoveVertexItem->Click();
    ASSERT_EQ(Modal().numbers_dialogs.size(), 1u);
    EXPECT_EQ(Modal().numbers_dialogs[0].labels, std::vector<std::string>{"Вершина"});
    EXPECT_EQ(Modal().numbers_dialogs[0].max_value, 5);
    ASSERT_EQ(CurrentMatrix->get_vertex_count(), 4);
    EXPECT_TRUE(Edges().empty());

    Form1->AddVertexItem->Click();
    EXPECT_EQ(CurrentMatrix->get_vertex_count(), 5);
    EXPECT_EQ(VertexPanels.size(), 5u);
}

// «Добавить ребро...» in the real dialog: a number out of range and a text that is no number are
// each refused with the sentence every vertex field gives, the dialog stays open with the focus on
// that field, and the corrected numbers make the edge.
TEST_F(Editing, TheDialogRefusesWhatIsOutOfRangeAndTakesTheCorrection) {
    Modal().numbers_dialog = RunRealNumbersDialog;
    std::vector<std::pair<std::string, int>> refusals;
    bool still_open = false;
    WhenNumbersDialogOpens([&] {
        TypeText("7");
        PressKey(VK_TAB);
        TypeText("2");
        PressKey(VK_RETURN);
        refusals.emplace_back(NumbersDialogRefusal(), FocusedNumbersField());
        TypeText("3");
        PressKey(VK_TAB);
        TypeText("x");
        PressKey(VK_RETURN);
        refusals.emplace_back(NumbersDialogRefusal(), FocusedNumbersField());
        TypeText("5");
        still_open = NumbersDialogOpen();
        PressKey(VK_RETURN);
    });
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    Form1->AddEdgeItem->Click();

    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0].first, "Вершины 7 нет: в графе вершины от 1 до 6.");
    EXPECT_EQ(refusals[0].second, 0);
    EXPECT_EQ(refusals[1].first, "«x» — не номер вершины: введите число от 1 до 6.");
    EXPECT_EQ(refusals[1].second, 1);
    EXPECT_TRUE(still_open);
    EXPECT_FALSE(NumbersDialogOpen());
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}, {2, 4}}));
}

// The keyboard way: the edge dialog asks for two numbers from 1 to N, «Отмена» changes nothing.
TEST_F(Editing, TheEdgeItemsAskForTwoVertices) {
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    Modal().numbers_answers = {{6, 6}, {}, {1, 2}};
    Form1->AddEdgeItem->Click();
    Form1->AddEdgeItem->Click();
    Form1->RemoveEdgeItem->Click();
    ASSERT_EQ(Modal().numbers_dialogs.size(), 3u);
    for (const auto& shown : Modal().numbers_dialogs) {
        EXPECT_EQ(shown.labels, (std::vector<std::string>{"Первая вершина", "Вторая вершина"}));
        EXPECT_EQ(shown.min_value, 1);
        EXPECT_EQ(shown.max_value, 6);
    }
    EXPECT_EQ(Modal().numbers_dialogs[0].title, "Добавить ребро");
    EXPECT_EQ(Modal().numbers_dialogs[2].title, "Удалить ребро");
    EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{5, 5}}));
}

// «Пустой граф» takes its vertex count from «Количество вершин» and has no edge.
TEST_F(Editing, TheEmptyGraphHasTheVertexCountAndNoEdges) {
    Form1->CSpinEdit4->SetValue(11);
    Form1->CSpinEdit1->SetValue(100);
    Form1->EmptyGraphItem->Click();
    ASSERT_EQ(CurrentMatrix->get_vertex_count(), 11);
    EXPECT_EQ(VertexPanels.size(), 11u);
    EXPECT_TRUE(Edges().empty());
    EXPECT_EQ(Form2->StringGrid1->ColCount(), 12);
    EXPECT_TRUE(Form1->Button6->Enabled());
}

// --- The question before an edited graph goes. ---------------------------------------------------

const std::vector<std::string> SaveButtons = {"Сохранить", "Не сохранять", "Отмена"};
enum Answer { Save = 0, DoNotSave = 1, Cancel = 2 };

class NothingLost : public Editing {
protected:
    void SetUp() override {
        Editing::SetUp();
        graph_file_ = folder_ / "другой.txt";
        std::ofstream(graph_file_) << "3\n1 2\n";
        Form1->OnClose = [this](TObject*) { ++closed_; };
    }

    // Edits the graph: the edge 3–5.
    void Edit() {
        Form1->PopupMenu1Popup(Form1->PopupMenu1);
        Modal().numbers_answers = {{3, 5}};
        Form1->AddEdgeItem->Click();
        ASSERT_TRUE(ShownGraph.has_unsaved_edits());
        Modal().Clear();
    }

    // Each action that would replace or drop the graph; true when it did.
    std::vector<std::pair<const char*, std::function<bool()>>> Actions() {
        return {
            {"random graph",
             [] {
                 const CONNECTIVITY_MATRIX* before = CurrentMatrix;
                 Form1->Button1->Click();
                 return CurrentMatrix != before;
             }},
            {"file",
             [this] {
                 Modal().open_answers = {graph_file_.string()};
                 Form1->Button2->Click();
                 return CurrentMatrix->get_vertex_count() == 3;
             }},
            {"empty graph",
             [] {
                 Form1->CSpinEdit4->SetValue(4);
                 Form1->EmptyGraphItem->Click();
                 return CurrentMatrix->get_vertex_count() == 4;
             }},
            {"closing",
             [this] {
                 const int before = closed_;
                 Form1->Close();
                 Application->ProcessMessages();
                 return closed_ > before;
             }},
            {"closing by «Выход»",
             [this] {
                 const int before = closed_;
                 FindMenuItem(*Form1->MainMenu1, "&Выход")->Click();
                 Application->ProcessMessages();
                 return closed_ > before;
             }},
        };
    }

    bool Asked() const {
        return ScriptedModalHost::Current().shown.size() == 1 &&
               ScriptedModalHost::Current().shown[0].text == "Граф изменён. Сохранить изменения?" &&
               ScriptedModalHost::Current().shown[0].buttons == SaveButtons;
    }

    TempFolder folder_{"editing"};
    fs::path graph_file_;
    int closed_ = 0;
};

// A graph never edited, or saved since its last edit, goes without a question.
TEST_F(NothingLost, AGraphWithoutUnsavedEditsGoesUnasked) {
    for (auto& [name, act] : Actions()) {
        SCOPED_TRACE(name);
        Modal().Clear();
        EXPECT_TRUE(act());
        EXPECT_TRUE(Modal().shown.empty());
        if (std::string(name).starts_with("closing"))
            Form1->Show();
    }
}

// «Отмена» keeps the edited graph as it is, edits and all.
TEST_F(NothingLost, CancelKeepsEverything) {
    for (auto& [name, act] : Actions()) {
        SCOPED_TRACE(name);
        AdoptMatrix(MakeMatrix(6, {{0, 1}}));
        Edit();
        const CONNECTIVITY_MATRIX* before = CurrentMatrix;
        Modal().ask_answers = {Cancel};
        EXPECT_FALSE(act());
        EXPECT_TRUE(Asked());
        EXPECT_EQ(CurrentMatrix, before);
        EXPECT_EQ(Edges(), (std::vector<std::pair<int, int>>{{0, 1}, {2, 4}}));
        EXPECT_TRUE(ShownGraph.has_unsaved_edits());
        EXPECT_TRUE(Modal().save_dialog_folders.empty());
    }
}

// «Не сохранять» lets the action go on, and nothing is written.
TEST_F(NothingLost, DoNotSaveGoesOn) {
    for (auto& [name, act] : Actions()) {
        SCOPED_TRACE(name);
        AdoptMatrix(MakeMatrix(6, {{0, 1}}));
        Form1->Show();
        Edit();
        Modal().ask_answers = {DoNotSave};
        EXPECT_TRUE(act());
        EXPECT_TRUE(Asked());
        EXPECT_TRUE(Modal().save_dialog_folders.empty());
    }
}

// «Сохранить» saves through the save dialog, then the action goes on; a save dialog given up or a
// save that fails keeps everything as it was.
TEST_F(NothingLost, SaveWritesTheFileFirstAndAFailedSaveKeepsEverything) {
    int saved = 0;
    for (auto& [name, act] : Actions()) {
        SCOPED_TRACE(name);
        for (const std::string& answer : {std::string(), (folder_ / "нет" / "граф.txt").string()}) {
            AdoptMatrix(MakeMatrix(6, {{0, 1}}));
            Form1->Show();
            Edit();
            const CONNECTIVITY_MATRIX* before = CurrentMatrix;
            Modal().ask_answers = {Save};
            Modal().save_answers = {answer};
            EXPECT_FALSE(act());
            EXPECT_EQ(Modal().save_dialog_folders.size(), 1u);
            EXPECT_EQ(CurrentMatrix, before);
            EXPECT_TRUE(ShownGraph.has_unsaved_edits());
            // A failed save says why, in its own box after the question.
            EXPECT_EQ(Modal().shown.size(), answer.empty() ? 1u : 2u);
        }
        AdoptMatrix(MakeMatrix(6, {{0, 1}}));
        Form1->Show();
        Edit();
        const fs::path file = folder_ / ("сохранённый" + std::to_string(++saved) + ".txt");
        Modal().ask_answers = {Save};
        Modal().save_answers = {file.string()};
        EXPECT_TRUE(act());
        EXPECT_TRUE(Asked());
        EXPECT_EQ(ReadAll(file), "6\n1 2\n3 5\n");
    }
}

} // namespace
