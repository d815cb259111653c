/*
 * Builds the About box from Qt widgets each time it is asked for and runs it until the user closes
 * it. Execute does not open the box itself but goes through the application's modal host, whose Qt
 * implementation calls RunAboutDialog. The texts are only read from the dialog object; nothing is
 * written back to it.
 */
#include "about_dialog.h"

#include "application.h"
#include "qt_side.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <QtGlobal>

void TAboutDialog::Execute() {
    Application->Modal().ExecuteAboutDialog(*this);
}

std::string QtLibraryVersion() {
    // qVersion() reports the library loaded at run time, which can differ from the version
    // compiled against.
    return qVersion();
}

namespace platform_detail {

void RunAboutDialog(TAboutDialog& dialog) {
    // The box lives on the stack and owns the widgets made below through their parents, so they
    // all go when the function returns.
    QDialog box(ActiveFormWidget());
    box.setObjectName(QStringLiteral("aboutDialog"));
    box.setWindowTitle(QString::fromStdString(dialog.Title));
    auto* layout = new QVBoxLayout(&box);
    auto* name = new QLabel(QString::fromStdString(dialog.Name), &box);
    QFont bigger = name->font();
    bigger.setBold(true);
    bigger.setPointSizeF(bigger.pointSizeF() * 1.25);
    name->setFont(bigger);
    name->setWordWrap(true);
    layout->addWidget(name);
    for (const std::string& line : dialog.Lines) {
        auto* label = new QLabel(QString::fromStdString(line), &box);
        // Without this Qt would guess the format, and a line that looks like markup would lose its
        // tags.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    auto* tabs = new QTabWidget(&box);
    for (const TAboutSection& section : dialog.Sections) {
        auto* text = new QPlainTextEdit(tabs);
        text->setReadOnly(true);
        text->setPlainText(QString::fromStdString(section.Text));
        // Read only, the text still takes the keyboard, to be read line by line and copied.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        const QString heading = QString::fromStdString(section.Heading);
        text->setAccessibleName(heading);
        tabs->addTab(text, heading);
    }
    layout->addWidget(tabs, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &box);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(buttons);
    // At least 600 by 460, more where the contents ask for it: a hint of 500 by 700 gives 600 by
    // 700.
    box.resize(box.sizeHint().expandedTo(QSize(600, 460)));
    box.exec();
}

} // namespace platform_detail
