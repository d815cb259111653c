#include "pages_side.h"

#include "square_look.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>

#include <algorithm>

namespace {

QColor ToColor(PictureColour colour) {
    return QColor::fromRgb(static_cast<QRgb>(colour));
}

// A frame one pixel of the layout wide around r: the top-left colour on the left column and the
// top row, then the bottom-right colour on the right column and the bottom row, which take the two
// corners where they meet, as the window paints a bevel.
void Frame(QPainter& painter, const PictureRect& r, PictureColour top_left,
           PictureColour bottom_right) {
    const QColor first = ToColor(top_left);
    const QColor second = ToColor(bottom_right);
    painter.fillRect(QRectF(r.left, r.top, 1, r.height), first);
    painter.fillRect(QRectF(r.left, r.top, r.width, 1), first);
    painter.fillRect(QRectF(r.left + r.width - 1, r.top, 1, r.height), second);
    painter.fillRect(QRectF(r.left, r.top + r.height - 1, r.width, 1), second);
}

// The centre of a pixel of the layout: the lines run through pixel centres, as on the screen.
QPointF Centre(PicturePoint p) {
    return {p.x + 0.5, p.y + 0.5};
}

QFont CaptionFont() {
    QFont font;
    font.setFamilies(QString::fromUtf8(PictureCaptionFamilies).split(QStringLiteral(", ")));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

namespace platform_detail {

void PaintPicture(QPainter& painter, const QRectF& target, const GraphPicture& picture,
                  const PictureEdgeSource& edges, const PictureLook& look) {
    const GraphLayout& layout = picture.layout;
    if (layout.width() <= 0 || layout.height() <= 0)
        return;
    const double scale = target.width() / layout.width();
    painter.save();
    const QTransform page = painter.transform();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(scale, scale);

    painter.fillRect(QRectF(0, 0, layout.width(), layout.height()), ToColor(PictureBackground));
    if (look.area_bevel)
        Frame(painter, {0, 0, layout.width(), layout.height()}, PictureBevelShadow,
              PictureBevelLight);

    QPen pen(ToColor(PictureLineColour), PictureLineWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    edges([&](int i, int j) {
        if (i != j) {
            painter.drawLine(Centre(layout.vertex_point(i)), Centre(layout.vertex_point(j)));
            return;
        }
        // A loop: its ring, as large as the squares round which it hangs.
        QPolygonF ring;
        for_each_loop_segment(
            layout, i, [&ring](PicturePoint, PicturePoint to) { ring << Centre(to); },
            look.square_scale);
        painter.drawPolygon(ring);
    });
    painter.setPen(Qt::NoPen);

    // The squares after the lines, over their ends; each with a lowered outer and a raised inner
    // bevel, and its number centred inside them. The numbers are set in the page's own pixels, so
    // that the font is measured at the size it is printed.
    QFont font = CaptionFont();
    font.setPixelSize(
        std::max(1, static_cast<int>(caption_pixels(look.square_scale) * scale + 0.5)));
    const QFontMetricsF metrics(font, painter.device());
    for (int i = 0; i < layout.vertex_count(); ++i) {
        const PictureRect r = layout.square(i, look.square_scale);
        const SquareLook square = square_look(picture.fills[static_cast<std::size_t>(i)]);
        painter.fillRect(QRectF(r.left, r.top, r.width, r.height), ToColor(square.fill));
        Frame(painter, r, square.bevel_shadow, square.bevel_light);
        Frame(painter, {r.left + 1, r.top + 1, r.width - 2, r.height - 2}, square.bevel_light,
              square.bevel_shadow);
        const QString number = QString::fromStdString(picture.caption(i));
        const QPointF anchor =
            target.topLeft() +
            QPointF(r.left + r.width / 2, r.top + caption_baseline(look.square_scale)) * scale;
        painter.save();
        painter.setTransform(page);
        painter.setFont(font);
        painter.setPen(ToColor(square.caption));
        painter.drawText(QPointF(anchor.x() - metrics.horizontalAdvance(number) / 2, anchor.y()),
                         number);
        painter.restore();
    }
    painter.restore();
}

} // namespace platform_detail
