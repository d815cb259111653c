/*
 * Opens, reads and closes context menus from a test by way of Qt's list of top-level widgets,
 * where a popup menu stands as a window of its own. Each function searches or sends anew and keeps
 * no pointer, so menus may come and go between calls.
 */
#include "context_menu.h"

#include "qt_side.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>

bool ContextMenuShowing() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(window) != nullptr && window->isVisible())
            return true;
    return false;
}

void CloseContextMenu() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(window); menu != nullptr && menu->isVisible())
            menu->close();
}

std::vector<std::pair<std::string, std::string>> ContextMenuItems() {
    // The program has one menu of its own; a line edit's menu comes and goes with its use.
    const QMenu* fullest = nullptr;
    // Hidden menus count too, and so do hidden actions, though the items below leave those out; on
    // a tie the first menu found stays.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (const auto* menu = qobject_cast<const QMenu*>(window))
            if (fullest == nullptr || menu->actions().size() > fullest->actions().size())
                fullest = menu;
    std::vector<std::pair<std::string, std::string>> items;
    if (fullest == nullptr)
        return items;
    // PortableText spells a shortcut alike on every platform, such as Ctrl+C; an action without
    // one gives an empty string.
    for (const QAction* action : fullest->actions())
        if (action->isVisible())
            items.emplace_back(
                action->text().toStdString(),
                action->shortcut().toString(QKeySequence::PortableText).toStdString());
    return items;
}

void OpenContextMenuAt(TWinControl& control, int x, int y) {
    if (!control.HasWindow() || control.window()->widget() == nullptr)
        return;
    QWidget* widget = control.window()->widget();
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(x, y),
                              widget->mapToGlobal(QPoint(x, y)));
    QCoreApplication::sendEvent(widget, &request);
    // Runs what the event has left queued before the test looks at the menu.
    QCoreApplication::processEvents();
}
