/*
 * Shows the real numbers dialog and answers questions about it. Each query looks the dialog up
 * again by its object name, so no pointer outlives a closed dialog; with none open the answers are
 * false, an empty string and -1.
 */
#include "numbers_dialog_view.h"

#include "qt_side.h"

#include "dialog_watch.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace {

QDialog* OpenDialog() {
    return static_cast<QDialog*>(OpenDialogNamed(QStringLiteral("numbersDialog")));
}

} // namespace

bool RunRealNumbersDialog(TNumbersDialog& dialog) {
    return platform_detail::RunNumbersDialog(dialog);
}

void WhenNumbersDialogOpens(std::function<void()> script) {
    WhenDialogOpens(
        QStringLiteral("numbersDialog"),
        [](QWidget& dialog) {
            // Being open is not enough: keys go to the focused widget, so the script waits until
            // the focus is inside this dialog.
            return QApplication::focusWidget() != nullptr &&
                   QApplication::focusWidget()->window() == &dialog;
        },
        std::move(script));
}

bool NumbersDialogOpen() {
    return OpenDialog() != nullptr;
}

std::string NumbersDialogRefusal() {
    QDialog* dialog = OpenDialog();
    if (dialog == nullptr)
        return {};
    auto* refusal = dialog->findChild<QLabel*>(QStringLiteral("numbersRefusal"));
    return refusal != nullptr && refusal->isVisible() ? refusal->text().toStdString()
                                                      : std::string();
}

int FocusedNumbersField() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != OpenDialog())
        return -1;
    const QString name = focus->objectName();
    if (!name.startsWith(QStringLiteral("numberField")))
        return -1;
    // The prefix is 11 characters long, so numberField2 gives 2.
    return name.mid(11).toInt();
}
