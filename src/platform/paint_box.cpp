#include "paint_box.h"

#include "qt_side.h"

#include <QImage>
#include <QLine>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace platform_detail;

// What OnPaint drew, kept so that a paint of the parent only copies it.
struct TPaintBox::Picture {
    QImage image;
    bool stale = true;
    bool painting = false; // OnPaint runs
};

namespace {

// Draws a solid line `width` pixels thick straight into the picture. A line of a drawing with
// hundreds of thousands of edges must cost little more than its pixels: each step along the longer
// axis fills a short run across it, as long as the pen's width measured square to the line needs.
void DrawLine(QImage& image, const QLine& line, QRgb color, int width) {
    const int w = image.width();
    const int h = image.height();
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    int x = line.x1();
    int y = line.y1();
    const int dx = std::abs(line.x2() - x);
    const int dy = std::abs(line.y2() - y);
    const int sx = line.x2() >= x ? 1 : -1;
    const int sy = line.y2() >= y ? 1 : -1;
    const bool x_major = dx >= dy;
    const int major = x_major ? dx : dy;
    const int minor = x_major ? dy : dx;
    int run = width;
    if (major > 0 && width > 1)
        run = static_cast<int>(std::lround(width * std::hypot(major, minor) / major));
    const int first = -(run - 1) / 2;
    const int last = run / 2;
    auto plot = [&](int px, int py) {
        if (static_cast<unsigned>(px) < static_cast<unsigned>(w) &&
            static_cast<unsigned>(py) < static_cast<unsigned>(h))
            bits[static_cast<qsizetype>(py) * stride + px] = color;
    };
    int error = major / 2;
    for (int step = 0; step <= major; ++step) {
        for (int k = first; k <= last; ++k) {
            if (x_major)
                plot(x, y + k);
            else
                plot(x + k, y);
        }
        error -= minor;
        if (error < 0) {
            error += major;
            if (x_major)
                y += sy;
            else
                x += sx;
        }
        if (x_major)
            x += sx;
        else
            y += sy;
    }
}

} // namespace

// Lines wait here and are drawn together, which is much faster than one call a line.
struct TCanvas::Lines {
    std::vector<QLine> pending;
    TColor color = clBlack;
    int width = 1;
};

TCanvas::TCanvas(TPaintBox& owner) : owner_(owner), lines_(std::make_unique<Lines>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(int x, int y) {
    pen_x_ = x;
    pen_y_ = y;
}

void TCanvas::LineTo(int x, int y) {
    Lines& lines = *lines_;
    if (!lines.pending.empty() && (lines.color != pen_.Color() || lines.width != pen_.Width()))
        owner_.FlushLines();
    lines.color = pen_.Color();
    lines.width = pen_.Width();
    lines.pending.emplace_back(pen_x_, pen_y_, x, y);
    pen_x_ = x;
    pen_y_ = y;
    if (!owner_.picture_->painting)
        owner_.FlushLines();
}

TPaintBox::TPaintBox(TComponent* AOwner)
    : TControl(AOwner), canvas_(std::make_unique<TCanvas>(*this)),
      picture_(std::make_unique<Picture>()) {}

TPaintBox::~TPaintBox() = default;

void TPaintBox::FlushLines() {
    TCanvas::Lines& lines = *canvas_->lines_;
    if (lines.pending.empty())
        return;
    // Drawing outside OnPaint lands in the kept picture as well.
    EnsurePicture();
    const QRgb color = 0xFF000000u | ToQColor(lines.color).rgb();
    for (const QLine& line : lines.pending)
        DrawLine(picture_->image, line, color, lines.width);
    lines.pending.clear();
    if (!picture_->painting)
        InvalidateWindowless();
}

void TPaintBox::EnsurePicture() {
    const QSize size(Width(), Height());
    if (picture_->image.size() != size) {
        picture_->image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        picture_->image.fill(Qt::transparent);
        picture_->stale = true;
    }
}

void TPaintBox::RenderPicture() {
    EnsurePicture();
    picture_->image.fill(Qt::transparent);
    picture_->stale = false;
    if (picture_->image.isNull())
        return;
    picture_->painting = true;
    struct Close {
        TPaintBox& box;
        ~Close() {
            box.FlushLines();
            box.picture_->painting = false;
        }
    } close{*this};
    Dispatch(OnPaint, this);
}

void TPaintBox::Repaint() {
    RenderPicture();
    if (Parent() == nullptr)
        return;
    InvalidateWindowless();
    if (QWidget* host = ParentWidget(*this))
        host->repaint(ToQRect(BoundsRect()));
}

void TPaintBox::Invalidate() {
    picture_->stale = true;
    InvalidateWindowless();
}

void TPaintBox::PaintWindowless(PaintContext& context) {
    if (picture_->stale || picture_->image.size() != QSize(Width(), Height()))
        RenderPicture();
    const QRect target = ToQRect(BoundsRect()).intersected(context.area);
    if (target.isEmpty())
        return;
    context.painter.drawImage(target, picture_->image, target.translated(-Left(), -Top()));
}
