/*
 * Ties a one-line Qt edit to its control in both directions: the user's edits go to the control
 * through SetText, and the control's caption comes back through ApplyCaption and ShowText.
 */
#include "line_edit.h"

#include "qt_side.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace platform_detail;

namespace {

class LineWidget : public QLineEdit {
public:
    explicit LineWidget(TLineEdit& edit) : edit_(edit) {
        setFocusPolicy(Qt::StrongFocus);
        // textEdited fires for the user's edits but not for setText, so ShowText does not feed
        // back into the control.
        connect(this, &QLineEdit::textEdited, this,
                [this](const QString& text) { edit_.SetText(text.toStdString()); });
        connect(this, &QLineEdit::returnPressed, this,
                [this] { Dispatch(edit_.OnReturn, &edit_); });
    }

    void keyPressEvent(QKeyEvent* event) override {
        QLineEdit::keyPressEvent(event);
        // Enter that the line acted on goes no further: the window's own Enter does not act too.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && edit_.OnReturn)
            event->accept();
    }

    void ShowText(const QString& text) {
        // setText moves the cursor to the end and drops the undo history, so a text already shown
        // is left alone.
        if (this->text() != text)
            setText(text);
    }

private:
    TLineEdit& edit_;
};

class LineWindow : public Window {
public:
    explicit LineWindow(TLineEdit& edit) : Window(edit, new LineWidget(edit)) {}
    void ApplyCaption() override {
        static_cast<LineWidget*>(widget())->ShowText(QString::fromStdString(control_.Caption()));
    }
};

} // namespace

TLineEdit::TLineEdit(TComponent* AOwner) : TWinControl(AOwner) {
    // Set ahead of ApplyAll, so that the first pass already finds it.
    color_ = clWindow;
    SetWindow(std::make_unique<LineWindow>(*this));
    window()->ApplyAll();
}
