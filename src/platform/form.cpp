#include "form.h"

#include "accessible_side.h"
#include "application.h"
#include "qt_side.h"

#include "screen.h"
#include <QAccessibleWidget>
#include <QApplication>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>

using namespace platform_detail;

namespace {

class FormWidget : public HostWidget {
public:
    explicit FormWidget(TForm& form);

    void KeepOnScreen();

protected:
    void PaintFace(QPainter& painter) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;

private:
    void Fit();

    // A fit is asked for and waits for the window to be shown and framed.
    bool fit_pending_ = false;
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
    Fit();
}

void FormWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    Fit();
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    HostWidget::resizeEvent(event);
    auto& form = static_cast<TForm&>(control_);
    if (form.BorderStyle() == TBorderStyle::bsSizeable)
        form.Resized(width(), height());
    Fit();
}

bool FormWidget::event(QEvent* event) {
    // The window's first paint: a window manager has put its frame around it by now, if there is
    // one. The last fit waits for the paint to end.
    if (fit_pending_ && event->type() == QEvent::Paint) {
        QTimer::singleShot(0, this, [this] {
            Fit();
            fit_pending_ = false;
        });
    }
    return HostWidget::event(event);
}

void FormWidget::KeepOnScreen() {
    fit_pending_ = true;
    Fit();
}

void FormWidget::Fit() {
    if (!fit_pending_ || !isVisible())
        return;
    auto& form = static_cast<TForm&>(control_);
    const QRect frame = frameGeometry();
    // On a scaled screen Qt rounds a frame of odd screen pixels to the layout's pixels, and the
    // frame may be one of those larger on each side than it says.
    const bool framed = frame != geometry();
    const int slack = framed && devicePixelRatioF() != 1 ? 1 : 0;
    const TRect now{frame.left() - slack, frame.top() - slack, frame.left() + frame.width() + slack,
                    frame.top() + frame.height() + slack};
    const TRect fitted = FitFrameInto(now, WorkArea(form));
    if (fitted.Left != now.Left || fitted.Top != now.Top)
        form.SetBounds(fitted.Left + slack, fitted.Top + slack, form.Width(), form.Height());
    // Until a window manager has put its frame around the window, its size on the screen is not
    // known yet.
    if (framed)
        fit_pending_ = false;
}

void FormWidget::closeEvent(QCloseEvent* event) {
    auto& form = static_cast<TForm&>(control_);
    if (form.OnCloseQuery) {
        bool can_close = false;
        const auto query = form.OnCloseQuery;
        Dispatch(
            [&](TObject* sender) {
                bool answer = true;
                query(sender, answer);
                can_close = answer;
            },
            &form);
        if (!can_close) {
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
    Dispatch(static_cast<TForm&>(control_).OnClose, &control_);
    if (Application != nullptr && Application->MainForm() == &control_)
        Application->Terminate();
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    if (DispatchKeyDown(static_cast<TForm&>(control_).OnKeyDown, &control_, *event)) {
        event->accept();
        return;
    }
    HostWidget::keyPressEvent(event);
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

void TForm::ShowInFront() {
    SetVisible(true);
    QWidget* widget = window()->widget();
    if (!shown_before_) {
        shown_before_ = true;
        KeepOnScreen();
    }
    widget->show();
    FocusFirst(*this);
    widget->raise();
}

void TForm::Show() {
    ShowInFront();
    window()->widget()->activateWindow();
}

void TForm::Resized(int width, int height) {
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    Dispatch(OnResize, this);
}

void TForm::ShowInactive() {
    QWidget* widget = window()->widget();
    QWidget* active = QApplication::activeWindow();
    // Asks the window manager not to give the window the focus as it maps it.
    widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
    ShowInFront();
    widget->setAttribute(Qt::WA_ShowWithoutActivating, false);
    // Not every platform heeds the request: the window that had the focus gets it back.
    if (active != nullptr && active != widget && active->isVisible())
        active->activateWindow();
}

void TForm::KeepOnScreen() {
    static_cast<FormWidget*>(window()->widget())->KeepOnScreen();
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
