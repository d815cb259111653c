#include "spin_edit.h"

#include "qt_side.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include <cctype>
#include <limits>

using namespace platform_detail;

namespace {

// The whole number in `text` (blanks around it allowed), or false.
bool ParseWholeNumber(const std::string& text, long long& value) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t first_digit = i;
    long long magnitude = 0;
    constexpr long long kCap = std::numeric_limits<int>::max() + 1LL;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        // A number past the int range only has to land beyond the bounds.
        magnitude = std::min(kCap, magnitude * 10 + (text[i] - '0'));
        ++i;
    }
    // Empty text, blanks or a lone sign have no digit and are refused, leaving `value` untouched.
    if (i == first_digit)
        return false;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i != text.size())
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

class SpinWidget : public QAbstractSpinBox, public CommittingWidget {
public:
    explicit SpinWidget(TCSpinEdit& edit) : edit_(edit) {
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        setAccelerated(true);
        setKeyboardTracking(true);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            // What the user types is not taken for the value yet.
            const QString taken = taken_;
            edit_.SetText(text.toStdString());
            taken_ = taken;
        });
    }

    void Commit() override {
        edit_.Commit();
        taken_ = lineEdit()->text();
    }

    void ShowText(const QString& text) {
        if (lineEdit()->text() != text)
            lineEdit()->setText(text);
        taken_ = text;
    }

    void stepBy(int steps) override {
        // Both the start and the result are clamped: with the default bounds, 98 stepped by 10
        // gives 108 and ends at 100.
        edit_.SetValue(edit_.Value() + steps * edit_.Increment());
        selectAll();
    }

    // Accepts everything, so half-typed text such as "-" can stand; Value and Commit judge it
    // later.
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers held = key->modifiers();
            if ((held & Qt::ControlModifier) && !(held & Qt::AltModifier)) {
                // With Ctrl a number field has the clipboard, selecting, deleting words and, while
                // the user's typing has not been taken as the value yet, undo and redo; every other
                // such key means nothing to it, and the window's shortcut on it acts (Ctrl+Right
                // steps, Ctrl+E edits the graph, Ctrl+Z undoes the last edit).
                if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
                    event->setAccepted(lineEdit()->text() != taken_);
                    return true;
                }
                if (!KeptWithCtrl(*key)) {
                    event->ignore();
                    return true;
                }
                return QAbstractSpinBox::event(event);
            }
            // The keys that move the cursor in the text stay the spin edit's own, also with Shift
            // held: a window's shortcut on them does not take them from it.
            const bool editing = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                                 key->key() == Qt::Key_Home || key->key() == Qt::Key_End;
            if (editing && !(held & Qt::AltModifier)) {
                event->accept();
                return true;
            }
        }
        return QAbstractSpinBox::event(event);
    }

    StepEnabled stepEnabled() const override {
        if (!isEnabled())
            return StepNone;
        // Both buttons stay enabled at a bound; SetValue does the limiting.
        return StepUpEnabled | StepDownEnabled;
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Enter takes the value as a click of a button does, where the field has something to do
        // with it; elsewhere it goes on to the window.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && edit_.OnReturn) {
            Commit();
            event->accept();
            Dispatch(edit_.OnReturn, &edit_);
            return;
        }
        QAbstractSpinBox::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override {
        Commit();
        QAbstractSpinBox::focusOutEvent(event);
    }

private:
    static bool KeptWithCtrl(const QKeyEvent& key) {
        for (const QKeySequence::StandardKey kept :
             {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
              QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
              QKeySequence::SelectPreviousWord, QKeySequence::SelectNextWord,
              QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine,
              QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument})
            if (key.matches(kept))
                return true;
        return false;
    }

    TCSpinEdit& edit_;
    // The text as the spin edit last took it for its value: set by the program, or committed.
    QString taken_;
};

} // namespace

class SpinWindow : public Window {
public:
    explicit SpinWindow(TCSpinEdit& edit) : Window(edit, new SpinWidget(edit)) {}
    void ApplyCaption() override {
        // The cast relies on the constructor above, which gives this window a SpinWidget.
        static_cast<SpinWidget*>(widget())->ShowText(QString::fromStdString(control_.Caption()));
    }
};

TCSpinEdit::TCSpinEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetWindow(std::make_unique<SpinWindow>(*this));
    window()->ApplyAll();
}

int TCSpinEdit::Clamp(long long value) const {
    // Bounds apply only while the maximum is above the minimum; with equal ones nothing is
    // limited.
    if (max_value_ > min_value_) {
        if (value < min_value_)
            return min_value_;
        if (value > max_value_)
            return max_value_;
    }
    return static_cast<int>(value);
}

// Reading can change the text: "12a" is replaced by the minimum at once, while "250" reads as 100
// under the default bounds and stays as typed until Commit.
int TCSpinEdit::Value() {
    long long value = 0;
    if (!ParseWholeNumber(Caption(), value)) {
        SetText(std::to_string(min_value_));
        return min_value_;
    }
    return Clamp(value);
}

void TCSpinEdit::SetValue(int value) {
    SetText(std::to_string(Clamp(value)));
}

void TCSpinEdit::Commit() {
    const int value = Value();
    // Also brings a valid number to its plain form: " +07" becomes "7".
    if (Caption() != std::to_string(value))
        SetText(std::to_string(value));
}

namespace platform_detail {

void CommitEditors(QWidget* window) {
    if (window == nullptr)
        return;
    for (QAbstractSpinBox* box : window->findChildren<QAbstractSpinBox*>()) {
        // CommittingWidget is no QObject, so findChildren cannot look for it; the spin boxes are
        // searched at any depth and those without the interface passed over.
        if (auto* editor = dynamic_cast<CommittingWidget*>(box))
            editor->Commit();
    }
}

} // namespace platform_detail
