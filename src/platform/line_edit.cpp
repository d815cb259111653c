#include "line_edit.h"

#include "qt_side.h"

#include <QLineEdit>

using namespace platform_detail;

namespace {

class LineWidget : public QLineEdit {
public:
    explicit LineWidget(TLineEdit& edit) : edit_(edit) {
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QLineEdit::textEdited, this,
                [this](const QString& text) { edit_.SetText(text.toStdString()); });
        connect(this, &QLineEdit::returnPressed, this,
                [this] { Dispatch(edit_.OnReturn, &edit_); });
    }

    void ShowText(const QString& text) {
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
    color_ = clWindow;
    SetWindow(std::make_unique<LineWindow>(*this));
    window()->ApplyAll();
}
