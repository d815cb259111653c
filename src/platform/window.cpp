/*
 * Carries the state of a control over to its Qt widget and draws the panel faces and bevels. The
 * Apply methods each push one aspect and, as far as shown here, do nothing once the widget is
 * gone; ApplyAll runs the whole set, with placement and visibility coming through ApplyParent.
 * ParentWidget finds the widget to nest in, and Dispatch hands a control's events to the
 * application object.
 */
#include "window.h"

#include "application.h"
#include "forms.h"

#include <QFont>
#include <QStringList>

namespace platform_detail {

QFont ToQFont(const TFont& font) {
    QFont result;
    QStringList families;
    // The classic 11-pixel dialog font is not on a Linux desktop; Liberation Sans has the same
    // metrics as the sans serif that replaced it on Windows and carries Cyrillic.
    if (font.Name != "MS Sans Serif")
        families << QString::fromStdString(font.Name);
    families << "Liberation Sans"
             << "Arimo"
             << "DejaVu Sans"
             << "Sans Serif";
    // Qt tries the families in list order, so the control's own font comes first and the others
    // are only fallbacks.
    result.setFamilies(families);
    result.setPixelSize(font.Height);
    result.setStyleStrategy(QFont::PreferDefault);
    return result;
}

Window::Window(TControl& control, QWidget* widget) : control_(control), widget_(widget) {}

Window::~Window() {
    delete widget_.data();
}

void Window::ApplyParent() {
    if (!widget_)
        return;
    QWidget* parent = ParentWidget(control_);
    // In Qt setParent hides the widget and moves it to the new parent's origin, so the bounds and
    // then the visibility are applied again afterwards.
    if (widget_->parentWidget() != parent)
        widget_->setParent(parent);
    ApplyBounds();
    ApplyVisible();
}

void Window::ApplyBounds() {
    if (widget_)
        widget_->setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
}

void Window::ApplyEnabled() {
    if (widget_)
        widget_->setEnabled(control_.Enabled());
}

void Window::ApplyVisible() {
    // A widget without a parent would become a window of its own on the desktop.
    if (widget_ && widget_->parentWidget() != nullptr)
        widget_->setVisible(control_.Visible());
}

void Window::ApplyAll() {
    ApplyFont();
    ApplyParent();
    ApplyEnabled();
    ApplyCaption();
    ApplyColor();
}

QWidget* ParentWidget(const TControl& control) {
    // Ancestors without a window of their own are passed over; null means that none of them has
    // one.
    for (TWinControl* p = control.Parent(); p != nullptr; p = p->Parent()) {
        if (p->HasWindow())
            return p->window()->widget();
    }
    return nullptr;
}

void Dispatch(const TNotifyEvent& handler, TObject* sender) {
    // An empty handler, or an event that comes while there is no application object, is dropped
    // silently.
    if (handler && Application != nullptr)
        Application->Dispatch(handler, sender);
}

namespace {

void Frame(QPainter& painter, const QRect& r, const QColor& top_left, const QColor& bottom_right) {
    painter.setPen(top_left);
    painter.drawLine(r.left(), r.bottom(), r.left(), r.top());
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    // The second pen also repaints the top right and bottom left corner pixels, which both pairs
    // of lines share.
    painter.setPen(bottom_right);
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
}

QRect Bevel(QPainter& painter, QRect r, TBevelCut cut, int width) {
    if (cut == TBevelCut::bvNone)
        return r;
    const QColor light = ToQColor(clBtnHighlight);
    const QColor shadow = ToQColor(clBtnShadow);
    // Each pass draws one ring and shrinks the rectangle by a pixel on every side, stopping early
    // when nothing is left.
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        if (cut == TBevelCut::bvLowered)
            Frame(painter, r, shadow, light);
        else
            Frame(painter, r, light, shadow);
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

} // namespace

// Returns the area left inside both bevels: 100 by 40 with two bevels of width 1 leaves 96 by 36.
QRect PaintPanel(QPainter& painter, QRect r, TBevelCut outer, TBevelCut inner, int bevel_width,
                 TColor face) {
    painter.fillRect(r, ToQColor(face));
    r = Bevel(painter, r, outer, bevel_width);
    r = Bevel(painter, r, inner, bevel_width);
    return r;
}

} // namespace platform_detail
