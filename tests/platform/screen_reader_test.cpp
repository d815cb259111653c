// What the platform layer gives a screen reader beside the focus: the names that labels give, a
// list that does not claim the focus, and texts said without moving it. Read through Qt's
// accessible interfaces, as the screen reader's bridge reads them.
#include "accessible.h"
#include "accessible_side.h"
#include "button.h"
#include "form.h"
#include "heard_announcements.h"
#include "label.h"
#include "line_edit.h"
#include "list_view.h"
#include "qt_side.h"
#include "wait.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

QWidget* WidgetOf(const TControl& control) {
    return control.window()->widget();
}

// A shown, active window whose focus is on its button, with a field beside it.
struct FocusedForm {
    FocusedForm() {
        form.SetCaption("Окно");
        form.SetBounds(0, 0, 300, 120);
        button = new TButton(&form);
        button->SetParent(&form);
        button->SetBounds(8, 8, 120, 25);
        button->SetCaption("Кнопка");
        button->SetTabOrder(0);
        field = new TLineEdit(&form);
        field->SetParent(&form);
        field->SetBounds(8, 40, 120, 22);
        field->SetTabOrder(1);
        form.Show();
        // The focus moves at once only in the active window.
        EXPECT_TRUE(WaitUntil([this] { return form.Active(); }, 5000));
        button->SetFocus();
        EXPECT_TRUE(WaitUntil([this] { return WidgetOf(*button)->hasFocus(); }, 5000));
    }
    TForm form{nullptr};
    TButton* button;
    TLineEdit* field;
};

struct LabelCase {
    const char* caption;
    const char* name;
};

void PrintTo(const LabelCase& c, std::ostream* out) {
    *out << '"' << c.caption << '"';
}

class LabelNamesAList : public testing::TestWithParam<LabelCase> {};

} // namespace

// GIVEN a list (a table to a screen reader) labelled by a label,
// THEN the table is named by the label's text as Qt reads a caption (a single "&" marks the
// Alt-letter), and follows the caption when it changes. Qt names a line by the label whose buddy
// it is, but a table only by its own name.
TEST_P(LabelNamesAList, TheTableIsNamedByTheLabelsCaption) {
    const LabelCase& c = GetParam();
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption(c.caption);
    auto* list = new TListView(&form);
    list->SetParent(&form);
    list->SetBounds(8, 20, 200, 100);
    list->AddColumn("Строка алгоритма", 200);
    label->SetFocusControl(list);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(WidgetOf(*list));
    ASSERT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(), c.name);

    label->SetCaption("Ход поиска:");
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "Ход поиска:");
}

INSTANTIATE_TEST_SUITE_P(Captions, LabelNamesAList,
                         testing::Values(LabelCase{"Алгоритм:", "Алгоритм:"},
                                         LabelCase{"&Алгоритм:", "Алгоритм:"},
                                         LabelCase{"Шаги && строки:", "Шаги & строки:"}));

// GIVEN a label that labels a list and then another control,
// THEN the list loses the name and the other control takes it.
TEST(LabelNamesAList, ALabelThatLabelsAnotherControlNamesThatOne) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption("Вершина:");
    auto* list = new TListView(&form);
    list->SetParent(&form);
    auto* field = new TLineEdit(&form);
    field->SetParent(&form);
    label->SetFocusControl(list);
    label->SetFocusControl(field);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(*list))->text(QAccessible::Name),
              QString());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(*field))->text(QAccessible::Name),
              QString::fromUtf8("Вершина:"));
}

// GIVEN a list whose row the program chooses while a button has the focus (the exercise's
// algorithm, the step log),
// THEN no cell of it tells a screen reader that it has the focus: the chosen row reads as
// selected. Once the list takes the focus, that row is the focused cell and the keys go on from it.
TEST(ListFocus, AListWithoutTheFocusHasNoFocusedCell) {
    FocusedForm w;
    auto* list = new TListView(&w.form);
    list->SetParent(&w.form);
    list->SetBounds(140, 8, 150, 100);
    list->SetTabOrder(2);
    list->AddColumn("№", 150);
    list->OnData = [](int row, int) { return std::to_string(row + 1); };
    list->SetItemCount(5);
    list->SetItemIndex(2);
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(WidgetOf(*list))->tableInterface();
    ASSERT_NE(table, nullptr);
    // The rows are shown a moment later, all at once.
    ASSERT_TRUE(WaitUntil([&] { return table->rowCount() == 5; }, 5000));
    ASSERT_TRUE(WaitUntil([&] { return table->cellAt(2, 0)->state().selected; }, 5000));
    for (int row = 0; row < 5; ++row)
        EXPECT_FALSE(table->cellAt(row, 0)->state().focused) << "row " << row + 1;
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*w.button));

    list->SetFocus();
    ASSERT_TRUE(WaitUntil([&] { return WidgetOf(*list)->hasFocus(); }, 5000));
    EXPECT_TRUE(table->cellAt(2, 0)->state().focused);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(WidgetOf(*list), &down);
    EXPECT_EQ(list->ItemIndex(), 3);
}

namespace {

QAccessibleInterface* Child(QAccessibleInterface* parent, QAccessible::Role role) {
    for (int i = 0; parent != nullptr && i < parent->childCount(); ++i) {
        if (parent->child(i)->role() == role)
            return parent->child(i);
    }
    return nullptr;
}

// The object that a window says its texts with, once it has said one; null before.
QAccessibleInterface* Notification(const TForm& window) {
    QAccessibleInterface* bar =
        Child(QAccessible::queryAccessibleInterface(WidgetOf(window)), QAccessible::StatusBar);
    return Child(bar, QAccessible::Notification);
}

} // namespace

