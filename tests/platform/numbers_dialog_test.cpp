#include "numbers_dialog.h"
#include "numbers_dialog_view.h"

#include "application.h"
#include "form.h"
#include "keyboard.h"
#include "scripted_modal_host.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Typed {
    const char* text;
    const char* refusal; // empty: taken
    int number;
};

// What each field refuses, in words that name the field and the range.
TEST(NumbersDialog, RefusesAnythingButAWholeNumberInRange) {
    TNumbersDialog dialog(nullptr);
    dialog.Labels = {"Первая вершина", "Вторая вершина"};
    dialog.MinValue = 1;
    dialog.MaxValue = 12;
    for (const Typed& t : {
             Typed{"1", "", 1},
             Typed{" 12 ", "", 12},
             Typed{"+7", "", 7},
             Typed{"", "Вторая вершина: введите целое число от 1 до 12.", 0},
             Typed{"  ", "Вторая вершина: введите целое число от 1 до 12.", 0},
             Typed{"0", "Вторая вершина: число 0 вне допустимых пределов, от 1 до 12.", 0},
             Typed{"13", "Вторая вершина: число 13 вне допустимых пределов, от 1 до 12.", 0},
             Typed{"-3", "Вторая вершина: число -3 вне допустимых пределов, от 1 до 12.", 0},
             Typed{"99999999999999999999",
                   "Вторая вершина: число 99999999999999999999 вне допустимых пределов, от 1 до "
                   "12.",
                   0},
             Typed{"3.5", "Вторая вершина: «3.5» — не целое число. Введите число от 1 до 12.", 0},
             Typed{"три", "Вторая вершина: «три» — не целое число. Введите число от 1 до 12.", 0},
             Typed{"-", "Вторая вершина: «-» — не целое число. Введите число от 1 до 12.", 0},
         }) {
        EXPECT_EQ(dialog.Refusal(1, t.text), t.refusal) << t.text;
        if (*t.refusal == '\0') {
            EXPECT_EQ(TNumbersDialog::Number(t.text), t.number) << t.text;
        }
    }
}

// The real dialog by the keyboard: a wrong number keeps it open, Escape gives it up and leaves
// Values as they were.
TEST(NumbersDialog, EscapeGivesUpAfterARefusal) {
    ScriptedModalHost& modal = ScriptedModalHost::Current();
    modal.Clear();
    modal.numbers_dialog = RunRealNumbersDialog;
    TForm form(nullptr);
    form.Show();
    TNumbersDialog dialog(&form);
    dialog.Title = "Удалить вершину";
    dialog.Labels = {"Вершина"};
    dialog.MaxValue = 4;
    std::string refusal;
    WhenNumbersDialogOpens([&] {
        TypeText("5");
        PressKey(VK_RETURN);
        refusal = NumbersDialogRefusal();
        PressKey(VK_ESCAPE);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(refusal, "Вершина: число 5 вне допустимых пределов, от 1 до 4.");
    EXPECT_TRUE(dialog.Values.empty());
    modal.numbers_dialog = nullptr;
}

// A window whose close query says no stays open; one that says yes closes.
TEST(CloseQuery, KeepsTheWindowOpenUntilItAgrees) {
    TForm form(nullptr);
    form.Show();
    bool agree = false;
    int closed = 0;
    form.OnCloseQuery = [&](TObject*, bool& can_close) { can_close = agree; };
    form.OnClose = [&](TObject*) { ++closed; };
    form.Close();
    Application->ProcessMessages();
    EXPECT_EQ(closed, 0);
    agree = true;
    form.Close();
    EXPECT_EQ(closed, 1);
}

} // namespace
