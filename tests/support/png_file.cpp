/*
 * Reads PNG data through QImage into snapshots, and renders SVG files by running a shell command.
 */
#include "png_file.h"

#include <QByteArray>
#include <QImage>

#include <cstdlib>

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, which is
// closed, escaped and reopened: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

TSnapshot ReadPngFile(const std::string& path) {
    return SnapshotOfImage(QImage(QString::fromStdString(path), "PNG"));
}

TSnapshot ReadPngBytes(const std::string& bytes) {
    return SnapshotOfImage(QImage::fromData(QByteArray::fromStdString(bytes), "PNG"));
}

bool RenderSvg(const std::string& svg, const std::string& png) {
    const std::string command =
        "rsvg-convert --format=png --output=" + Quoted(png) + " " + Quoted(svg);
    // Zero means that the command ran and reported success.
    return std::system(command.c_str()) == 0;
}
