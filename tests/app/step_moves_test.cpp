// Going back, forward, to the start, to the end and jumping through the steps in the window: the
// state each move shows, the run modes it ends in, the shortcuts and the context menu's items.
#include "ExerciseWindow.h"
#include "StepLog.h"
#include "Unit1Edit.h"
#include "Unit1Moves.h"
#include "app_fixture.h"
#include "context_menu.h"
#include "edge_lists.h"
#include "keyboard.h"
#include "method_choice.h"
#include "search_probe.h"
#include "step_log_list.h"
#include "wait.h"
#include "window_state.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct GraphCase {
    const char* name;
    int n;
    std::vector<std::pair<int, int>> edges;
};

// Chooses an item as the user does: the menu opens, and with it the items' states are brought up to
// date.
void Choose(TMenuItem* item) {
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    item->Click();
}

// A key pressed while `form` is the active window, as when the user works in it.
void PressIn(TForm* form, int key, unsigned shift = ssNone) {
    form->Show();
    ASSERT_TRUE(WaitUntil([form] { return form->Active(); }, 2000));
    PressKey(key, shift);
}

class StepMoves : public AppFixture,
                  public testing::WithParamInterface<std::tuple<GraphCase, const SearchMethod*>> {
protected:
    // The method is chosen before the graph comes: the choice holds over new graphs.
    void SetUp() override {
        AppFixture::SetUp();
        ChooseMethod(*std::get<1>(GetParam()));
    }

    void Adopt(const GraphCase& c) {
        auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(c.n);
        for (const auto& [u, v] : c.edges)
            matrix->cell(u, v) = 1;
        AdoptMatrix(std::move(matrix));
    }

    // The window after each step of a plain forward run, from the adoption on.
    void RecordForwardRun() {
        recorded.push_back(WindowState::Take());
        while (!History.at_end()) {
            SearchStep();
            recorded.push_back(WindowState::Take());
        }
        ASSERT_EQ(ResultBoxes(), 1);
    }

    // Clicks "Следующий шаг" through the menu and waits for its tick.
    void StepForward() {
        const std::size_t at = History.position();
        const bool can = !History.at_end();
        Choose(Form1->StepForwardItem);
        if (can) {
            ASSERT_TRUE(WaitUntil([at] { return History.position() > at; }, 5000));
        }
    }

    std::vector<WindowState> recorded;
};

// GIVEN the window's state after each step of a forward run, WHEN random walks of steps forward
// and back, to the start and the end, jumps, and moves made while an automatic run steps at 1 ms,
// THEN after each move the window shows the recorded state of that step: every square, the stack
// line (empty before the first step), the count and the run mode, Ready where steps remain and
// Finished after the final step, with the result box shown again on reaching it.
TEST_P(StepMoves, RandomWalksShowTheRecordedStates) {
    const GraphCase& graph = std::get<0>(GetParam());
    Adopt(graph);
    ASSERT_EQ(Search.method, std::get<1>(GetParam()));
    RecordForwardRun();
    const std::size_t total = recorded.size() - 1;
    const WindowState finished = recorded.back();
    std::mt19937 random(static_cast<unsigned>(graph.n) * 7 + 1);
    Form1->CSpinEdit5->SetValue(1);

    for (int move = 0; move < 60; ++move) {
        const std::size_t at = History.position();
        const int boxes = ResultBoxes();
        std::size_t expected = at;
        std::string name;
        switch (random() % 6) {
        case 0:
            name = "back";
            Choose(Form1->StepBackItem);
            expected = at > 0 ? at - 1 : 0;
            break;
        case 1:
            name = "forward";
            StepForward();
            expected = std::min(at + 1, total);
            break;
        case 2:
            name = "start";
            Choose(Form1->ToStartItem);
            expected = 0;
            break;
        case 3:
            name = "end";
            Choose(Form1->ToEndItem);
            expected = total;
            break;
        case 4:
            name = "jump";
            expected = random() % (total + 1);
            GoToStep(expected);
            break;
        default: {
            name = "back during an automatic run";
            if (at == total)
                Choose(Form1->ToStartItem);
            const std::size_t from = History.position();
            Form1->Button8->Click();
            ASSERT_TRUE(WaitUntil(
                [from, total] { return History.position() >= std::min(from + 3, total); }, 5000));
            const std::size_t reached = History.position();
            const int boxes_before_back = ResultBoxes();
            Choose(Form1->StepBackItem);
            EXPECT_EQ(ResultBoxes(), boxes_before_back);
            expected = reached - 1;
            break;
        }
        }
        ASSERT_EQ(History.position(), expected) << name << " from " << at;
        WindowState want = expected == total ? finished : recorded[expected];
        if (expected == 0)
            want.stack_line.clear();
        if (expected < total) {
            // Ready, as after an adoption: the four run controls on, the timer off.
            want.controls = {false, 0, "Авторежим", 0, true, true, true, true};
        }
        ASSERT_EQ(WindowState::Take(), want) << name << " from " << at << " to " << expected;
        if (name != "back during an automatic run") {
            const bool reached_end = expected == total && at != total;
            EXPECT_EQ(ResultBoxes() - boxes, reached_end ? 1 : 0) << name << " from " << at;
        }

        // The menu offers what can act now.
        Form1->PopupMenu1Popup(Form1->PopupMenu1);
        EXPECT_EQ(Form1->StepBackItem->Enabled(), expected > 0);
        EXPECT_EQ(Form1->ToStartItem->Enabled(), expected > 0);
        EXPECT_EQ(Form1->StepForwardItem->Enabled(), expected < total);
        EXPECT_EQ(Form1->ToEndItem->Enabled(), expected < total);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, StepMoves,
    testing::Combine(testing::Values(GraphCase{"OneVertex", 1, {}}, GraphCase{"NoEdges", 5, {}},
                                     GraphCase{"Complete", 6, CompleteEdges(6)},
                                     GraphCase{"FourteenComponents", 14, {}},
                                     GraphCase{"Loops", 4, {{0, 0}, {1, 1}, {1, 2}, {3, 3}}},
                                     GraphCase{"Random1", 20, RandomEdges(20, 0.1, 1, false)},
                                     GraphCase{"Random2", 24, RandomEdges(24, 0.2, 2, false)}),
                     testing::ValuesIn(BothMethods())),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               MethodTestName(std::get<1>(info.param));
    });

