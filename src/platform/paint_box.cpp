#include "paint_box.h"

#include "line_raster.h"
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
    // Lines drawn during OnPaint are collected here and drawn in batches, on both cores; whatever
    // shows or replaces the image draws the pending ones first.
    LineRaster raster;

    // The line from (x1, y1) to (x2, y2) of the layout in the image's pixels.
    RasterLine Line(int x1, int y1, int x2, int y2, const TPen& pen) const;

    // The image filled with nothing, for the raster to draw on.
    void Clear() {
        image.fill(Qt::transparent);
        raster.Start(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                     image.bytesPerLine() / 4);
    }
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

} // namespace

RasterLine TPaintBox::Picture::Line(int x1, int y1, int x2, int y2, const TPen& pen) const {
    const int width = std::max(1, static_cast<int>(std::lround(pen.Width() * ratio)));
    const DeviceCoordinate dx1 = ToDevice(x1, ratio);
    const DeviceCoordinate dy1 = ToDevice(y1, ratio);
    return MakeRasterLine(dx1.pixel, dy1.pixel, dx1.low, dy1.low, ToDevice(x2, ratio).pixel,
                          ToDevice(y2, ratio).pixel, width,
                          0xFF000000u | ToQColor(pen.Color()).rgb());
}

void TCanvas::MoveTo(int x, int y) {
    pen_x_ = x;
    pen_y_ = y;
}

void TCanvas::LineTo(int x, int y) {
    owner_.DrawLine(pen_x_, pen_y_, x, y, pen_);
    pen_x_ = x;
    pen_y_ = y;
}

bool TCanvas::TakeBackLineTo(int x, int y) {
    const bool taken = owner_.TakeBackLine(pen_x_, pen_y_, x, y, pen_);
    pen_x_ = x;
    pen_y_ = y;
    return taken;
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
    picture_->raster.Add(picture_->Line(x1, y1, x2, y2, pen));
    if (!picture_->painting) {
        picture_->raster.Flush();
        InvalidateLine(x1, y1, x2, y2, pen.Width());
    }
}

bool TPaintBox::TakeBackLine(int x1, int y1, int x2, int y2, const TPen& pen) {
    if (picture_->painting || !CountsLines())
        return false;
    if (!picture_->raster.Remove(picture_->Line(x1, y1, x2, y2, pen), 0))
        return false;
    InvalidateLine(x1, y1, x2, y2, pen.Width());
    return true;
}

void TPaintBox::InvalidateLine(int x1, int y1, int x2, int y2, int width) {
    if (parent_ == nullptr || !Visible())
        return;
    // The run across the line reaches at most the pen's width from its middle, in layout
    // pixels, and a pixel of the screen may straddle two of the layout's.
    const int reach = width + 1;
    const TRect line{std::min(x1, x2) - reach + Left(), std::min(y1, y2) - reach + Top(),
                     std::max(x1, x2) + reach + 1 + Left(), std::max(y1, y2) + reach + 1 + Top()};
    const TRect box = BoundsRect();
    const TRect area{std::max(line.Left, box.Left), std::max(line.Top, box.Top),
                     std::min(line.Right, box.Right), std::min(line.Bottom, box.Bottom)};
    parent_->InvalidateArea(area);
}

bool TPaintBox::CountLines() {
    RenderPicture(true);
    ShowRendered();
    return CountsLines();
}

bool TPaintBox::CountsLines() const {
    return !picture_->stale && picture_->raster.Counting();
}

void TPaintBox::EnsurePicture() {
    const QWidget* host = ParentWidget(*this);
    const qreal ratio = host != nullptr ? host->devicePixelRatioF() : 1.0;
    const QSize size(static_cast<int>(std::ceil(Width() * ratio)),
                     static_cast<int>(std::ceil(Height() * ratio)));
    // Lines drawn before belong to the image as it is.
    picture_->raster.Flush();
    if (picture_->image.size() != size || picture_->ratio != ratio) {
        picture_->image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        picture_->image.setDevicePixelRatio(ratio);
        picture_->Clear();
        picture_->ratio = ratio;
        picture_->stale = true;
    }
}

void TPaintBox::RenderPicture(bool counted) {
    EnsurePicture();
    picture_->Clear();
    picture_->stale = false;
    if (picture_->image.isNull())
        return;
    // Without memory for the counts the picture is drawn as always.
    if (counted || keep_counting_)
        picture_->raster.StartCounting();
    picture_->painting = true;
    // The lines of OnPaint are all in the image when the paint ends, however it ends.
    struct Close {
        Picture& picture;
        ~Close() {
            picture.raster.Flush();
            picture.painting = false;
        }
    } close{*picture_};
    Dispatch(OnPaint, this);
}

void TPaintBox::Repaint() {
    RenderPicture();
    ShowRendered();
}

void TPaintBox::ShowRendered() {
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
    // Shown while OnPaint runs (a square repainted over the edges): the lines so far are in it.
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

std::uint64_t TPaintBox::PictureBytes() const {
    // Four bytes a pixel and a count beside each, at up to twice the pixels each way.
    const auto pixels = static_cast<std::uint64_t>(Width()) * static_cast<std::uint64_t>(Height());
    return (4 + LineRaster::kCountBytes) * pixels * 4;
}
