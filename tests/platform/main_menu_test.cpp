// A window's menu bar: above the client area, which keeps its size and its controls' places; menus
// opened by a click and by Alt with their letter; items that stand for a twin of a context menu act
// once by its key and follow its state.
#include "button.h"
#include "context_menu.h"
#include "form.h"
#include "keyboard.h"
#include "main_menu.h"
#include "menu_bar.h"
#include "menu_item.h"
#include "popup_menu.h"
#include "qt_side.h"
#include "wait.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TMenuItem* Item(TComponent* owner, const std::string& caption, TShortCut shortcut = 0) {
    auto* item = new TMenuItem(owner);
    item->SetCaption(caption);
    item->SetShortCut(shortcut);
    return item;
}

// Where `control`'s window lies in the window the window system sees.
QPoint InWindow(const TControl& control, const TForm& form) {
    return control.window()->widget()->mapTo(form.window()->widget(), QPoint(0, 0));
}

struct Order {
    const char* name;
    bool menu_first; // the bar is set before the controls are made
};

void PrintTo(const Order& o, std::ostream* out) {
    *out << o.name;
}

class MenuBarPlace : public testing::TestWithParam<Order> {};

// GIVEN a window of 300 x 200 with a button at 10, 20, WHEN it gets a menu bar (before or after its
// controls), THEN the bar lies along its top, the window grows by the bar's height, and the client
// area keeps its size with the button at 10, 20 of it, below the bar.
TEST_P(MenuBarPlace, TheClientAreaKeepsItsSizeAndPlacesBelowTheBar) {
    TForm form(nullptr);
    form.SetBounds(100, 50, 300, 200);
    auto* bar = new TMainMenu(&form);
    TMenuItem* file = Item(&form, "&Файл");
    bar->Add(file);
    file->Add(Item(&form, "&Выход"));
    if (GetParam().menu_first)
        form.SetMenu(bar);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->SetBounds(10, 20, 80, 25);
    if (!GetParam().menu_first)
        form.SetMenu(bar);
    form.Show();
    ASSERT_TRUE(WaitUntil([&form] { return form.Visible(); }, 5000));

    const int height = form.MenuBarHeight();
    EXPECT_GT(height, 10);
    const TBarPlace place = ::MenuBarPlace(form);
    EXPECT_EQ(place.Top, 0);
    EXPECT_EQ(place.Width, 300);
    EXPECT_EQ(place.Height, height);
    EXPECT_EQ(ClientAreaTop(form), height);
    EXPECT_EQ(form.window()->widget()->size(), QSize(300, 200 + height));
    EXPECT_EQ(form.ClientWidth(), 300);
    EXPECT_EQ(form.ClientHeight(), 200);
    EXPECT_EQ(form.Left(), 100);
    EXPECT_EQ(form.Top(), 50);
    EXPECT_EQ(InWindow(*button, form), QPoint(10, 20 + height));
    EXPECT_EQ(button->Left(), 10);
    EXPECT_EQ(button->Top(), 20);
}

INSTANTIATE_TEST_SUITE_P(Orders, MenuBarPlace,
                         testing::Values(Order{"BarFirst", true}, Order{"ControlsFirst", false}),
                         [](const testing::TestParamInfo<Order>& info) { return info.param.name; });

// A window with a bar of two menus, a context menu on its button, and a handler count per item.
class MenuBar : public testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(100, 50, 300, 200);
        button = new TButton(&form);
        button->SetParent(&form);
        button->SetBounds(10, 20, 80, 25);
        popup = new TPopupMenu(&form);
        save = Item(&form, "Сохранить", ShortCut('S', ssCtrl));
        save->OnClick = [this](TObject*) { ++saves; };
        popup->Add(save);
        edit_mode = Item(&form, "Правка");
        edit_mode->SetChecked(false);
        popup->Add(edit_mode);
        popup->AttachKeysTo(button);
        popup->ShortCutsIn(&form);

        bar = new TMainMenu(&form);
        file = Item(&form, "&Файл");
        bar->Add(file);
        open = Item(&form, "&Открыть", ShortCut('O', ssCtrl));
        open->OnClick = [this](TObject*) { ++opens; };
        file->Add(open);
        file->Add(Item(&form, "-"));
        save_twin = Item(&form, "&Сохранить...");
        save_twin->SetTwin(save);
        file->Add(save_twin);
        TMenuItem* edit = Item(&form, "&Правка");
        bar->Add(edit);
        edit_twin = Item(&form, "П&равка графа");
        edit_twin->SetTwin(edit_mode);
        edit->Add(edit_twin);
        bar->OnPopup = [this](TObject*) { ++popups; };
        form.SetMenu(bar);
        form.Show();
        ASSERT_TRUE(WaitUntil([this] { return form.Active(); }, 5000));
    }
    void TearDown() override { CloseContextMenu(); }

    TForm form{nullptr};
    TButton* button = nullptr;
    TPopupMenu* popup = nullptr;
    TMenuItem* save = nullptr;
    TMenuItem* edit_mode = nullptr;
    TMainMenu* bar = nullptr;
    TMenuItem* file = nullptr;
    TMenuItem* open = nullptr;
    TMenuItem* save_twin = nullptr;
    TMenuItem* edit_twin = nullptr;
    int saves = 0;
    int opens = 0;
    int popups = 0;
};