// GIVEN a window whose focus is on a button,
// WHEN the program says a text, and then the same text again,
// THEN each time a notification of that text is shown to the screen reader inside a status bar
// of the window (Orca speaks it so, without the role's name), and the focus stays on the button.
TEST(Announcement, EveryTextIsShownAsANotificationAndTheFocusStays) {
    FocusedForm w;
    HeardAnnouncements heard(w.field);
    AnnounceForScreenReaders(w.form, "Верно.");
    ASSERT_TRUE(WaitUntil([&] { return heard.Said() == 1; }, 5000));
    QAccessibleInterface* notification = Notification(w.form);
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->text(QAccessible::Name).toStdString(), "Верно.");
    EXPECT_FALSE(notification->state().invisible);
    EXPECT_FALSE(notification->state().focusable);

    AnnounceForScreenReaders(w.form, "Верно.");
    ASSERT_TRUE(WaitUntil([&] { return heard.Said() == 2; }, 5000)) << "the same text again";
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*w.button));
    EXPECT_EQ(heard.Events(), (std::vector<std::string>{"said: Верно.", "said: Верно."}));
}

// GIVEN a handler that says a text, moves the focus and says another,
// WHEN it returns,
// THEN both are said together, in order, after the focus moved: a screen reader presents the new
// focus first, and would cut a text said before it off.
TEST(Announcement, TextsOfOneGoAreSaidTogetherAfterTheFocusMoved) {
    FocusedForm w;
    HeardAnnouncements heard(w.field);
    AnnounceForScreenReaders(w.form, "Вершина 9 не соседка вершины 2.");
    w.field->SetFocus();
    AnnounceForScreenReaders(w.form, "Ошибок: 1.");
    EXPECT_EQ(heard.Said(), 0) << "said before the handler returned";
    ASSERT_TRUE(WaitUntil([&] { return heard.Said() == 1; }, 5000));
    EXPECT_EQ(heard.Events(), (std::vector<std::string>{
                                  "focus", "said: Вершина 9 не соседка вершины 2. Ошибок: 1."}));
}

// GIVEN thousands of long texts said in one go, as steps made one after another without a pause
// say each with its whole stack line,
// WHEN the go ends,
// THEN what is said holds the newest text and stays within what a person listens to, instead of
// gathering every text (gigabytes at 20,000 vertices).
TEST(Announcement, AGoOfManyLongTextsKeepsTheNewest) {
    FocusedForm w;
    HeardAnnouncements heard(w.field);
    const std::string line(10'000, '7');
    for (int step = 1; step <= 2'000; ++step)
        AnnounceForScreenReaders(w.form, "Шаг " + std::to_string(step) + ": " + line);
    ASSERT_TRUE(WaitUntil([&] { return heard.Said() == 1; }, 5000));
    const std::string said = heard.Texts().back();
    EXPECT_LE(said.size(), 64u * 1024u);
    EXPECT_NE(said.find("Шаг 2000: "), std::string::npos);
}

// GIVEN a text said every millisecond, as an automatic run at the shortest delay makes them,
// WHEN they stop,
// THEN a screen reader was told no more often than a person's pace, and told the last text last:
// what waited gave way to what came after it, so nothing falls behind.
TEST(Announcement, ATextThatWaitsGivesWayToANewerOne) {
    FocusedForm w;
    // The voice is the program's: a text said by a test before this one has had its turn.
    WaitForTicks(platform_detail::Pacer::kPaceMs, 2);
    HeardAnnouncements heard(w.field);
    const auto start = std::chrono::steady_clock::now();
    int said = 0;
    QTimer source;
    source.setInterval(1);
    QObject::connect(&source, &QTimer::timeout, [&] {
        ++said;
        AnnounceForScreenReaders(w.form, "Шаг " + std::to_string(said) + ".");
        if (said == 300)
            source.stop();
    });
    source.start();
    ASSERT_TRUE(WaitUntil([&] { return !source.isActive(); }, 60000));
    const auto busy_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
    ASSERT_TRUE(WaitUntil(
        [&] { return !heard.Events().empty() && heard.Events().back() == "said: Шаг 300."; },
        5000));
    EXPECT_LE(heard.Said(), busy_ms / platform_detail::Pacer::kPaceMs + 2)
        << heard.Said() << " texts said in " << busy_ms << " ms";
    EXPECT_EQ(heard.Events().front(), "said: Шаг 1.") << "the first waits for nothing";
}

// GIVEN a text said for a window that then goes before it was said,
// WHEN the program goes on,
// THEN nothing is said, and nothing is left pointing at the window.
TEST(Announcement, AWindowThatGoesTakesItsTextAlong) {
    HeardAnnouncements heard;
    {
        FocusedForm w;
        AnnounceForScreenReaders(w.form, "Стек: 1 2.");
    }
    FocusedForm later;
    WaitForTicks(platform_detail::Pacer::kPaceMs, 3);
    EXPECT_EQ(heard.Said(), 0);
    AnnounceForScreenReaders(later.form, "Стек: 1.");
    ASSERT_TRUE(WaitUntil([&] { return heard.Said() == 1; }, 5000));
    EXPECT_EQ(heard.Events(), std::vector<std::string>{"said: Стек: 1."});
}
