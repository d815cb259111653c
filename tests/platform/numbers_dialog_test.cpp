#include "numbers_dialog.h"
#include "numbers_dialog_view.h"

#include "application.h"
#include "form.h"
#include "keyboard.h"
#include "scripted_modal_host.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    dialog.Read = [](std::size_t, const std::string& text) {
        return text == "5" ? TNumberReading{0, "Вершины 5 нет."} : TNumberReading{1, ""};
    };
    std::string refusal;
    WhenNumbersDialogOpens([&] {
        TypeText("5");
        PressKey(VK_RETURN);
        refusal = NumbersDialogRefusal();
        PressKey(VK_ESCAPE);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(refusal, "Вершины 5 нет.");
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
