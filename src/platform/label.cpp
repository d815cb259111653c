#include "label.h"

#include "qt_side.h"

#include <QFontMetrics>
#include <QLabel>

using namespace platform_detail;

namespace {

// Qt names a line or a spin box after the label whose buddy it is, but a table (a list view) only
// by its own accessible name: the label gives every control it labels that name.
void NameBuddy(const QLabel& label) {
    QWidget* buddy = label.buddy();
    if (buddy == nullptr)
        return;
    // As Qt reads a caption: "&&" is an ampersand, a single "&" marks the Alt-letter.
    QString name;
    const QString text = label.text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        name += text[i];
    }
    buddy->setAccessibleName(name);
}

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
        auto* label = static_cast<QLabel*>(widget());
        label->setText(QString::fromStdString(control_.Caption()));
        NameBuddy(*label);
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
    // An empty caption gives width 0 but still one line's height.
    TControl::SetBounds(left, top, metrics.horizontalAdvance(text), metrics.height());
}

void TLabel::SetFocusControl(TWinControl* control) {
    auto* label = static_cast<QLabel*>(window()->widget());
    if (QWidget* before = label->buddy())
        before->setAccessibleName({});
    QWidget* buddy =
        control != nullptr && control->HasWindow() ? control->window()->widget() : nullptr;
    label->setBuddy(buddy);
    NameBuddy(*label);
}
