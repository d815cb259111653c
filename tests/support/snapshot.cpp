#include "snapshot.h"

#include "qt_side.h"
#include "win_control.h"

#include <QBackingStore>
#include <QImage>

using namespace platform_detail;

TSnapshot Snapshot(TWinControl& control) {
    if (!control.HasWindow() || control.window()->widget() == nullptr)
        return {};
    return SnapshotOfImage(control.window()->widget()->grab().toImage());
}

TSnapshot ScreenSnapshot(TWinControl& control) {
    if (!control.HasWindow() || control.window()->widget() == nullptr)
        return {};
    // The pixels that the window's last paints left for the window system, read where they are
    // kept, so that a part of the screen that a paint missed shows as it is.
    QWidget* widget = control.window()->widget();
    QBackingStore* store = widget->window()->backingStore();
    if (store == nullptr || store->paintDevice() == nullptr ||
        store->paintDevice()->devType() != QInternal::Image)
        return {};
    const auto* kept = static_cast<const QImage*>(store->paintDevice());
    const qreal ratio = kept->devicePixelRatio();
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    // Rounded as Qt rounds a widget's size in the screen's pixels.
    const QRect area(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)),
                     widget->size() * ratio);
    return SnapshotOfImage(kept->copy(area));
}

double PixelRatio(const TControl& control) {
    const QWidget* widget =
        control.HasWindow() ? control.window()->widget() : ParentWidget(control);
    return widget != nullptr ? widget->devicePixelRatioF() : 1.0;
}

TSnapshot SnapshotOfImage(const QImage& image_read) {
    const QImage image = image_read.convertToFormat(QImage::Format_RGB32);
    TSnapshot shot;
    shot.Width = image.width();
    shot.Height = image.height();
    shot.Pixels.resize(static_cast<std::size_t>(shot.Width) *
                       static_cast<std::size_t>(shot.Height));
    for (int y = 0; y < shot.Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < shot.Width; ++x)
            shot.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.Width) +
                        static_cast<std::size_t>(x)] = line[x] & 0xFFFFFFu;
    }
    return shot;
}
