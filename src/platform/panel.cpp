#include "panel.h"

#include "qt_side.h"

using namespace platform_detail;

namespace {

// One pixel of the layout wide on every side. Filled rectangles cover exactly the screen pixels
// that the face beneath covers, at any scale of the screen, where a line of a scaled pen would
// leave a sliver of the face outside it.
void Frame(QPainter& painter, const QRect& r, const QColor& top_left, const QColor& bottom_right) {
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), top_left);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), top_left);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottom_right);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottom_right);
}

QRect Bevel(QPainter& painter, QRect r, TBevelCut cut, int width) {
    if (cut == TBevelCut::bvNone)
        return r;
    const QColor light = ToQColor(clBtnHighlight);
    const QColor shadow = ToQColor(clBtnShadow);
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        if (cut == TBevelCut::bvLowered)
            Frame(painter, r, shadow, light);
        else
            Frame(painter, r, light, shadow);
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

// The caption centred in what the bevels leave of the panel, in the panel's font colour.
void PaintCaption(QPainter& painter, const QRect& inner, const TPanel& panel) {
    if (panel.Caption().empty())
        return;
    painter.setPen(ToQColor(panel.Font().Color));
    painter.drawText(inner, Qt::AlignCenter, QString::fromStdString(panel.Caption()));
}

// The frame of a chosen panel: two pixels of black with one of white inside, which shows on every
// face colour.
void PaintChosenFrame(QPainter& painter, QRect r) {
    const QColor black = ToQColor(clBlack);
    const QColor white = ToQColor(clWhite);
    for (int i = 0; i < 3 && r.width() > 0 && r.height() > 0; ++i) {
        const QColor& colour = i < 2 ? black : white;
        Frame(painter, r, colour, colour);
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace

namespace platform_detail {

QRect PaintPanel(QPainter& painter, QRect r, TBevelCut outer, TBevelCut inner, int bevel_width,
                 TColor face) {
    painter.fillRect(r, ToQColor(face));
    r = Bevel(painter, r, outer, bevel_width);
    r = Bevel(painter, r, inner, bevel_width);
    return r;
}

} // namespace platform_detail

namespace {

class PanelWidget : public HostWidget {
public:
    explicit PanelWidget(TPanel& panel);

protected:
    void PaintFace(QPainter& painter) override;
};

PanelWidget::PanelWidget(TPanel& panel) : HostWidget(panel) {
    setFocusPolicy(Qt::NoFocus);
}

void PanelWidget::PaintFace(QPainter& painter) {
    auto& panel = static_cast<TPanel&>(control_);
    const QRect inner = PaintPanel(painter, rect(), panel.BevelOuter(), panel.BevelInner(),
                                   panel.BevelWidth(), panel.Color());
    if (panel.Framed())
        PaintChosenFrame(painter, rect());
    PaintCaption(painter, inner, panel);
}

class PanelWindow : public Window {
public:
    explicit PanelWindow(TPanel& panel) : Window(panel, new PanelWidget(panel)) {}
    void ApplyCaption() override { widget()->update(); }
    void ApplyColor() override { widget()->update(); }
    void ApplyFont() override { widget()->update(); }
};

} // namespace

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {}

void TPanel::SetBevelInner(TBevelCut value) {
    bevel_inner_ = value;
    Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut value) {
    bevel_outer_ = value;
    Invalidate();
}

void TPanel::SetBevelWidth(int value) {
    bevel_width_ = value < 1 ? 1 : value;
    Invalidate();
}

void TPanel::SetFramed(bool value) {
    if (value == framed_)
        return;
    framed_ = value;
    Invalidate();
}

void TPanel::ParentChanged() {
    const bool windowless = dynamic_cast<TPanel*>(Parent()) != nullptr;
    if (windowless && HasWindow())
        SetWindow(nullptr);
    if (!windowless && !HasWindow() && Parent() != nullptr)
        SetWindow(std::make_unique<PanelWindow>(*this));
}

void TPanel::PaintWindowless(PaintContext& context) {
    QPainter& painter = context.painter;
    const QRect r = ToQRect(BoundsRect());
    const QRect inner = PaintPanel(painter, r, bevel_outer_, bevel_inner_, bevel_width_, Color());
    if (framed_)
        PaintChosenFrame(painter, r);
    PaintCaption(painter, inner, *this);
}
