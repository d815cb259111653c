/*
 * Drives a form's menu bar and its open menu with synthetic Qt events, and reads back what they
 * show. Clicks and letters go through Click and SendKey, which run the event loop before
 * returning, so a caller can check the result at once. BarOf and OpenMenu look their widget up
 * afresh on each call. The open menu is the application's active popup, so a menu has to be opened
 * first; without one, the calls that act in it do nothing.
 */
#include "menu_bar.h"

#include "form.h"
#include "main_menu.h"
#include "menu_item.h"
#include "qt_side.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

// Offers a key to the shortcuts first and returns true when it was claimed.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text = QString(),
                                               bool autorep = false, ushort count = 1);

namespace {

QMenuBar* BarOf(const TForm& form) {
    // Direct children only, so a menu bar nested deeper in the form is not taken for its own. Null
    // when the form has none.
    return form.window()->widget()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

QMenu* OpenMenu() {
    QWidget* popup = QApplication::activePopupWidget();
    // Null when no popup is open, and also when the popup is something other than a menu, such as
    // a combo box's list.
    return qobject_cast<QMenu*>(popup);
}

void Click(QWidget* widget, QPoint at) {
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // The buttons argument is the state after the event: the left button is held after the press,
    // none after the release.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
    QCoreApplication::processEvents();
}

void SendKey(QWidget* target, const QString& letter, Qt::KeyboardModifiers modifiers) {
    if (target == nullptr)
        return;
    // Qt's key code for a Latin letter is its uppercase character: "a" becomes "A", 0x41, which is
    // Qt::Key_A. The letter must not be empty, since its first character is read.
    const auto code = static_cast<Qt::Key>(letter.toUpper().at(0).unicode());
    static ulong timestamp = 0;
    // A key that a shortcut has claimed gets no KeyPress, or it would act twice. The release
    // follows in both cases. The growing timestamp keeps two presses from looking like one.
    if (!qt_sendShortcutOverrideEvent(target, ++timestamp, code, modifiers, letter))
        QCoreApplication::postEvent(target,
                                    new QKeyEvent(QEvent::KeyPress, code, modifiers, letter));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, code, modifiers, letter));
    QCoreApplication::processEvents();
}

} // namespace

TBarPlace MenuBarPlace(const TForm& form) {
    const QMenuBar* bar = BarOf(form);
    // isHidden() is true only for a bar hidden explicitly, so a bar in a form not yet shown still
    // reports its place.
    if (bar == nullptr || bar->isHidden())
        return {};
    const QRect r = bar->geometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

int ClientAreaTop(const TForm& form) {
    // Maps the client widget's origin into the window's coordinates, so whatever height lies above
    // it is included.
    return form.window()->client()->mapTo(form.window()->widget(), QPoint(0, 0)).y();
}

void PressAltLetter(const std::string& letter) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        target = QApplication::activeWindow();
    SendKey(target, QString::fromStdString(letter), Qt::AltModifier);
}

void PressLetterInMenu(const std::string& letter) {
    SendKey(OpenMenu(), QString::fromStdString(letter), Qt::NoModifier);
}

void PressEscapeInMenu() {
    QMenu* menu = OpenMenu();
    if (menu == nullptr)
        return;
    QCoreApplication::postEvent(menu,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(menu,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::processEvents();
}

bool MenuBarHasTheKeyboard(const TForm& form) {
    const QMenuBar* bar = BarOf(form);
    return bar != nullptr && QApplication::focusWidget() == bar;
}

void ClickBarMenu(const TForm& form, const std::string& caption) {
    QMenuBar* bar = BarOf(form);
    if (bar == nullptr)
        return;
    // QAction::text() keeps the "&" that marks the underlined letter, so the caption must carry it
    // too: "&File" matches, "File" does not.
    for (QAction* action : bar->actions())
        if (action->text() == QString::fromStdString(caption))
            Click(bar, bar->actionGeometry(action).center());
}

void ClickOpenMenuItem(const std::string& caption) {
    QMenu* menu = OpenMenu();
    if (menu == nullptr)
        return;
    for (QAction* action : menu->actions())
        if (action->text() == QString::fromStdString(caption))
            Click(menu, menu->actionGeometry(action).center());
}

bool MenuItemsTakeSentChoices() {
    // False only with Qt 6.8.0 or later on the offscreen platform. The version is fixed when
    // compiling, the platform is read at run time.
    return QT_VERSION < QT_VERSION_CHECK(6, 8, 0) ||
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

std::string OpenBarMenu(const TForm& form) {
    const QMenu* open = OpenMenu();
    const QMenuBar* bar = BarOf(form);
    if (open == nullptr || bar == nullptr)
        return {};
    // Only menus hanging directly from the bar are compared, so an open submenu or context menu
    // gives an empty string.
    for (const QAction* action : bar->actions())
        if (action->menu() == open)
            return action->text().toStdString();
    return {};
}

TMenuItem* FindMenuItem(const TMainMenu& bar, const std::string& caption) {
    // Searches exactly one level below the bar: neither the bar's own captions nor items of
    // submenus are compared. Of equal captions the first in menu order wins.
    for (TMenuItem* menu : bar.Items())
        for (TMenuItem* item : menu->Items())
            if (item->Caption() == caption)
                return item;
    return nullptr;
}
