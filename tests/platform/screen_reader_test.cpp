// What the platform layer gives a screen reader beside the focus: the names that labels give.
// Read through Qt's accessible interfaces, as the screen reader's bridge reads them.
#include "form.h"
#include "label.h"
#include "line_edit.h"
#include "list_view.h"
#include "qt_side.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

QWidget* WidgetOf(const TControl& control) {
    return control.window()->widget();
}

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
