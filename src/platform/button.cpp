/*
 * Backs TButton with a QPushButton. A user's press and a direct call both arrive at
 * TButton::Click, which commits pending edits, moves the focus and then fires the event.
 */
#include "button.h"

#include "qt_side.h"

#include <QPushButton>

using namespace platform_detail;

namespace {

class ButtonWindow : public Window {
public:
    explicit ButtonWindow(TButton& button) : Window(button, new QPushButton) {
        auto* push = static_cast<QPushButton*>(widget());
        // Otherwise Enter in a dialog could press this button.
        push->setAutoDefault(false);
        push->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(push, &QPushButton::clicked, push, [&button] { button.Click(); });
    }
    void ApplyCaption() override {
        static_cast<QPushButton*>(widget())->setText(QString::fromStdString(control_.Caption()));
    }
};

} // namespace

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    SetWindow(std::make_unique<ButtonWindow>(*this));
    window()->ApplyAll();
}

void TButton::Click() {
    // A call from code can reach a disabled or hidden button, which must not fire.
    if (!Enabled() || !Visible())
        return;
    if (QWidget* w = window()->widget()) {
        // The click takes the focus, so a spin edit that had it commits its text first.
        CommitEditors(w->window());
        w->setFocus(Qt::MouseFocusReason);
    }
    TControl::Click();
}
