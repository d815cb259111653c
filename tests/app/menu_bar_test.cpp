// The main window's menu bar: every command of the buttons and of the context menu with its
// shortcut, each menu with a letter of its own; an item enabled exactly when its button or its twin
// of the context menu is; the window grown by the bar and kept on a short screen.
#include "ExerciseWindow.h"
#include "GuideWindow.h"
#include "StepLog.h"
#include "app_fixture.h"
#include "context_menu.h"
#include "keyboard.h"
#include "menu_bar.h"
#include "temp_folder.h"
#include "wait.h"

#include "file_path.h"

#include "qt_side.h"

#include <QKeySequence>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

using MenuBarOfTheMainWindow = AppFixture;

namespace {

// The letter after the & of `caption`, lower-cased (UTF-8), or empty.
std::string LetterOf(const std::string& caption) {
    const std::size_t mark = caption.find('&');
    if (mark == std::string::npos || mark + 1 >= caption.size())
        return {};
    const QString letter = QString::fromStdString(caption.substr(mark + 1)).left(1).toLower();
    return letter.toStdString();
}

std::string ShortCutText(const TMenuItem& item) {
    return item.ShortCut() == 0 ? std::string()
                                : QKeySequence(platform_detail::ToQtKeys(item.ShortCut()))
                                      .toString(QKeySequence::PortableText)
                                      .toStdString();
}

struct Listed {
    const char* menu;
    std::vector<std::pair<const char*, const char*>> items; // caption, shortcut; "-" a line
};

} // namespace

// The menus and their items, in order, each with the shortcut it has in the context menu or of its
// own.
TEST_F(MenuBarOfTheMainWindow, HoldsEveryCommandWithItsShortcut) {
    const std::vector<Listed> listed = {
        {"&Файл",
         {{"&Загрузить граф из файла...", "Ctrl+O"},
          {"Вставить &граф", "Ctrl+Shift+V"},
          {"&Сохранить граф...", "Ctrl+S"},
          {"Сохранить &рисунок...", "Ctrl+Shift+S"},
          {"-", ""},
          {"&Печать рабочего листа...", "Ctrl+P"},
          {"Рабочий &лист в PDF...", ""},
          {"-", ""},
          {"&Выход", "Ctrl+Q"}}},
        {"&Правка",
         {{"&Отменить", "Ctrl+Z"},
          {"&Повторить", "Ctrl+Shift+Z"},
          {"-", ""},
          {"П&равка графа", "Ctrl+E"},
          {"Добавить &вершину", ""},
          {"&Удалить вершину...", ""},
          {"&Добавить ребро...", ""},
          {"Уд&алить ребро...", ""},
          {"-", ""},
          {"Пустой &граф", ""},
          {"Создать &случайный граф", ""}}},
        {"П&оиск",
         {{"&Следующий шаг", ""},
          {"Шаг &назад", "Ctrl+Left"},
          {"Шаг &вперёд", "Ctrl+Right"},
          {"В на&чало", "Ctrl+Home"},
          {"В &конец", "Ctrl+End"},
          {"&Авторежим", ""},
          {"-", ""},
          {"&Ход поиска...", "Ctrl+L"},
          {"-", ""},
          {"&Метод поиска", ""},
          {"С&равнить методы", ""}}},
        {"&Тренировка",
         {{"&Начать тренировку", "Ctrl+T"},
          {"&Завершить тренировку", ""},
          {"-", ""},
          {"Н&овое задание...", ""},
          {"Задание по но&меру...", ""}}},
        {"&Урок",
         {{"&Новый урок...", ""}, {"&Открыть урок...", ""}, {"-", ""}, {"&Итоги класса...", ""}}},
        {"&Справка", {{"&Руководство", "F1"}, {"&О программе", ""}, {"-", ""}, {"&Автор...", ""}}},
    };
    const std::vector<TMenuItem*>& menus = Form1->MainMenu1->Items();
    ASSERT_EQ(menus.size(), listed.size());
    for (std::size_t m = 0; m < listed.size(); ++m) {
        SCOPED_TRACE(listed[m].menu);
        EXPECT_EQ(menus[m]->Caption(), listed[m].menu);
        const std::vector<TMenuItem*>& items = menus[m]->Items();
        ASSERT_EQ(items.size(), listed[m].items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->Caption(), listed[m].items[i].first);
            EXPECT_EQ(ShortCutText(*items[i]), listed[m].items[i].second) << items[i]->Caption();
        }
    }
    // The methods in a menu of their own, each standing for its item of the context menu.
    const std::vector<TMenuItem*>& methods =
        FindMenuItem(*Form1->MainMenu1, "&Метод поиска")->Items();
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[0]->Caption(), "В &глубину (стек)");
    EXPECT_EQ(methods[1]->Caption(), "В &ширину (очередь)");
    EXPECT_EQ(methods[0]->Twin(), Form1->MethodItems[0]);
    EXPECT_EQ(methods[1]->Twin(), Form1->MethodItems[1]);
}

