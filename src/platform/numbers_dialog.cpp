/*
 * Asks for several whole numbers in a modal form made from the component's Labels, Values and
 * callbacks. Execute hands the component to the application's modal host, and RunNumbersDialog
 * builds and runs the Qt form. Pressing OK passes each text through Read; the form closes as
 * accepted only after every field has been read without a problem, and only then does Values
 * change.
 */
#include "numbers_dialog.h"

#include "application.h"
#include "qt_side.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

bool TNumbersDialog::Execute() {
    return Application->Modal().ExecuteNumbersDialog(*this);
}

namespace platform_detail {

bool RunNumbersDialog(TNumbersDialog& dialog) {
    QDialog box(ActiveFormWidget());
    box.setObjectName(QStringLiteral("numbersDialog"));
    box.setWindowTitle(QString::fromStdString(dialog.Title));
    auto* layout = new QVBoxLayout(&box);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    std::vector<QLineEdit*> fields;
    for (std::size_t i = 0; i < dialog.Labels.size(); ++i) {
        auto* field = new QLineEdit(&box);
        field->setObjectName(QStringLiteral("numberField%1").arg(i));
        // Values may be shorter than Labels: with three labels and one value, the second and third
        // fields start empty.
        if (i < dialog.Values.size())
            field->setText(dialog.Show ? QString::fromStdString(dialog.Show(dialog.Values[i]))
                                       : QString::number(dialog.Values[i]));
        auto* label = new QLabel(QString::fromStdString(dialog.Labels[i] + ":"), &box);
        // The label names the field for a screen reader.
        label->setBuddy(field);
        form->addRow(label, field);
        fields.push_back(field);
    }
    // What is wrong with the numbers, where the eye goes after «ОК».
    auto* refusal = new QLabel(&box);
    refusal->setObjectName(QStringLiteral("numbersRefusal"));
    refusal->setWordWrap(true);
    refusal->setTextFormat(Qt::PlainText);
    refusal->setMinimumWidth(260);
    refusal->hide();
    layout->addWidget(refusal);
    QDialogButtonBox* buttons = AddOkCancel(box, *layout);
    // The refusal label is hidden at this point and takes no room, so the size has to be fixed
    // again once it is shown.
    box.setFixedSize(box.sizeHint());

    // The lambda holds references to locals of this function; they outlive its calls because exec
    // below blocks until the form closes.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, [&] {
        std::vector<int> values;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string text = fields[i]->text().toStdString();
            const TNumberReading reading = dialog.Read(i, text);
            // The first problem ends the pass. If field 0 reads as 12 and field 1 is refused, the
            // 12 is dropped with the local vector and dialog.Values keeps its old contents.
            if (!reading.Problem.empty()) {
                refusal->setText(QString::fromStdString(reading.Problem));
                refusal->show();
                fields[i]->setAccessibleDescription(refusal->text());
                box.setFixedSize(box.sizeHint());
                fields[i]->setFocus(Qt::OtherFocusReason);
                fields[i]->selectAll();
                return;
            }
            values.push_back(reading.Value);
        }
        dialog.Values = std::move(values);
        box.accept();
    });
    if (!fields.empty())
        fields.front()->setFocus(Qt::OtherFocusReason);
    return box.exec() == QDialog::Accepted;
}

} // namespace platform_detail
