#include "numbers_dialog_view.h"

#include "qt_side.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

QDialog* OpenDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("numbersDialog") && widget->isVisible())
            return static_cast<QDialog*>(widget);
    return nullptr;
}

} // namespace

bool RunRealNumbersDialog(TNumbersDialog& dialog) {
    return platform_detail::RunNumbersDialog(dialog);
}

void WhenNumbersDialogOpens(std::function<void()> script) {
    // Looks every millisecond, from inside the dialog's own event loop once it runs.
    auto* timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, script = std::move(script)] {
        QDialog* dialog = OpenDialog();
        if (dialog == nullptr || QApplication::focusWidget() == nullptr ||
            QApplication::focusWidget()->window() != dialog)
            return;
        timer->stop();
        timer->deleteLater();
        script();
    });
    timer->start();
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
    return name.mid(11).toInt();
}
