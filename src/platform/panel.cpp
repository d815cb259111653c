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

QRect Bevel(QPainter& painter, QRect r, TBevelCut cut, int width, const TBevelColors& colors) {
    if (cut == TBevelCut::bvNone)
        return r;
    const QColor light = ToQColor(colors.Highlight);
    const QColor shadow = ToQColor(colors.Shadow);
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
                 TColor face, const TBevelColors& colors) {
    painter.fillRect(r, ToQColor(face));
    r = Bevel(painter, r, outer, bevel_width, colors);
    r = Bevel(painter, r, inner, bevel_width, colors);
    return r;
}

QRect PaintPanel(QPainter& painter, QRect r, TBevelCut outer, TBevelCut inner, int bevel_width,
                 TColor face) {
    return PaintPanel(painter, r, outer, inner, bevel_width, face, TBevelColors{});
}

} // namespace platform_detail

namespace {

// The corner note's box: its distance from the bevels and the room round its text. Black on
// pale yellow whatever the desktop's colours, as a tool tip is.
constexpr int NoteInset = 4;
constexpr int NotePadding = 3;
constexpr TColor NoteFace = 0x00E1FFFF;

class PanelWidget : public HostWidget {
public:
    explicit PanelWidget(TPanel& panel);

    // Where the corner note's box lies, and the band of the focus frame.
    QRect NoteBox() const;
    QRegion FocusBand() const;

protected:
    void PaintFace(QPainter& painter) override;
    void PaintOver(QPainter& painter) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // What the bevels leave of the panel.
    QRect Inner() const;
};

PanelWidget::PanelWidget(TPanel& panel) : HostWidget(panel) {
    setFocusPolicy(panel.ClickFocus() ? Qt::ClickFocus : Qt::NoFocus);
}

QRect PanelWidget::Inner() const {
    const auto& panel = static_cast<const TPanel&>(control_);
    const int bevels = (panel.BevelOuter() != TBevelCut::bvNone ? panel.BevelWidth() : 0) +
                       (panel.BevelInner() != TBevelCut::bvNone ? panel.BevelWidth() : 0);
    return rect().adjusted(bevels, bevels, -bevels, -bevels);
}

QRect PanelWidget::NoteBox() const {
    const auto& panel = static_cast<const TPanel&>(control_);
    const QString note = QString::fromStdString(panel.CornerNote());
    const QFontMetrics metrics(font());
    return {Inner().topLeft() + QPoint(NoteInset, NoteInset),
            QSize(metrics.horizontalAdvance(note) + 2 * NotePadding,
                  metrics.height() + 2 * NotePadding)};
}

QRegion PanelWidget::FocusBand() const {
    const QRect outer = Inner().adjusted(1, 1, -1, -1);
    return QRegion(outer).subtracted(QRegion(outer.adjusted(1, 1, -1, -1)));
}

void PanelWidget::PaintOver(QPainter& painter) {
    if (PaintingForPicture())
        return;
    const auto& panel = static_cast<const TPanel&>(control_);
    if (!panel.CornerNote().empty()) {
        const QRect box = NoteBox();
        painter.fillRect(box, ToQColor(NoteFace));
        Frame(painter, box, ToQColor(clBlack), ToQColor(clBlack));
        painter.setPen(ToQColor(clBlack));
        painter.setFont(font());
        painter.drawText(box, Qt::AlignCenter, QString::fromStdString(panel.CornerNote()));
    }
    if (hasFocus()) {
        // Every other pixel of the band, black, as a focus frame is drawn on the desktop.
        const QRect band = Inner().adjusted(1, 1, -1, -1);
        const QColor black = ToQColor(clBlack);
        for (int x = band.left(); x <= band.right(); x += 2) {
            painter.fillRect(QRect(x, band.top(), 1, 1), black);
            painter.fillRect(QRect(x, band.bottom(), 1, 1), black);
        }
        for (int y = band.top(); y <= band.bottom(); y += 2) {
            painter.fillRect(QRect(band.left(), y, 1, 1), black);
            painter.fillRect(QRect(band.right(), y, 1, 1), black);
        }
    }
}

void PanelWidget::focusInEvent(QFocusEvent* event) {
    HostWidget::focusInEvent(event);
    update(FocusBand());
}

void PanelWidget::focusOutEvent(QFocusEvent* event) {
    HostWidget::focusOutEvent(event);
    update(FocusBand());
}

void PanelWidget::PaintFace(QPainter& painter) {
    auto& panel = static_cast<TPanel&>(control_);
    const QRect inner = PaintPanel(painter, rect(), panel.BevelOuter(), panel.BevelInner(),
                                   panel.BevelWidth(), panel.Color(), panel.BevelColors());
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

void TPanel::SetBevelColors(const TBevelColors& value) {
    // Recolouring a square hands it the same bevels every time: only a change repaints.
    if (value == bevel_colors_)
        return;
    bevel_colors_ = value;
    Invalidate();
}

void TPanel::SetFramed(bool value) {
    if (value == framed_)
        return;
    framed_ = value;
    Invalidate();
}

void TPanel::SetClickFocus(bool value) {
    click_focus_ = value;
    if (HasWindow())
        window()->widget()->setFocusPolicy(value ? Qt::ClickFocus : Qt::NoFocus);
}

void TPanel::SetCornerNote(const std::string& note) {
    if (note == corner_note_ || !HasWindow())
        return;
    auto* widget = static_cast<PanelWidget*>(window()->widget());
    const QRect before = widget->NoteBox();
    corner_note_ = note;
    widget->update(before.united(widget->NoteBox()));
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
    const QRect inner =
        PaintPanel(painter, r, bevel_outer_, bevel_inner_, bevel_width_, Color(), bevel_colors_);
    if (framed_)
        PaintChosenFrame(painter, r);
    PaintCaption(painter, inner, *this);
}
