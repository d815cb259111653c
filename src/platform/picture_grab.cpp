#include "picture_grab.h"

#include "qt_side.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>

#include <cmath>

using namespace platform_detail;

std::string GrabPng(TWinControl& control) {
    if (!control.HasWindow() || control.window()->widget() == nullptr)
        return {};
    QPixmap grabbed;
    {
        const PictureBeingTaken picture;
        grabbed = control.window()->widget()->grab();
    }
    QImage image = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    // The file says how large it is meant to be: 96 pixels of the layout to an inch, each of them
    // `ratio` pixels of the image.
    const double inches_per_metre = 1 / 0.0254;
    const int dots =
        static_cast<int>(std::lround(96 * grabbed.devicePixelRatio() * inches_per_metre));
    image.setDotsPerMeterX(dots);
    image.setDotsPerMeterY(dots);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes.toStdString();
}
