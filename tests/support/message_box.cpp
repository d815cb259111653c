/*
 * Finds the QMessageBoxes on the screen among the application's top-level widgets, reads them and
 * clicks them shut. Reading and closing share one search, which puts the active modal box last, so
 * the box that gets closed is the last one a reading lists. Nothing is kept between calls.
 */
#include "message_box.h"

#include "application.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>

namespace {

std::vector<QMessageBox*> OpenBoxes() {
    std::vector<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible())
            boxes.push_back(box);
    }
    // The box on top is the one that takes the input now.
    const QWidget* top = QApplication::activeModalWidget();
    // The other boxes keep their order: with A, B and C open and B active, the result is A, C, B.
    // When the active modal widget is no message box, nothing moves.
    std::stable_partition(boxes.begin(), boxes.end(),
                          [top](const QMessageBox* box) { return box != top; });
    return boxes;
}

int IconFlag(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Critical:
        return MB_ICONERROR;
    case QMessageBox::Information:
        return MB_ICONINFORMATION;
    default:
        return 0;
    }
}

// What the box's message shows, as a screen reader reads it: text taken for markup shows without
// its tags.
QString ShownText(const QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QAccessibleInterface* reader =
        label != nullptr ? QAccessible::queryAccessibleInterface(label) : nullptr;
    // Without the label or its accessible interface the raw text is returned, tags included.
    return reader != nullptr ? reader->text(QAccessible::Name) : box.text();
}

} // namespace

std::vector<TMessageBoxView> OpenMessageBoxes() {
    std::vector<TMessageBoxView> views;
    for (const QMessageBox* box : OpenBoxes())
        views.push_back({ShownText(*box).toStdString(), box->windowTitle().toStdString(),
                         IconFlag(box->icon())});
    return views;
}

bool CloseTopMessageBox() {
    const std::vector<QMessageBox*> boxes = OpenBoxes();
    if (boxes.empty())
        return false;
    QMessageBox* box = boxes.back();
    const QList<QAbstractButton*> buttons = box->buttons();
    // A box without buttons has nothing to click, so it is rejected instead.
    if (buttons.isEmpty())
        box->reject();
    else
        buttons.front()->click();
    return true;
}
