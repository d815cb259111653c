#include "form.h"

#include "accessible_side.h"
#include "application.h"
#include "main_menu.h"
#include "menu_bar_side.h"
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
#include <QWindow>

using namespace platform_detail;

namespace {

// The client area of a window with a menu bar: the part below the bar, which holds the controls.
class ClientWidget : public HostWidget {
public:
    ClientWidget(TForm& form, QWidget* parent) : HostWidget(form, parent) {}

protected:
    void PaintFace(QPainter& painter) override {
        painter.fillRect(rect(), ToQColor(control_.Color()));
    }
};

class FormWidget : public HostWidget {
public:
    explicit FormWidget(TForm& form);
    ~FormWidget() override;

    void KeepOnScreen();

    // Puts `bar` above the client area, which becomes a widget of its own.
    void SetMenuBar(QMenuBar* bar);
    QMenuBar* MenuBar() const { return bar_.data(); }
    int BarHeight() const;
    QWidget* Client() const {
        return client_ ? static_cast<QWidget*>(client_.data()) : const_cast<FormWidget*>(this);
    }
    // Places the bar and the client area in the window.
    void LayOut();
    // Sizes the window again for the bar's height, and lays it out.
    void Refit() { static_cast<TForm&>(control_).window()->ApplyBounds(); }

protected:
    void paintEvent(QPaintEvent* event) override;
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
    // Tells the form when its frame has become known or has changed: the window manager frames a
    // shown window at a moment of its own, which a move, a resize or a paint of the window follows.
    void NoticeFrame();

    // A fit is asked for and waits for the window to be shown and framed.
    bool fit_pending_ = false;
    // The frame last told.
    TFrameWidths frame_;
    QPointer<QMenuBar> bar_;
    QPointer<ClientWidget> client_;
};

FormWidget::FormWidget(TForm& form) : HostWidget(form) {
    // A screen reader presents a window by its title, where Qt would see a plain area.
    RegisterAccessible(
        this, [](QWidget* widget) { return new QAccessibleWidget(widget, QAccessible::Window); });
}

FormWidget::~FormWidget() {
    // The bar goes with the window: nothing is to be laid out any more.
    if (bar_)
        QObject::disconnect(bar_, nullptr, this, nullptr);
}

void FormWidget::PaintFace(QPainter& painter) {
    painter.fillRect(rect(), ToQColor(control_.Color()));
}

void FormWidget::paintEvent(QPaintEvent* event) {
    // Below a menu bar the client area paints the controls without windows.
    if (client_) {
        QPainter painter(this);
        PaintFace(painter);
        return;
    }
    HostWidget::paintEvent(event);
}

void FormWidget::SetMenuBar(QMenuBar* bar) {
    if (bar_ == bar)
        return;
    if (bar_)
        bar_->hide();
    bar_ = bar;
    if (bar_ == nullptr)
        return;
    if (!client_) {
        client_ = new ClientWidget(static_cast<TForm&>(control_), this);
        client_->show();
    }
    bar_->setParent(this);
    bar_->show();
    // Whatever the bar holds, the window keeps its client area's size.
    QObject::connect(bar_, &QObject::destroyed, this, [this] {
        bar_ = nullptr;
        Refit();
    });
}

int FormWidget::BarHeight() const {
    if (!bar_ || bar_->isHidden())
        return 0;
    const int wanted = bar_->heightForWidth(width() > 0 ? width() : control_.Width());
    // The client area starts at a whole pixel of the screen also on a scaled one, where the drawing
    // keeps its pixels exact only so: the bar is a little higher where it must be.
    const qreal ratio = devicePixelRatioF();
    for (int height = wanted; height < wanted + 8; ++height) {
        const qreal pixels = height * ratio;
        if (qAbs(pixels - qRound(pixels)) < 0.01)
            return height;
    }
    return wanted;
}

void FormWidget::LayOut() {
    if (!client_)
        return;
    const int bar = BarHeight();
    if (bar_)
        bar_->setGeometry(0, 0, width(), bar);
    client_->setGeometry(0, bar, width(), height() - bar);
}

void FormWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Dispatch(static_cast<TForm&>(control_).OnShow, &control_);
    Fit();
}

void FormWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moved by the user or the window manager: the form's place is where the window is now. Until
    // a window manager has framed the window its position is the client area's, not the frame's,
    // and is left alone; where nothing frames windows (offscreen) the two are one.
    const bool framed =
        frameGeometry() != geometry() || QGuiApplication::platformName() == "offscreen";
    if (event->spontaneous() && isVisible() && framed)
        static_cast<TForm&>(control_).Moved(pos().x(), pos().y());
    Fit();
    NoticeFrame();
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    HostWidget::resizeEvent(event);
    LayOut();
    auto& form = static_cast<TForm&>(control_);
    if (form.BorderStyle() == TBorderStyle::bsSizeable)
        form.Resized(width(), height() - BarHeight());
    Fit();
    NoticeFrame();
}