class Commands : public AppFixture {};

// Before the first graph no item of the menu can act but «Пустой граф» and «Вставить граф», which
// make one, and the methods, which the graphs to come take.
TEST_F(Commands, BeforeTheFirstGraphEveryItemIsOff) {
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    for (TMenuItem* item : Form1->PopupMenu1->Items()) {
        const bool method = std::find(Form1->MethodItems.begin(), Form1->MethodItems.end(), item) !=
                            Form1->MethodItems.end();
        EXPECT_EQ(item->Enabled(),
                  item == Form1->EmptyGraphItem || item == Form1->PasteGraphItem || method)
            << item->Caption();
    }
    PressIn(Form1, VK_END, ssCtrl);
    PressIn(Form1, 'L', ssCtrl);
    EXPECT_EQ(ResultBoxes(), 0);
    EXPECT_EQ(StepLogForm, nullptr);
}

// The items in the order and with the shortcuts a teacher reads in the menu.
TEST_F(Commands, TheMenuShowsEachItemWithItsShortcut) {
    const std::vector<std::pair<std::string, std::string>> shown = ContextMenuItems();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Шаг назад", "Ctrl+Left"},
        {"Шаг вперёд", "Ctrl+Right"},
        {"В начало", "Ctrl+Home"},
        {"В конец", "Ctrl+End"},
        {"Ход поиска...", "Ctrl+L"},
        {"Метод поиска", ""},
        {"В глубину (стек)", ""},
        {"В ширину (очередь)", ""},
        {"Сравнить методы", ""},
        {"Тренировка", "Ctrl+T"},
        {"Правка графа", "Ctrl+E"},
        {"Добавить ребро...", ""},
        {"Удалить ребро...", ""},
        {"Пустой граф", ""},
        {"Вставить граф", "Ctrl+Shift+V"},
        {"Отменить", "Ctrl+Z"},
        {"Повторить", "Ctrl+Shift+Z"},
        {"Сохранить граф...", "Ctrl+S"},
        {"Сохранить рисунок...", "Ctrl+Shift+S"},
    };
    EXPECT_EQ(shown, expected);
}