// Alt and a letter open exactly one menu, and a letter chooses exactly one item of an open menu.
TEST_F(MenuBarOfTheMainWindow, EveryMenuAndItemHasALetterOfItsOwn) {
    std::set<std::string> menu_letters;
    for (const TMenuItem* menu : Form1->MainMenu1->Items()) {
        SCOPED_TRACE(menu->Caption());
        EXPECT_TRUE(menu_letters.insert(LetterOf(menu->Caption())).second);
        std::set<std::string> letters;
        for (const TMenuItem* item : menu->Items()) {
            if (item->Caption() == "-")
                continue;
            const std::string letter = LetterOf(item->Caption());
            EXPECT_FALSE(letter.empty()) << item->Caption();
            EXPECT_TRUE(letters.insert(letter).second) << item->Caption();
        }
    }
    EXPECT_EQ(menu_letters.count(""), 0u);
}

namespace {

// The item of the bar captioned `caption`.
TMenuItem* Bar(const std::string& caption) {
    TMenuItem* item = FindMenuItem(*Form1->MainMenu1, caption);
    EXPECT_NE(item, nullptr) << caption;
    return item;
}

// A state of the window, and the items of the bar that are on in it.
struct State {
    const char* name;
    std::function<void()> reach;
    std::set<std::string> on;
};

void PrintTo(const State& s, std::ostream* out) {
    *out << s.name;
}

// What is on whatever the state: the sources of a graph, the practice tasks, the lessons, the help
// and leaving.
const std::set<std::string> Always = {"&Загрузить граф из файла...",
                                      "Вставить &граф",
                                      "Создать &случайный граф",
                                      "Пустой &граф",
                                      "Н&овое задание...",
                                      "Задание по но&меру...",
                                      "&Новый урок...",
                                      "&Открыть урок...",
                                      "&Итоги класса...",
                                      "&Выход",
                                      "&Руководство",
                                      "&О программе",
                                      "&Автор..."};

std::set<std::string> AlwaysAnd(std::initializer_list<const char*> more) {
    std::set<std::string> on = Always;
    on.insert(more.begin(), more.end());
    return on;
}

// With a graph: saving it and its picture, its worksheet, the log, the exercise, editing and its
// commands.
const std::initializer_list<const char*> WithAGraph = {
    "&Сохранить граф...",     "Сохранить &рисунок...", "&Печать рабочего листа...",
    "Рабочий &лист в PDF...", "&Ход поиска...",        "&Начать тренировку",
    "П&равка графа",          "&Добавить ребро...",    "Уд&алить ребро...",
    "&Метод поиска",          "С&равнить методы"};

// A command of the context menu, chosen as the user would once the menu is up to date.
void Choose(TMenuItem* item) {
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    item->Click();
}

void Reach(std::function<void()> reach) {
    reach();
    Application->ProcessMessages();
}

class EnabledStates : public AppFixture, public testing::WithParamInterface<State> {};

// GIVEN the window in a state, WHEN a menu of the bar opens, THEN exactly the items listed for the
// state are on, each as its button or its twin of the context menu is.
TEST_P(EnabledStates, AnItemIsOnExactlyWhenItsButtonOrTwinIs) {
    Reach(GetParam().reach);
    ClickBarMenu(*Form1, "&Файл");
    CloseContextMenu();
    for (const TMenuItem* menu : Form1->MainMenu1->Items()) {
        for (const TMenuItem* item : menu->Items()) {
            if (item->Caption() == "-")
                continue;
            SCOPED_TRACE(item->Caption());
            EXPECT_EQ(item->Enabled(), GetParam().on.count(item->Caption()) == 1);
            if (item->Twin() != nullptr) {
                EXPECT_EQ(item->Enabled(), item->Twin()->Enabled());
            }
        }
    }
    // The context menu's own rule gives the same.
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    EXPECT_EQ(Form1->StepBackItem->Enabled(), Bar("Шаг &назад")->Enabled());
    EXPECT_EQ(Form1->Button6->Enabled(), Bar("&Следующий шаг")->Enabled());
}

std::set<std::string> ReadyWith(std::initializer_list<const char*> more) {
    std::set<std::string> on = AlwaysAnd(WithAGraph);
    on.insert(more.begin(), more.end());
    return on;
}

INSTANTIATE_TEST_SUITE_P(
    States, EnabledStates,
    testing::Values(State{"NoGraph", [] {}, AlwaysAnd({"&Метод поиска"})},
                    State{"NewGraph",
                          [] {
                              AdoptMatrix(MakeMatrix(3, {{0, 1}}));
                          },
                          ReadyWith({"&Следующий шаг", "Шаг &вперёд", "В &конец", "&Авторежим"})},
                    State{"AfterTwoSteps",
                          [] {
                              AdoptMatrix(MakeMatrix(3, {{0, 1}}));
                              for (std::size_t step = 1; step <= 2; ++step) {
                                  Choose(Form1->StepForwardItem);
                                  WaitUntil([step] { return History.position() == step; }, 5000);
                              }
                          },
                          ReadyWith({"&Следующий шаг", "Шаг &назад", "Шаг &вперёд", "В на&чало",
                                     "В &конец", "&Авторежим"})},
                    State{"AutomaticRun",
                          [] {
                              AdoptMatrix(MakeMatrix(40, {{0, 1}}));
                              Form1->CSpinEdit5->SetValue(60000);
                              Form1->Button8->Click();
                          },
                          // «Стоп», and the jump to the end, which stops the run first.
                          ReadyWith({"В &конец", "Сто&п"})},
                    State{"Finished",
                          [] {
                              AdoptMatrix(MakeMatrix(2, {}));
                              Choose(Form1->ToEndItem);
                          },
                          ReadyWith({"Шаг &назад", "В на&чало"})},
                    State{"Editing",
                          [] {
                              AdoptMatrix(MakeMatrix(3, {}));
                              Choose(Form1->EditModeItem);
                          },
                          ReadyWith({"&Следующий шаг", "Шаг &вперёд", "В &конец", "&Авторежим",
                                     "Добавить &вершину", "&Удалить вершину..."})},
                    State{"Exercise",
                          [] {
                              AdoptMatrix(MakeMatrix(3, {{0, 1}}));
                              StartExercise();
                          },
                          // The pupil's actions are the only moves; editing waits too, and the
                          // worksheet, whose key is the whole search.
                          AlwaysAnd({"&Сохранить граф...", "Сохранить &рисунок...",
                                     "&Ход поиска...", "&Начать тренировку",
                                     "&Завершить тренировку", "С&равнить методы"})}),
    [](const testing::TestParamInfo<State>& info) { return info.param.name; });

} // namespace