void FormWidget::NoticeFrame() {
    auto& form = static_cast<TForm&>(control_);
    const TFrameWidths frame = WindowFrame(form);
    if (frame.Empty() || frame == frame_)
        return;
    frame_ = frame;
    // Told after the event that noticed it, so that the handler may move the window.
    QTimer::singleShot(0, this, [&form] { Dispatch(form.OnFramed, &form); });
}

bool FormWidget::event(QEvent* event) {
    if (event->type() == QEvent::Paint)
        NoticeFrame();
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

    FormWidget* form_widget() const { return static_cast<FormWidget*>(widget()); }
    QWidget* client() const override { return widget() ? form_widget()->Client() : nullptr; }

    void ApplyParent() override { ApplyBounds(); }
    void ApplyBounds() override {
        auto& form = static_cast<TForm&>(control_);
        // The menu bar lies above the client area: the window is that much higher.
        const int height = form.Height() + form_widget()->BarHeight();
        widget()->move(form.Left(), form.Top());
        if (form.BorderStyle() == TBorderStyle::bsSingle)
            widget()->setFixedSize(form.Width(), height);
        else
            widget()->resize(form.Width(), height);
        form_widget()->LayOut();
    }
    void ApplyVisible() override { widget()->setVisible(control_.Visible()); }
    void ApplyColor() override {
        widget()->update();
        client()->update();
    }
    void ApplyCaption() override {
        widget()->setWindowTitle(QString::fromStdString(control_.Caption()));
    }
    void ApplyFont() override { widget()->setFont(ToQFont(control_.Font())); }
    void ApplyFrame() {
        auto& form = static_cast<TForm&>(control_);
        // A window manager on X keeps a dialog above the window it is transient for; to a plain
        // window it gives no such place.
        Qt::WindowFlags flags = (form.PopupParent() != nullptr ? Qt::Dialog : Qt::Window) |
                                Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form.BorderIcons() & biSystemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form.BorderIcons() & biMinimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if ((form.BorderIcons() & biMaximize) && form.BorderStyle() == TBorderStyle::bsSizeable)
            flags |= Qt::WindowMaximizeButtonHint;
        const bool shown = widget()->isVisible();
        widget()->setWindowFlags(flags);
        ApplyBounds();
        ApplyPopupParent();
        if (shown)
            widget()->show();
    }
    // The window manager keeps a transient window above the window it is transient for. Said to
    // the window system as the window is made (`make`: now, before it is shown first): a window
    // made before its first place is set would take that place for its client area's.
    void ApplyPopupParent(bool make = false) {
        TForm* parent = static_cast<TForm&>(control_).PopupParent();
        QWidget* own = widget();
        if (own->windowHandle() == nullptr && !make)
            return;
        if (parent == nullptr || parent->window()->widget()->windowHandle() == nullptr) {
            if (own->windowHandle() != nullptr)
                own->windowHandle()->setTransientParent(nullptr);
            return;
        }
        own->winId();
        own->windowHandle()->setTransientParent(parent->window()->widget()->windowHandle());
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

TMainMenu* TForm::Menu() const {
    return static_cast<FormWindow*>(window())->form_widget()->MenuBar() != nullptr ? menu_
                                                                                   : nullptr;
}

void TForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    auto* form_window = static_cast<FormWindow*>(window());
    QMenuBar* bar = menu != nullptr ? menu->side().bar() : nullptr;
    form_window->form_widget()->SetMenuBar(bar);
    if (menu != nullptr) {
        menu->side().changed = [widget = QPointer<FormWidget>(form_window->form_widget())] {
            if (widget)
                widget->Refit();
        };
        menu->ShortCutsIn(this);
    }
    // The controls move into the client area, at the same places.
    for (TControl* control : Controls())
        if (control->HasWindow())
            control->window()->ApplyParent();
    form_window->ApplyBounds();
}

int TForm::MenuBarHeight() const {
    return static_cast<FormWindow*>(window())->form_widget()->BarHeight();
}

void TForm::ShowInFront() {
    // The window system hears which window this one belongs to before it shows it.
    static_cast<FormWindow*>(window())->ApplyPopupParent(true);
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

void TForm::Moved(int left, int top) {
    left_ = left;
    top_ = top;
}

void TForm::SetPopupParent(TForm* parent) {
    popup_parent_ = parent;
    static_cast<FormWindow*>(window())->ApplyFrame();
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
