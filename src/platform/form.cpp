#include "form.h"

#include "accessible_side.h"
#include "application.h"
#include "qt_side.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QShowEvent>

using namespace platform_detail;

namespace {

class FormWidget : public HostWidget {
public:
    explicit FormWidget(TForm& form);

protected:
    void PaintFace(QPainter& painter) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};

FormWidget::FormWidget(TForm& form) : HostWidget(form) {
    // A screen reader presents a window by its title, where Qt would see a plain area.
    RegisterAccessible(
        this, [](QWidget* widget) { return new QAccessibleWidget(widget, QAccessible::Window); });
}

void FormWidget::PaintFace(QPainter& painter) {
    painter.fillRect(rect(), ToQColor(control_.Color()));
}

void FormWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Dispatch(static_cast<TForm&>(control_).OnShow, &control_);
}

void FormWidget::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (Application != nullptr && Application->MainForm() == &control_)
        Application->Terminate();
}

bool FormWidget::focusNextPrevChild(bool next) {
    return MoveFocus(control_, next);
}

class FormWindow : public Window {
public:
    explicit FormWindow(TForm& form) : Window(form, new FormWidget(form)) {}

    void ApplyParent() override { ApplyBounds(); }
    void ApplyBounds() override {
        auto& form = static_cast<TForm&>(control_);
        widget()->move(form.Left(), form.Top());
        if (form.BorderStyle() == TBorderStyle::bsSingle)
            widget()->setFixedSize(form.Width(), form.Height());
        else
            widget()->resize(form.Width(), form.Height());
    }
    void ApplyVisible() override { widget()->setVisible(control_.Visible()); }
    void ApplyCaption() override {
        widget()->setWindowTitle(QString::fromStdString(control_.Caption()));
    }
    void ApplyColor() override { widget()->update(); }
    void ApplyFont() override { widget()->setFont(ToQFont(control_.Font())); }
    void ApplyFrame() {
        auto& form = static_cast<TForm&>(control_);
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form.BorderIcons() & biSystemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form.BorderIcons() & biMinimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if ((form.BorderIcons() & biMaximize) && form.BorderStyle() == TBorderStyle::bsSizeable)
            flags |= Qt::WindowMaximizeButtonHint;
        const bool shown = widget()->isVisible();
        widget()->setWindowFlags(flags);
        ApplyBounds();
        if (shown)
            widget()->show();
    }
};

} // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    visible_ = false;
    SetWindow(std::make_unique<FormWindow>(*this));
    static_cast<FormWindow*>(window())->ApplyFrame();
    window()->ApplyAll();
}

TForm::~TForm() {
    if (Application != nullptr)
        Application->FormDestroyed(this);
}

void TForm::SetBorderStyle(TBorderStyle value) {
    border_style_ = value;
    static_cast<FormWindow*>(window())->ApplyFrame();
}

void TForm::SetBorderIcons(unsigned value) {
    border_icons_ = value;
    static_cast<FormWindow*>(window())->ApplyFrame();
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    window()->ApplyFont();
}

void TForm::Show() {
    SetVisible(true);
    QWidget* widget = window()->widget();
    widget->show();
    FocusFirst(*this);
    widget->raise();
    widget->activateWindow();
}

bool TForm::Active() const {
    return window()->widget()->isActiveWindow();
}

TWinControl* TForm::ActiveControl() const {
    return FocusedControl(*this);
}

void TForm::Close() {
    window()->widget()->close();
}