// Real key presses: with a button focused every shortcut acts, and with a spin edit focused too,
// the keys that mean nothing to a number field (the moves, Ctrl+L, Ctrl+E, Ctrl+S, Ctrl+T)
// included; the field's text stays as it was.
TEST_F(Commands, ShortcutsActFromAButtonAndFromASpinEdit) {
    AdoptMatrix(MakeMatrix(4, {{0, 1}, {1, 2}}));
    for (int i = 0; i < 5; ++i)
        SearchStep();
    Form1->Button7->Click(); // the author box; the button keeps the focus
    ASSERT_EQ(Form1->ActiveControl(), Form1->Button7);

    PressIn(Form1, VK_LEFT, ssCtrl);
    EXPECT_EQ(History.position(), 4u);
    PressIn(Form1, VK_RIGHT, ssCtrl);
    ASSERT_TRUE(WaitUntil([] { return History.position() == 5; }, 5000));
    PressIn(Form1, VK_HOME, ssCtrl);
    EXPECT_EQ(History.position(), 0u);
    EXPECT_EQ(Form1->Edit1->Text(), "");
    PressIn(Form1, VK_END, ssCtrl);
    EXPECT_TRUE(History.at_end());
    EXPECT_EQ(ResultBoxes(), 1);

    Form1->Button7->Click();
    PressIn(Form1, VK_TAB, ssShift); // back to the probability's spin edit
    ASSERT_EQ(Form1->ActiveControl(), Form1->CSpinEdit1);
    const std::size_t end = History.position();
    PressIn(Form1, VK_LEFT, ssCtrl);
    EXPECT_EQ(History.position(), end - 1);
    PressIn(Form1, VK_HOME, ssCtrl);
    EXPECT_EQ(History.position(), 0u);
    PressIn(Form1, VK_END, ssCtrl);
    EXPECT_TRUE(History.at_end());
    EXPECT_EQ(Form1->CSpinEdit1->Text(), "20");
    EXPECT_EQ(Form1->ActiveControl(), Form1->CSpinEdit1);
    // A step forward is «Следующий шаг» clicked, which takes the keyboard as a click does.
    PressIn(Form1, VK_HOME, ssCtrl);
    PressIn(Form1, VK_RIGHT, ssCtrl);
    ASSERT_TRUE(WaitUntil([] { return History.position() == 1; }, 5000));
    Form1->CSpinEdit1->SetFocus();
    PressIn(Form1, VK_APPS);
    EXPECT_FALSE(ContextMenuShowing());

    PressIn(Form1, 'L', ssCtrl);
    ASSERT_NE(StepLogForm, nullptr);
    EXPECT_TRUE(StepLogForm->Visible());
    PressIn(Form1, 'E', ssCtrl);
    EXPECT_TRUE(Form1->EditModeItem->Checked());
    PressIn(Form1, 'S', ssCtrl);
    EXPECT_EQ(Modal().save_dialog_folders.size(), 1u);
    PressIn(Form1, 'T', ssCtrl);
    ASSERT_NE(ExerciseForm, nullptr);
    EXPECT_TRUE(ExerciseForm->Running());
}

// GIVEN an edit made, WHEN the teacher types into «Количество вершин» and presses Ctrl+Z, THEN
// the typing goes back, and the edit stays; once the text is the field's value again, Ctrl+Z
// undoes the edit and Ctrl+Y makes it again, and the field keeps its text.
TEST_F(Commands, CtrlZInASpinEditUndoesTheTypingFirstThenTheEdit) {
    AdoptMatrix(MakeMatrix(4, {}));
    ToggleEdgeByHand(0, 3);
    ASSERT_EQ(CurrentMatrix->cell(0, 3), 1);
    Form1->CSpinEdit4->SetFocus();
    PressIn(Form1, 'A', ssCtrl);
    TypeText("5");
    ASSERT_EQ(Form1->CSpinEdit4->Text(), "5");

    PressIn(Form1, 'Z', ssCtrl);
    EXPECT_EQ(Form1->CSpinEdit4->Text(), "8");
    EXPECT_EQ(CurrentMatrix->cell(0, 3), 1);
    PressIn(Form1, 'Z', ssCtrl);
    EXPECT_EQ(CurrentMatrix->cell(0, 3), 0);
    PressIn(Form1, 'Y', ssCtrl);
    EXPECT_EQ(CurrentMatrix->cell(0, 3), 1);
    EXPECT_EQ(Form1->CSpinEdit4->Text(), "8");
    EXPECT_EQ(Form1->ActiveControl(), Form1->CSpinEdit4);
}

