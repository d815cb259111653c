// The drop-down list and the list's clickable captions: what the user does fires the events, what
// the program sets fires none.
#include "combo_box.h"
#include "form.h"
#include "keyboard.h"
#include "list_view.h"
#include "wait.h"

#include "application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Works a combo box and a list view first from the program and then by keys and clicks, gathering
// the events in vectors. The combo's handler is set before its items, so an event fired by the
// program's own changes would be caught. Keys are pressed only once the form is active and the
// combo has the focus.
TEST(ComboBox, TheUsersChoiceFiresOnChangeAndTheProgramsDoesNot) {
    TForm form(nullptr);
    form.SetBounds(10, 10, 300, 100);
    auto* combo = new TComboBox(&form);
    combo->SetParent(&form);
    combo->SetBounds(8, 8, 200, 22);
    std::vector<int> changes;
    combo->OnChange = [&](TObject*) { changes.push_back(combo->ItemIndex()); };
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetItems({"наблюдение", "предсказание", "тренировка"});
    EXPECT_EQ(combo->ItemIndex(), 0);
    combo->SetItemIndex(2);
    // Past the last of three items: the choice is cleared, not kept at 2.
    combo->SetItemIndex(7);
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetItemIndex(1);
    EXPECT_TRUE(changes.empty());

    form.Show();
    ASSERT_TRUE(WaitUntil([&] { return form.Active(); }, 5000));
    combo->SetFocus();
    PressKey(VK_DOWN);
    EXPECT_EQ(combo->ItemIndex(), 2);
    // Already on the last item, so nothing changes and no second event comes.
    PressKey(VK_DOWN);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    PressKey(VK_UP);
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

TEST(ListView, ACaptionClickedIsToldOnceTheListShowsItsSortColumn) {
    TForm form(nullptr);
    form.SetBounds(10, 10, 300, 200);
    auto* list = new TListView(&form);
    list->SetParent(&form);
    list->SetBounds(0, 0, 300, 200);
    list->AddColumn("Ученик", 120);
    list->AddColumn("Итого", 80);
    std::vector<int> clicked;
    list->OnColumnClick = [&](int column) { clicked.push_back(column); };
    form.Show();
    Application->ProcessMessages();
    // The second column spans 120 to 200, so 150 falls on its caption. Until a sort column is set,
    // the click is not told.
    ClickAt(*list, 150, 8);
    EXPECT_TRUE(clicked.empty());
    list->SetSortColumn(0, true);
    ClickAt(*list, 150, 8);
    ClickAt(*list, 30, 8);
    EXPECT_EQ(clicked, (std::vector<int>{1, 0}));
    // Columns taken away and made anew.
    list->ClearColumns();
    list->AddColumn("Задание 1", 100);
    ClickAt(*list, 30, 8);
    EXPECT_EQ(clicked.back(), 0);
}

} // namespace