// WHEN a menu is opened by a click on its title or by Alt with its letter, THEN it opens, and its
// item is chosen by its letter or by a click.
TEST_F(MenuBar, AMenuOpensByAClickAndByAltWithItsLetter) {
    if (!MenuItemsTakeSentChoices())
        GTEST_SKIP() << "the offscreen menus of this Qt take no sent choice";

    ClickBarMenu(form, "&Файл");
    EXPECT_EQ(OpenBarMenu(form), "&Файл");
    ClickOpenMenuItem("&Открыть");
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(OpenBarMenu(form), "");

    PressAltLetter("п");
    EXPECT_EQ(OpenBarMenu(form), "&Правка");
    CloseContextMenu();
    PressAltLetter("ф");
    ASSERT_EQ(OpenBarMenu(form), "&Файл");
    PressLetterInMenu("с");
    EXPECT_EQ(saves, 1);
    EXPECT_GE(popups, 2);
}

// GIVEN an item of the bar standing for the context menu's Ctrl+S, and one of its own with Ctrl+O,
// WHEN each key is pressed, THEN its handler runs exactly once: the twin's key is not taken twice,
// which would leave Qt with two claims on the key and run neither.
TEST_F(MenuBar, EachShortcutActsOnceWhetherItsItemStandsForATwinOrNot) {
    EXPECT_EQ(save_twin->ShortCut(), ShortCut('S', ssCtrl));
    PressKey('S', ssCtrl);
    PressKey('O', ssCtrl);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(opens, 1);
    // The bar brings its items up to date before its own key acts.
    EXPECT_EQ(popups, 1);
}

// GIVEN a menu opened by Alt and its letter and closed by Escape, which leaves the keyboard on the
// bar, WHEN a shortcut is pressed, THEN it acts once all the same.
TEST_F(MenuBar, ShortcutsActOnceWhileTheBarHasTheKeyboard) {
    PressAltLetter("ф");
    ASSERT_EQ(OpenBarMenu(form), "&Файл");
    PressEscapeInMenu();
    EXPECT_EQ(OpenBarMenu(form), "");
    ASSERT_TRUE(MenuBarHasTheKeyboard(form));
    PressKey('S', ssCtrl);
    PressKey('O', ssCtrl);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(opens, 1);
}

// GIVEN the bar's own item disabled before its key acts, WHEN the key is pressed, THEN nothing
// runs.
TEST_F(MenuBar, TheBarsOwnKeyWaitsForItsStateToBeBroughtUpToDate) {
    bar->OnPopup = [this](TObject*) { open->SetEnabled(false); };
    PressKey('O', ssCtrl);
    EXPECT_EQ(opens, 0);
}

// GIVEN twins disabled and checked in the context menu, WHEN the bar's menus open, THEN their items
// show the same; choosing a disabled twin's item does nothing.
TEST_F(MenuBar, ItemsFollowTheirTwinsStateAsTheirMenuOpens) {
    if (!MenuItemsTakeSentChoices())
        GTEST_SKIP() << "the offscreen menus of this Qt take no sent choice";

    save->SetEnabled(false);
    edit_mode->SetChecked(true);
    ClickBarMenu(form, "&Файл");
    EXPECT_FALSE(save_twin->Enabled());
    save_twin->Click();
    EXPECT_EQ(saves, 0);
    CloseContextMenu();
    ClickBarMenu(form, "&Правка");
    EXPECT_TRUE(edit_twin->Checked());
    save->SetEnabled(true);
    CloseContextMenu();
    ClickBarMenu(form, "&Файл");
    EXPECT_TRUE(save_twin->Enabled());
    ClickOpenMenuItem("&Сохранить...");
    EXPECT_EQ(saves, 1);
}

// A line between groups of items shows no caption of its own.
TEST_F(MenuBar, ALineCarriesNoText) {
    const TMenuItem* line = file->Items()[1];
    EXPECT_TRUE(line->action().isSeparator());
    EXPECT_TRUE(line->action().text().isEmpty());
}

// GIVEN a window whose bar goes before the window does, THEN the window shrinks back to its client
// area, and nothing of the bar is used afterwards.
TEST(MenuBarGone, TheWindowShrinksBackToItsClientArea) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto bar = std::make_unique<TMainMenu>(nullptr);
    auto* menu = new TMenuItem(bar.get());
    menu->SetCaption("&Файл");
    bar->Add(menu);
    form.SetMenu(bar.get());
    form.Show();
    ASSERT_GT(form.MenuBarHeight(), 0);
    bar.reset();
    EXPECT_EQ(form.Menu(), nullptr);
    EXPECT_EQ(form.MenuBarHeight(), 0);
    EXPECT_EQ(form.window()->widget()->size(), QSize(300, 200));
}

} // namespace
