// A window on the desktop: where it stands once the user has moved it, and a window that stays
// above the one it belongs to.
#include "form.h"
#include "screen.h"

#include "qt_side.h"

#include <QApplication>
#include <QWindow>

#include <utility>

#include <gtest/gtest.h>

namespace {

QWidget* WidgetOf(TForm& form) {
    return form.window()->widget();
}

// GIVEN a shown window, WHEN the user drags it elsewhere and the program then gives it a new size
// (as the matrix window takes a new graph's), THEN Left and Top say where the user put it, and the
// window stays there.
TEST(Form, StaysWhereTheUserMovedIt) {
    TForm form(nullptr);
    form.SetBounds(100, 80, 200, 150);
    form.Show();
    QApplication::processEvents();

    WidgetOf(form)->windowHandle()->setFramePosition(QPoint(300, 250));
    QApplication::processEvents();
    EXPECT_EQ(form.Left(), 300);
    EXPECT_EQ(form.Top(), 250);

    form.SetBounds(form.Left(), form.Top(), 260, 190);
    QApplication::processEvents();
    EXPECT_EQ(WidgetOf(form)->pos(), QPoint(300, 250));
    EXPECT_EQ(WidgetOf(form)->size(), QSize(260, 190));
}

// The transient parent a window has as the window system is asked to show it, which is when a
// window manager on X learns it.
class TransientParentAtShow : public QObject {
public:
    explicit TransientParentAtShow(QString title) : title_(std::move(title)) {
        QApplication::instance()->installEventFilter(this);
    }
    bool shown = false;
    QWindow* parent = nullptr;

protected:
    // A window is sent its show event just before the window system shows it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow() &&
            widget->windowTitle() == title_) {
            shown = true;
            parent = widget->windowHandle() != nullptr ? widget->windowHandle()->transientParent()
                                                       : nullptr;
        }
        return false;
    }

private:
    QString title_;
};

// GIVEN a window that belongs to another, WHEN both are shown, THEN the window system is told, as
// it shows it, that it is transient for the other, as a dialog, which a window manager keeps above
// it; a window on its own is told nothing of the kind.
TEST(Form, APopupWindowIsTransientForItsParent) {
    TForm main(nullptr);
    TForm tool(nullptr);
    TForm alone(nullptr);
    tool.SetCaption("Окно при главном");
    tool.SetPopupParent(&main);
    const TransientParentAtShow watch(QString::fromUtf8("Окно при главном"));
    for (TForm* form : {&main, &tool, &alone})
        form->Show();
    QApplication::processEvents();

    ASSERT_TRUE(watch.shown);
    EXPECT_EQ(watch.parent, WidgetOf(main)->windowHandle());
    EXPECT_EQ(WidgetOf(tool)->windowType(), Qt::Dialog);
    EXPECT_EQ(WidgetOf(alone)->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(WidgetOf(alone)->windowType(), Qt::Window);
}

} // namespace

namespace {

// A title bar needs room for the caption and for its icon and buttons, squares of its height,
// which a longer caption or a higher bar makes wider; without a title bar nothing is needed.
TEST(Form, ATitleBarNeedsRoomForItsCaptionAndItsButtons) {
    TForm form(nullptr);
    form.SetCaption("Матрица смежности");
    EXPECT_EQ(TitleBarWidth(form, 0), 0);
    const int needed = TitleBarWidth(form, 20);
    EXPECT_GE(needed, form.TextWidth(form.Caption()) + 4 * 20);
    EXPECT_GT(TitleBarWidth(form, 30), needed);
    form.SetCaption("Матрица смежности графа из файла");
    EXPECT_GT(TitleBarWidth(form, 20), needed);
}

} // namespace
