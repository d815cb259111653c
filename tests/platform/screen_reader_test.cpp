// What the platform layer gives a screen reader beside the focus: the names that labels give, and
// a list that does not claim the focus. Read through Qt's accessible interfaces, as the screen
// reader's bridge reads them.
#include "button.h"
#include "form.h"
#include "label.h"
#include "line_edit.h"
#include "list_view.h"
#include "qt_side.h"
#include "wait.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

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
