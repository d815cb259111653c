/*
 * Builds and runs the application's modal Qt boxes over the active form. The message and exception
 * boxes offer a single OK button, while AskInBox takes its buttons from the caller and answers
 * with an index into that list. Each function keeps its box on the stack and blocks in exec until
 * the user closes it.
 */
#include "message_boxes.h"

#include "application.h"
#include "qt_side.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Qt's Russian translation leaves the OK button in Latin letters.
void NameOkInRussian(QMessageBox& box) {
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setText(QStringLiteral("ОК"));
}

} // namespace

namespace platform_detail {

int ShowMessageBox(const std::string& text, const std::string& caption, int flags) {
    QMessageBox box(ActiveFormWidget());
    box.setWindowTitle(QString::fromStdString(caption));
    // The texts name files and numbers as they were given: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    // Must follow setStandardButtons, which creates the OK button; before that there is nothing to
    // rename.
    NameOkInRussian(box);
    if (flags & MB_ICONERROR)
        box.setIcon(QMessageBox::Critical);
    else if (flags & MB_ICONINFORMATION)
        box.setIcon(QMessageBox::Information);
    box.exec();
    // The result is the same however the box was closed, Escape included.
    return IDOK;
}

void ShowExceptionBox(const std::string& message, const std::string& title) {
    QMessageBox box(ActiveFormWidget());
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(message));
    box.setIcon(QMessageBox::Critical);
    box.setStandardButtons(QMessageBox::Ok);
    NameOkInRussian(box);
    box.exec();
}

int AskInBox(const std::string& text, const std::string& caption,
             const std::vector<std::string>& buttons) {
    // front() and back() below need at least one button, so an empty list is answered with -1 and
    // no box is shown.
    if (buttons.empty())
        return -1;
    QMessageBox box(ActiveFormWidget());
    box.setWindowTitle(QString::fromStdString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setIcon(QMessageBox::Warning);
    std::vector<QAbstractButton*> shown;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool last = i + 1 == buttons.size();
        // Three buttons get the roles accept, destructive, reject; a lone button is both first and
        // last and counts as accept, because i == 0 is tested first.
        const QMessageBox::ButtonRole role = i == 0 ? QMessageBox::AcceptRole
                                             : last ? QMessageBox::RejectRole
                                                    : QMessageBox::DestructiveRole;
        shown.push_back(box.addButton(QString::fromStdString(buttons[i]), role));
    }
    box.setDefaultButton(static_cast<QPushButton*>(shown.front()));
    box.setEscapeButton(shown.back());
    box.exec();
    // The clicked button is found by pointer, as exec's own result does not give the index of a
    // custom button.
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (box.clickedButton() == shown[i])
            return static_cast<int>(i);
    return static_cast<int>(buttons.size()) - 1;
}

} // namespace platform_detail
