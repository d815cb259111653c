/*
 * Stores each control's state and carries changes to the screen. A setter saves the new value
 * first, then has the control's Window apply it; without a window, the parent is asked to repaint
 * the control's rectangle. Measuring text and converting points likewise fall back on an
 * ancestor's widget.
 */
#include "control.h"

#include "qt_side.h"

#include <QFontMetrics>

using namespace platform_detail;

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
    if (parent_ != nullptr) {
        // Must come before the parent is cleared, since the area to repaint is reported to that
        // parent.
        InvalidateWindowless();
        parent_->RemoveControl(this);
        parent_ = nullptr;
    }
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_)
        return;
    if (parent_ != nullptr) {
        InvalidateWindowless();
        parent_->RemoveControl(this);
    }
    parent_ = parent;
    if (parent_ != nullptr)
        parent_->InsertControl(this);
    // The hook may create or move the window, so window_ is tested only after it returns.
    ParentChanged();
    if (window_)
        window_->ApplyAll();
    else
        InvalidateWindowless();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    // Called on both sides of the change so that the old rectangle and the new one are both
    // repainted.
    InvalidateWindowless();
    left_ = left;
    top_ = top;
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    if (window_)
        window_->ApplyBounds();
    else
        InvalidateWindowless();
}

void TControl::SetEnabled(bool value) {
    if (value == enabled_)
        return;
    enabled_ = value;
    if (window_)
        window_->ApplyEnabled();
    else
        InvalidateWindowless();
}

void TControl::SetVisible(bool value) {
    if (value == visible_)
        return;
    visible_ = value;
    if (window_) {
        window_->ApplyVisible();
    } else if (parent_ != nullptr) {
        // InvalidateWindowless does nothing once visible_ is false, so hiding has to reach the
        // parent directly or the control would stay on the screen.
        parent_->InvalidateArea(BoundsRect());
    }
}

void TControl::SetCaption(const std::string& value) {
    if (value == caption_)
        return;
    caption_ = value;
    if (window_)
        window_->ApplyCaption();
    else
        InvalidateWindowless();
}

void TControl::SetColor(TColor value) {
    if (value == color_)
        return;
    color_ = value;
    if (window_)
        window_->ApplyColor();
    else
        InvalidateWindowless();
}

void TControl::SetHint(const std::string& value) {
    hint_ = value;
    if (window_ && window_->widget() != nullptr)
        window_->widget()->setToolTip(QString::fromStdString(value));
}

void TControl::SetFontColor(TColor value) {
    if (value == font_.Color)
        return;
    font_.Color = value;
    if (window_)
        window_->ApplyFont();
    else
        InvalidateWindowless();
}

void TControl::Invalidate() {
    if (window_ && window_->widget())
        window_->widget()->update();
    else
        InvalidateWindowless();
}

void TControl::Repaint() {
    if (window_ && window_->widget())
        window_->widget()->repaint();
    else
        InvalidateWindowless();
}

void TControl::Click() {
    Dispatch(OnClick, this);
}

TPoint TControl::ScreenToClient(const TPoint& screen) const {
    // A control without a window lies at its place in the nearest windowed ancestor.
    QPoint offset;
    const QWidget* widget = window_ ? window_->client() : nullptr;
    if (widget == nullptr) {
        // For a control at (10, 20) in a windowless parent at (5, 5), the offset becomes (15, 25),
        // and the window's point (40, 60) maps to (25, 35).
        offset = QPoint(left_, top_);
        for (const TWinControl* p = parent_; p != nullptr && !p->HasWindow(); p = p->Parent())
            offset += QPoint(p->Left(), p->Top());
        widget = ParentWidget(*this);
    }
    if (widget == nullptr)
        return screen;
    const QPoint local = widget->mapFromGlobal(QPoint(screen.X, screen.Y)) - offset;
    return {local.x(), local.y()};
}

int TControl::TextWidth(const std::string& text) const {
    const QWidget* widget = window_ ? window_->widget() : ParentWidget(*this);
    const QFontMetrics metrics(widget != nullptr ? widget->font() : ToQFont(font_));
    return metrics.horizontalAdvance(QString::fromStdString(text));
}

void TControl::InvalidateWindowless() {
    // A control that has a window, has no parent or is hidden needs nothing here, so callers need
    // not check first.
    if (!window_ && parent_ != nullptr && visible_)
        parent_->InvalidateArea(BoundsRect());
}

// Takes ownership; a window set earlier is destroyed.
void TControl::SetWindow(std::unique_ptr<Window> window) {
    window_ = std::move(window);
}
