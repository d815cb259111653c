#include "paint_box.h"

#include "qt_side.h"

#include <QImage>

#include <cmath>
#include <cstdlib>

using namespace platform_detail;

// What OnPaint drew, kept so that a paint of the parent only copies it. The image has the pixels of
// the screen: `ratio` of them to a pixel of the layout.
struct TPaintBox::Picture {
    QImage image;
    qreal ratio = 1;
    bool stale = true;
    bool painting = false; // OnPaint runs
};

namespace {

// A coordinate of the layout in the picture's pixels: the pixel that holds the centre of the
// layout's pixel, and whether that centre lies in the first half of it (a run of pixels around it
// then reaches one further back than forward).
struct DeviceCoordinate {
    int pixel;
    bool low;
};

DeviceCoordinate ToDevice(int v, qreal ratio) {
    const qreal centre = (v + 0.5) * ratio;
    const qreal pixel = std::floor(centre);
    return {static_cast<int>(pixel), centre - pixel < 0.5};
}

// Draws a solid line `width` pixels thick straight into the picture. A line of a drawing with
// hundreds of thousands of edges must cost little more than its pixels: each step along the longer
// axis fills a short run across it, as long as the pen's width measured square to the line needs.
void DrawSolidLine(QImage& image, DeviceCoordinate x1, DeviceCoordinate y1, DeviceCoordinate x2,
                   DeviceCoordinate y2, QRgb color, int width) {
    const int w = image.width();
    const int h = image.height();
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    int x = x1.pixel;
    int y = y1.pixel;
    const int dx = std::abs(x2.pixel - x);
    const int dy = std::abs(y2.pixel - y);
    const int sx = x2.pixel >= x ? 1 : -1;
    const int sy = y2.pixel >= y ? 1 : -1;
    const bool x_major = dx >= dy;
    const int major = x_major ? dx : dy;
    const int minor = x_major ? dy : dx;
    int run = width;
    if (major > 0 && width > 1)
        run = static_cast<int>(std::lround(width * std::hypot(major, minor) / major));
    const bool low = x_major ? y1.low : x1.low;
    const int first = low ? -run / 2 : -(run - 1) / 2;
    const int last = first + run - 1;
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

void TCanvas::MoveTo(int x, int y) {
    pen_x_ = x;
    pen_y_ = y;
}

void TCanvas::LineTo(int x, int y) {
    owner_.DrawLine(pen_x_, pen_y_, x, y, pen_);
    pen_x_ = x;
    pen_y_ = y;
}

TPaintBox::TPaintBox(TComponent* AOwner)
    : TControl(AOwner), canvas_(std::make_unique<TCanvas>(*this)),
      picture_(std::make_unique<Picture>()) {}

TPaintBox::~TPaintBox() = default;

void TPaintBox::DrawLine(int x1, int y1, int x2, int y2, const TPen& pen) {
    // Drawing outside OnPaint lands in the kept picture as well; inside it, the picture was made
    // ready once before OnPaint began.
    if (!picture_->painting)
        EnsurePicture();
    if (picture_->image.isNull())
        return;
    const qreal ratio = picture_->ratio;
    const int width = std::max(1, static_cast<int>(std::lround(pen.Width() * ratio)));
    DrawSolidLine(picture_->image, ToDevice(x1, ratio), ToDevice(y1, ratio), ToDevice(x2, ratio),
                  ToDevice(y2, ratio), 0xFF000000u | ToQColor(pen.Color()).rgb(), width);
    if (!picture_->painting)
        InvalidateWindowless();
}

void TPaintBox::EnsurePicture() {
    const QWidget* host = ParentWidget(*this);
    const qreal ratio = host != nullptr ? host->devicePixelRatioF() : 1.0;
    const QSize size(static_cast<int>(std::ceil(Width() * ratio)),
                     static_cast<int>(std::ceil(Height() * ratio)));
    if (picture_->image.size() != size || picture_->ratio != ratio) {
        picture_->image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        picture_->image.setDevicePixelRatio(ratio);
        picture_->image.fill(Qt::transparent);
        picture_->ratio = ratio;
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
        Picture& picture;
        ~Close() { picture.painting = false; }
    } close{*picture_};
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
    EnsurePicture();
    // While a piece of work runs, the program's state may be half-changed: the picture is shown as
    // it was last drawn.
    if (picture_->stale && !WorkRunning())
        RenderPicture();
    const QRect target = ToQRect(BoundsRect()).intersected(context.area);
    if (target.isEmpty())
        return;
    // Pixel for pixel onto the screen: the image carries the screen's ratio.
    context.painter.setClipRect(target, Qt::IntersectClip);
    context.painter.drawImage(QPointF(Left(), Top()), picture_->image);
}
