// Qt asks the program for texts from inside its own virtual functions (a list's cells while it
// paints, a drawing's description while a screen reader reads): whatever fails there stays on the
// program's side, and the window goes on.
#include "accessible.h"
#include "application.h"
#include "form.h"
#include "list_view.h"
#include "panel.h"
#include "snapshot.h"
#include "step_log_list.h"
#include "wait.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace {

// GIVEN a list whose cells run out of memory while their texts are made, WHEN it is painted and
// its cells are read, THEN each such cell is empty, and once the memory is back the cells show.
TEST(QtBoundary, AListCellThatRunsOutOfMemoryStaysEmpty) {
    TForm form(nullptr);
    // Named as the step log is, so that the test support finds its list.
    form.SetCaption("Ход поиска");
    form.SetBounds(0, 0, 320, 240);
    auto* list = new TListView(&form);
    list->SetParent(&form);
    list->SetBounds(0, 0, 300, 200);
    list->AddColumn("Шаг", 300);
    bool failing = true;
    list->OnData = [&failing](int row, int) -> std::string {
        if (failing)
            throw std::bad_alloc();
        return "строка " + std::to_string(row + 1);
    };
    list->SetItemCount(5);
    form.Show();
    ASSERT_TRUE(WaitUntil([] { return StepLogShownRows() == 5; }, 10000));
    // Painted, the list asks for its cells' texts: the grab is the window's client area.
    EXPECT_EQ(Snapshot(form).Width, static_cast<int>(320 * PixelRatio(form)));
    Application->ProcessMessages();
    EXPECT_EQ(StepLogShownText(0, 0), "");
    failing = false;
    list->InvalidateRows();
    EXPECT_EQ(StepLogShownText(2, 0), "строка 3");
}

// GIVEN a drawing whose descriptions run out of memory, WHEN a screen reader reads it and its
// items, THEN it hears empty texts and the program goes on.
TEST(QtBoundary, ADescriptionThatRunsOutOfMemoryIsEmpty) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 320, 240);
    auto* area = new TPanel(&form);
    area->SetParent(&form);
    area->SetBounds(0, 0, 200, 200);
    TAccessibleDrawing drawing;
    drawing.Name = "Граф";
    drawing.Description = []() -> std::string { throw std::bad_alloc(); };
    drawing.ItemCount = [] { return 2; };
    drawing.ItemName = [](int) -> std::string { throw std::bad_alloc(); };
    drawing.ItemDescription = [](int) -> std::string { throw std::bad_alloc(); };
    drawing.ItemBounds = [](int) -> TRect { throw std::bad_alloc(); };
    SetAccessibleDrawing(*area, std::move(drawing));
    form.Show();
    Application->ProcessMessages();

    QAccessibleInterface* graph = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
            if (i != nullptr && i->text(QAccessible::Name) == QString::fromUtf8("Граф"))
                graph = i;
        }
    }
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->text(QAccessible::Description).toStdString(), "");
    ASSERT_EQ(graph->childCount(), 2);
    EXPECT_EQ(graph->child(1)->text(QAccessible::Description).toStdString(), "");
    EXPECT_EQ(graph->child(1)->text(QAccessible::Name).toStdString(), "");
    EXPECT_TRUE(graph->child(1)->rect().isEmpty());
    EXPECT_EQ(graph->childAt(10, 10), nullptr);
}

} // namespace
