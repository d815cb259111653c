#include "numbers_dialog.h"

#include "application.h"
#include "qt_side.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <charconv>

namespace {

// The text without the white space around it.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Whether the whole of `text` is a decimal whole number (with a sign, perhaps), however large.
bool WholeNumber(const std::string& text) {
    std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

} // namespace

bool TNumbersDialog::Execute() {
    return Application->Modal().ExecuteNumbersDialog(*this);
}

std::string TNumbersDialog::Refusal(std::size_t index, const std::string& text) const {
    const std::string field = index < Labels.size() ? Labels[index] + ": " : std::string();
    const std::string range = "от " + std::to_string(MinValue) + " до " + std::to_string(MaxValue);
    const std::string number = Trimmed(text);
    if (number.empty())
        return field + "введите целое число " + range + ".";
    if (!WholeNumber(number))
        return field + "«" + number + "» — не целое число. Введите число " + range + ".";
    long long value = 0;
    const char* begin = number.data() + (number[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || value < MinValue ||
        value > MaxValue)
        return field + "число " + number + " вне допустимых пределов, " + range + ".";
    return {};
}

int TNumbersDialog::Number(const std::string& text) {
    const std::string number = Trimmed(text);
    int value = 0;
    const char* begin = number.data() + (!number.empty() && number[0] == '+' ? 1 : 0);
    std::from_chars(begin, number.data() + number.size(), value);
    return value;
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
        if (i < dialog.Values.size())
            field->setText(QString::number(dialog.Values[i]));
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
    box.setFixedSize(box.sizeHint());

    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, [&] {
        std::vector<int> values;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string text = fields[i]->text().toStdString();
            const std::string why = dialog.Refusal(i, text);
            if (!why.empty()) {
                refusal->setText(QString::fromStdString(why));
                refusal->show();
                fields[i]->setAccessibleDescription(refusal->text());
                box.setFixedSize(box.sizeHint());
                fields[i]->setFocus(Qt::OtherFocusReason);
                fields[i]->selectAll();
                return;
            }
            values.push_back(TNumbersDialog::Number(text));
        }
        dialog.Values = std::move(values);
        box.accept();
    });
    if (!fields.empty())
        fields.front()->setFocus(Qt::OtherFocusReason);
    return box.exec() == QDialog::Accepted;
}

} // namespace platform_detail
