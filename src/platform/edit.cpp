/*
 * Paints a text control and tells screen readers about its text. The widget keeps no copy of what
 * it shows: each paint reads the text and colours from the control, so the window's Apply methods
 * for caption, colour and font only ask for a repaint. A caption change also goes through the
 * pacer to an accessibility event while a reader is active.
 */
#include "edit.h"

#include "accessible_side.h"
#include "panel.h"
#include "qt_side.h"

#include <QAccessible>

#include <algorithm>

using namespace platform_detail;

namespace {

class EditWidget : public QWidget {
public:
    explicit EditWidget(TEdit& edit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TEdit& edit_;
};

EditWidget::EditWidget(TEdit& edit) : edit_(edit) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent has to cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    RegisterAccessible(this, [&edit](QWidget* widget) {
        return MakeReadOnlyTextLine(widget,
                                    [&edit] { return QString::fromStdString(edit.Text()); });
    });
}

void EditWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    r = PaintPanel(painter, r, TBevelCut::bvLowered, TBevelCut::bvNone, 1, edit_.Color());
    painter.setPen(ToQColor(clBtnFace));
    // A one-pixel pen draws on the right and bottom edges too, hence one less in each direction to
    // stay inside.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
    painter.fillRect(r, ToQColor(edit_.Color()));
    // Only the beginning of a long text can show; a glyph takes at least two pixels. A display
    // two lines high or more wraps its text at word ends.
    const int lines = std::max(1, r.height() / std::max(1, fontMetrics().height()));
    const int flags = lines >= 2 ? Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap
                                 : Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const std::string& text = edit_.Text();
    // Counted in bytes: a width of 100 on two lines gives (50 + 1) * 2 = 102. Clamping a negative
    // width to 0 keeps the unsigned product from becoming huge.
    const std::size_t fits =
        (static_cast<std::size_t>(std::max(0, width())) / 2 + 1) * static_cast<std::size_t>(lines);
    const QString shown =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(text.size(), fits)));
    painter.setPen(ToQColor(edit_.Font().Color));
    painter.setFont(font());
    painter.drawText(r.adjusted(2, 0, 0, 0), flags, shown);
}

class EditWindow : public Window {
public:
    explicit EditWindow(TEdit& edit)
        : Window(edit, new EditWidget(edit)), pacer_([this] { Announce(); }) {}
    void ApplyCaption() override {
        widget()->update();
        // A screen reader hears the new text, at a pace a person can follow.
        if (QAccessible::isActive())
            pacer_.Changed();
    }
    void ApplyColor() override { widget()->update(); }
    void ApplyFont() override { widget()->update(); }
    void ApplyEnabled() override {
        Window::ApplyEnabled();
        widget()->setFocusPolicy(control_.Enabled() ? Qt::StrongFocus : Qt::NoFocus);
    }

private:
    void Announce() {
        const QString now = QString::fromStdString(control_.Text());
        // The event spans from the text last told to the current one, so several quick changes
        // merge, and a text that changed back is not announced.
        if (now == announced_ || !widget())
            return;
        QAccessibleTextUpdateEvent event(widget(), 0, announced_, now);
        QAccessible::updateAccessibility(&event);
        announced_ = now;
    }

    Pacer pacer_;
    QString announced_;
};

} // namespace

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
    color_ = clWindow;
    // The window has to be set before ApplyAll, which is called through it.
    SetWindow(std::make_unique<EditWindow>(*this));
    window()->ApplyAll();
}
