#include "panel.h"

#include "qt_side.h"

#include <QPixmap>
#include <QPixmapCache>
#include <QtMath>

#include <algorithm>
#include <map>
#include <tuple>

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

// The width of the chosen frame, and of the dashed one with the length of its dashes.
constexpr int ChosenFrameWidth = 3;
constexpr int MarkWidth = 2;
constexpr int DashLength = 3;
// The flag's dashes: as wide as the chosen frame, longer than a mark's, so that the two differ.
constexpr int FlagWidth = 3;
constexpr int FlagDashLength = 5;

// The frame of a chosen panel: two pixels of black with one of white inside, which shows on every
// face colour.
void PaintChosenFrame(QPainter& painter, QRect r) {
    const QColor black = ToQColor(clBlack);
    const QColor white = ToQColor(clWhite);
    for (int i = 0; i < ChosenFrameWidth && r.width() > 0 && r.height() > 0; ++i) {
        const QColor& colour = i < 2 ? black : white;
        Frame(painter, r, colour, colour);
        r.adjust(1, 1, -1, -1);
    }
}

// Dashes of `first` and `second`, `width` pixels wide and `length` long, round the edge of `r`.
void PaintDashes(QPainter& painter, const QRect& r, TColor first, TColor second, int width,
                 int length) {
    const QColor one = ToQColor(first);
    const QColor other = ToQColor(second);
    const auto colour = [&](int along) { return (along / length) % 2 == 0 ? one : other; };
    for (int x = 0; x < r.width(); x += length) {
        const int dash = std::min(length, r.width() - x);
        painter.fillRect(QRect(r.left() + x, r.top(), dash, width), colour(x));
        painter.fillRect(QRect(r.left() + x, r.bottom() - width + 1, dash, width), colour(x));
    }
    for (int y = width; y < r.height() - width; y += length) {
        const int dash = std::min(length, r.height() - width - y);
        painter.fillRect(QRect(r.left(), r.top() + y, width, dash), colour(y));
        painter.fillRect(QRect(r.right() - width + 1, r.top() + y, width, dash), colour(y));
    }
}

// The dashes of black and white of a mark round the edge of `r`.
void PaintDashes(QPainter& painter, const QRect& r) {
    PaintDashes(painter, r, clBlack, clWhite, MarkWidth, DashLength);
}

// The frame of a marked panel: dashes of black and white round the edge, inside the chosen frame
// where there is one. Through a search many marked squares are painted again at every step: the
// dashes of each size are drawn once, at the screen's resolution, and copied from there.
void PaintMark(QPainter& painter, QRect r, bool chosen) {
    if (chosen)
        r.adjust(ChosenFrameWidth, ChosenFrameWidth, -ChosenFrameWidth, -ChosenFrameWidth);
    if (r.width() < 2 * MarkWidth || r.height() < 2 * MarkWidth)
        return;
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
    static std::map<std::tuple<int, int, qreal>, QPixmap> drawn;
    QPixmap& mark = drawn[{r.width(), r.height(), ratio}];
    if (mark.isNull()) {
        mark = QPixmap(QSize(qCeil(r.width() * ratio), qCeil(r.height() * ratio)));
        mark.setDevicePixelRatio(ratio);
        mark.fill(Qt::transparent);
        QPainter on_mark(&mark);
        PaintDashes(on_mark, QRect(0, 0, r.width(), r.height()));
    }
    painter.drawPixmap(r.topLeft(), mark);
}

// What lies over the face: the frames, the chosen one outermost.
void PaintFrames(QPainter& painter, const QRect& r, const TPanel& panel) {
    if (panel.Framed())
        PaintChosenFrame(painter, r);
    if (panel.Marked())
        PaintMark(painter, r, panel.Framed());
    if (panel.Flagged() && r.width() >= 2 * FlagWidth && r.height() >= 2 * FlagWidth)
        PaintDashes(painter, r, clRed, clWhite, FlagWidth, FlagDashLength);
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

// A tab stop takes the focus from the keyboard and the mouse; a panel that takes it only when
// clicked keeps out of the tab order.
Qt::FocusPolicy FocusPolicyOf(const TPanel& panel) {
    return panel.TabStop() ? Qt::StrongFocus : panel.ClickFocus() ? Qt::ClickFocus : Qt::NoFocus;
}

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
    setFocusPolicy(FocusPolicyOf(panel));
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
    PaintFrames(painter, rect(), panel);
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

void TPanel::SetMarked(bool value) {
    if (value == marked_)
        return;
    marked_ = value;
    Invalidate();
}

void TPanel::SetFlagged(bool value) {
    if (value == flagged_)
        return;
    flagged_ = value;
    Invalidate();
}

void TPanel::SetTabStop(bool value) {
    tab_stop_ = value;
    if (HasWindow())
        window()->widget()->setFocusPolicy(FocusPolicyOf(*this));
}

void TPanel::SetClickFocus(bool value) {
    click_focus_ = value;
    if (HasWindow())
        window()->widget()->setFocusPolicy(FocusPolicyOf(*this));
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
    // The squares of a large graph overlap: a recoloured one has tens of others over it painted
    // again. Where the screen's scale is a whole number, each look (fill, bevels, frames, number)
    // is drawn once into a copy of the screen's pixels and copied from there after; not while a
    // piece of work runs, which may find the memory short.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
    if (!WorkRunning() && ratio == qFloor(ratio) && r.width() <= 64 && r.height() <= 64 &&
        painter.transform().type() <= QTransform::TxTranslate) {
        const QString key =
            QString::asprintf("panel %d %d %x %x %x %x %d %d %d %d %d %d %g ", r.width(),
                              r.height(), Color(), bevel_colors_.Highlight, bevel_colors_.Shadow,
                              Font().Color, static_cast<int>(bevel_outer_),
                              static_cast<int>(bevel_inner_), bevel_width_, framed_ ? 1 : 0,
                              marked_ ? 1 : 0, flagged_ ? 1 : 0, ratio) +
            painter.font().key() + QChar(0) + QString::fromStdString(Caption());
        QPixmap look;
        if (!QPixmapCache::find(key, &look)) {
            look = QPixmap(QSize(r.width(), r.height()) * static_cast<int>(ratio));
            look.setDevicePixelRatio(ratio);
            QPainter on_look(&look);
            on_look.setRenderHints(painter.renderHints());
            on_look.setFont(painter.font());
            const QRect at(0, 0, r.width(), r.height());
            const QRect inner = PaintPanel(on_look, at, bevel_outer_, bevel_inner_, bevel_width_,
                                           Color(), bevel_colors_);
            PaintFrames(on_look, at, *this);
            PaintCaption(on_look, inner, *this);
            on_look.end();
            QPixmapCache::insert(key, look);
        }
        painter.drawPixmap(r.topLeft(), look);
        return;
    }
    const QRect inner =
        PaintPanel(painter, r, bevel_outer_, bevel_inner_, bevel_width_, Color(), bevel_colors_);
    PaintFrames(painter, r, *this);
    PaintCaption(painter, inner, *this);
}