// «Авторежим» reads «Стоп» while the automatic run steps, as the button does, and stops it.
TEST_F(MenuBarOfTheMainWindow, AutoRunReadsStopWhileTheRunSteps) {
    if (!MenuItemsTakeSentChoices())
        GTEST_SKIP() << "the offscreen menus of this Qt take no sent choice";

    AdoptMatrix(MakeMatrix(40, {{0, 1}}));
    Form1->CSpinEdit5->SetValue(60000);
    ClickBarMenu(*Form1, "П&оиск");
    ClickOpenMenuItem("&Авторежим");
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->Button8->Caption(), "Стоп");
    EXPECT_EQ(Form1->AutoRunItem->Caption(), "Сто&п");
    ClickBarMenu(*Form1, "П&оиск");
    ClickOpenMenuItem("Сто&п");
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->AutoRunItem->Caption(), "&Авторежим");
}

// The bar's own keys act in the main window: Ctrl+O opens the file dialog, Ctrl+P the worksheet's
// choices once there is a graph (nothing before), as «Рабочий лист в PDF...» does, F1 the guide (or
// says where it is missing).
TEST_F(MenuBarOfTheMainWindow, ItsOwnShortcutsActInTheMainWindow) {
    if (!MenuItemsTakeSentChoices())
        GTEST_SKIP() << "the offscreen menus of this Qt take no sent choice";

    ASSERT_TRUE(WaitUntil([] { return Form1->Active(); }, 5000));
    PressKey('O', ssCtrl);
    EXPECT_EQ(Modal().open_dialog_file_names.size(), 1u);
    PressKey('P', ssCtrl);
    EXPECT_TRUE(Modal().shown.empty());
    EXPECT_TRUE(Modal().worksheet_steps_shown.empty());
    AdoptMatrix(MakeMatrix(3, {{0, 1}}));
    PressKey('P', ssCtrl);
    EXPECT_EQ(Modal().worksheet_steps_shown.size(), 1u) << "Ctrl+P";
    EXPECT_EQ(Modal().print_dialogs, 0) << "the choices were given up";
    ClickBarMenu(*Form1, "&Файл");
    ClickOpenMenuItem("Рабочий &лист в PDF...");
    EXPECT_EQ(Modal().worksheet_steps_shown.size(), 2u) << "the PDF";
    EXPECT_TRUE(Modal().save_dialog_folders.empty());
    // Where no guide is installed, F1 says so.
    const TempFolder folder("no-guide");
    const std::string program = utf8_from_path(folder / "graph-components");
    ChangeEnvironment(
        [&program](Environment& e) { e.program_file = [program] { return program; }; });
    PressKey(VK_F1);
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].caption, "Руководство");
}

