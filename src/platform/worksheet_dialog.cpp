/*
 * Asks in a modal Qt box where an exercise starts and whether it has an answer key. Execute
 * settles the starting choice, then passes the object to the application's modal service.
 * RunWorksheetDialog fills the box from the object's fields and writes them back only on
 * acceptance.
 */
#include "worksheet_dialog.h"

#include "application.h"
#include "qt_side.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

bool TWorksheetDialog::Execute() {
    if (Application == nullptr)
        return false;
    // Drops a choice left from an earlier run: with StepShown at 0 the second button is disabled,
    // yet would still be checked and read back as true.
    if (StepShown <= 0)
        FromStepShown = false;
    return Application->Modal().ExecuteWorksheetDialog(*this);
}

namespace platform_detail {

bool RunWorksheetDialog(TWorksheetDialog& dialog) {
    QDialog box(ActiveFormWidget());
    box.setObjectName(QStringLiteral("worksheetDialog"));
    box.setWindowTitle(QString::fromStdString(dialog.Title));
    auto* layout = new QVBoxLayout(&box);
    auto* start = new QGroupBox(QStringLiteral("Задание начинается"), &box);
    auto* starts = new QVBoxLayout(start);
    auto* from_start =
        new QRadioButton(QStringLiteral("&С начала поиска: граф до первого шага"), start);
    from_start->setObjectName(QStringLiteral("fromStart"));
    auto* from_shown = new QRadioButton(
        dialog.StepShown > 0
            ? QStringLiteral("С &шага, который показывает окно: после шага %1, дальше — ученикам")
                  .arg(dialog.StepShown)
            : QStringLiteral("С &шага, который показывает окно (поиск ещё не начат)"),
        start);
    from_shown->setObjectName(QStringLiteral("fromShown"));
    from_shown->setEnabled(dialog.StepShown > 0);
    (dialog.FromStepShown ? from_shown : from_start)->setChecked(true);
    starts->addWidget(from_start);
    starts->addWidget(from_shown);
    layout->addWidget(start);
    auto* key = new QCheckBox(
        QStringLiteral("С &ответами: с новой страницы полная таблица шагов и раскраска"), &box);
    key->setObjectName(QStringLiteral("withKey"));
    key->setChecked(dialog.Key);
    layout->addWidget(key);
    QObject::connect(AddOkCancel(box, *layout), &QDialogButtonBox::accepted, &box,
                     &QDialog::accept);
    // Comes after every widget is in the layout, since the size hint is computed from them.
    box.setFixedSize(box.sizeHint());
    (dialog.FromStepShown ? from_shown : from_start)->setFocus(Qt::OtherFocusReason);
    // Cancelling leaves here before the fields are written, so they keep the values the box opened
    // with.
    if (box.exec() != QDialog::Accepted)
        return false;
    dialog.FromStepShown = from_shown->isChecked();
    dialog.Key = key->isChecked();
    return true;
}

} // namespace platform_detail