// GIVEN the teacher working in the main window, WHEN a new graph comes, THEN the matrix window is
// shown in front but the keyboard stays in the main window; and once the teacher works in the
// matrix window, the shortcuts step from there while its arrow keys stay the grid's.
TEST_F(Commands, ShortcutsActInTheMatrixWindowWhichTakesNoFocusWhenShown) {
    PressIn(Form1, VK_TAB); // the main window is the active one
    for (int graph = 0; graph < 2; ++graph) {
        Form1->Button1->Click();
        Application->ProcessMessages();
        Application->ProcessMessages();
        EXPECT_TRUE(Form2->Visible());
        EXPECT_TRUE(Form1->Active()) << "graph " << graph;
        EXPECT_FALSE(Form2->Active()) << "graph " << graph;
    }
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));

    PressIn(Form2, VK_RIGHT, ssCtrl);
    ASSERT_TRUE(WaitUntil([] { return History.position() == 1; }, 5000));
    for (const int arrow : {VK_RIGHT, VK_DOWN, VK_LEFT, VK_UP})
        PressIn(Form2, arrow);
    EXPECT_EQ(History.position(), 1u);
    EXPECT_EQ(Form2->ActiveControl(), Form2->StringGrid1);
    PressIn(Form2, VK_END, ssCtrl);
    EXPECT_TRUE(History.at_end());
    EXPECT_EQ(ResultBoxes(), 1);
    PressIn(Form2, VK_HOME, ssCtrl);
    EXPECT_EQ(History.position(), 0u);
    PressIn(Form2, 'L', ssCtrl);
    ASSERT_NE(StepLogForm, nullptr);
    EXPECT_TRUE(StepLogForm->Visible());
}

// The menu key and Shift+F10 open the menu while a button has the focus.
TEST_F(Commands, MenuKeyAndShiftF10OpenTheMenuOnAButton) {
    AdoptMatrix(MakeMatrix(3, {}));
    for (const unsigned shift : {unsigned{ssNone}, unsigned{ssShift}}) {
        Form1->Button1->Click();
        ASSERT_FALSE(ContextMenuShowing());
        PressIn(Form1, shift == ssNone ? VK_APPS : VK_F10, shift);
        EXPECT_TRUE(ContextMenuShowing()) << shift;
        CloseContextMenu();
    }
}

// The log lists every step made, follows the present one, also while an automatic run steps at
// 1 ms and after going back; a click on a row goes to its step, the arrow keys only select.
TEST_F(Commands, StepLogFollowsAndJumps) {
    AdoptMatrix(MakeMatrix(30, {{0, 1}, {1, 2}, {4, 5}}));
    ShowStepLog();
    ASSERT_NE(StepLogForm, nullptr);
    TListView* list = StepLogForm->ListView1;
    Form1->CSpinEdit5->SetValue(1);
    Form1->Button8->Click();
    ASSERT_TRUE(WaitUntil(
        [] {
            return History.position() >= 20 &&
                   StepLogShownSelection() == static_cast<int>(History.position()) - 1;
        },
        5000));
    ASSERT_TRUE(WaitUntil([] { return History.at_end(); }, 10000));
    const int rows = static_cast<int>(History.size());
    ASSERT_TRUE(WaitUntil(
        [rows] { return StepLogShownRows() == rows && StepLogShownSelection() == rows - 1; },
        2000));
    EXPECT_TRUE(StepLogRowInSight(rows - 1));

    Choose(Form1->ToStartItem);
    ASSERT_TRUE(WaitUntil([] { return StepLogShownSelection() == -1; }, 2000));
    EXPECT_EQ(StepLogShownRows(), rows) << "the furthest step reached stays listed";

    const int boxes = ResultBoxes();
    const TRect row = StepLogRowRect(2);
    ClickAt(*list, row.Left + 10, row.Top + row.Height() / 2);
    EXPECT_EQ(History.position(), 3u);
    EXPECT_EQ(ResultBoxes(), boxes);
    PressIn(StepLogForm, VK_DOWN);
    PressIn(StepLogForm, VK_DOWN);
    EXPECT_EQ(History.position(), 3u);
    EXPECT_EQ(list->ItemIndex(), 4);
    PressIn(StepLogForm, VK_RETURN);
    EXPECT_EQ(History.position(), 5u);

    // A new graph empties the log.
    AdoptMatrix(MakeMatrix(2, {}));
    ASSERT_TRUE(WaitUntil([] { return StepLogShownRows() == 0; }, 2000));
}

} // namespace
