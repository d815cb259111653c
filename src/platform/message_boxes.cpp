#include "message_boxes.h"

#include "application.h"
#include "qt_side.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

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
    NameOkInRussian(box);
    if (flags & MB_ICONERROR)
        box.setIcon(QMessageBox::Critical);
    else if (flags & MB_ICONINFORMATION)
        box.setIcon(QMessageBox::Information);
    box.exec();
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

} // namespace platform_detail
