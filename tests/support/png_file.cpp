#include "png_file.h"

#include <QByteArray>
#include <QImage>

#include <cstdlib>

namespace {

TSnapshot FromImage(const QImage& read) {
    TSnapshot shot;
    if (read.isNull())
        return shot;
    const QImage image = read.convertToFormat(QImage::Format_RGB32);
    shot.Width = image.width();
    shot.Height = image.height();
    shot.Pixels.reserve(static_cast<std::size_t>(shot.Width) *
                        static_cast<std::size_t>(shot.Height));
    for (int y = 0; y < shot.Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < shot.Width; ++x)
            shot.Pixels.push_back(line[x] & 0xFFFFFFu);
    }
    return shot;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

TSnapshot ReadPngFile(const std::string& path) {
    return FromImage(QImage(QString::fromStdString(path), "PNG"));
}

TSnapshot ReadPngBytes(const std::string& bytes) {
    return FromImage(QImage::fromData(QByteArray::fromStdString(bytes), "PNG"));
}

bool RenderSvg(const std::string& svg, const std::string& png) {
    const std::string command =
        "rsvg-convert --format=png --output=" + Quoted(png) + " " + Quoted(svg);
    return std::system(command.c_str()) == 0;
}
