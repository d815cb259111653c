#include "label.h"

#include "qt_side.h"

#include <QFontMetrics>
#include <QLabel>

using namespace platform_detail;

namespace {

class LabelWindow : public Window {
public:
    explicit LabelWindow(TLabel& label) : Window(label, new QLabel) {
        auto* text = static_cast<QLabel*>(widget());
        text->setFocusPolicy(Qt::NoFocus);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setContentsMargins(0, 0, 0, 0);
        text->setIndent(0);
        text->setMargin(0);
    }
    void ApplyCaption() override {
        static_cast<QLabel*>(widget())->setText(QString::fromStdString(control_.Caption()));
        static_cast<TLabel&>(control_).SetBounds(control_.Left(), control_.Top(), 0, 0);
    }
    void ApplyParent() override {
        Window::ApplyParent();
        ApplyCaption();
    }
};

} // namespace

TLabel::TLabel(TComponent* AOwner) : TWinControl(AOwner) {
    SetWindow(std::make_unique<LabelWindow>(*this));
    window()->ApplyAll();
}

void TLabel::SetBounds(int left, int top, int, int) {
    // A label is always as large as its text.
    const QFontMetrics metrics(window() && window()->widget() ? window()->widget()->font()
                                                              : ToQFont(Font()));
    const QString text = QString::fromStdString(Caption());
    TControl::SetBounds(left, top, metrics.horizontalAdvance(text), metrics.height());
}

void TLabel::SetFocusControl(TWinControl* control) {
    QWidget* buddy =
        control != nullptr && control->HasWindow() ? control->window()->widget() : nullptr;
    static_cast<QLabel*>(window()->widget())->setBuddy(buddy);
}