// The window is the laid-out client area with the bar above it: the frame's corner where the
// layout puts it, the drawing area at its place below the bar.
TEST_F(MenuBarOfTheMainWindow, TheBarLiesAboveTheLaidOutClientArea) {
    const int bar = Form1->MenuBarHeight();
    EXPECT_GT(bar, 10);
    const TBarPlace place = MenuBarPlace(*Form1);
    EXPECT_EQ(place.Top, 0);
    EXPECT_EQ(place.Width, 729);
    EXPECT_EQ(ClientAreaTop(*Form1), bar);
    EXPECT_EQ(Form1->Left(), 196);
    EXPECT_EQ(Form1->Top(), 119);
    const QWidget* window = Form1->window()->widget();
    EXPECT_EQ(Form1->Panel1->window()->widget()->mapTo(window, QPoint(0, 0)), QPoint(8, 8 + bar));
    EXPECT_EQ(Form1->Edit1->window()->widget()->mapTo(window, QPoint(0, 0)), QPoint(43, 529 + bar));
    EXPECT_EQ(window->size(), QSize(729, 558 + bar));
}

namespace {

// A screen lower than the window with its bar.
class OnAShortScreen : public AppFixture {
protected:
    TRect ScreenWorkArea() const override { return {0, 0, 800, 560}; }
};

} // namespace

// GIVEN a screen lower than the window with its bar, WHEN the program starts, THEN the window opens
// at the screen's top, moved only as far left as it must: its title, its bar and the top of its
// client area are on the screen.
TEST_F(OnAShortScreen, TheMainWindowOpensAtTheScreensTop) {
    constexpr int Frame = 16; // wider than any frame round the window
    ASSERT_TRUE(WaitUntil([] { return Form1->Top() == 0; }, 5000)) << Form1->Top();
    EXPECT_LE(Form1->Left() + Form1->ClientWidth(), 800);
    EXPECT_GT(Form1->Left() + Form1->ClientWidth() + Frame, 800);
    EXPECT_GT(Form1->MenuBarHeight() + Form1->ClientHeight(), 560);
}
