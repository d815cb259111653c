#pragma once

// Inside the platform layer only: drawing the program's pages with Qt's painter, on a printer, in
// the print preview or into a PDF. The public headers never include this one.

#include "graph_picture.h"

class QPagedPaintDevice;
class QPainter;
class QRectF;
struct PrintedDocument;
struct WorksheetPages;

namespace platform_detail {

// How a picture of the graph is drawn beyond what the window shows.
struct PictureLook {
    // The drawing area's lowered bevel, as on the screen; a page that frames the picture itself
    // leaves it out.
    bool area_bevel = true;
    // The squares, their captions and the loops' rings this many times their size on the screen,
    // round the same centres.
    double square_scale = 1;
};

// Draws `picture` of the graph whose edges `edges` tells into `target`, scaled evenly from the
// layout's pixels: the drawing area, the lines and rings, the bevelled squares and their numbers,
// in the order and at the places the SVG picture has them.
void PaintPicture(QPainter& painter, const QRectF& target, const GraphPicture& picture,
                  const PictureEdgeSource& edges, const PictureLook& look);

// Draws the worksheet on `device` from its first page on, on the paper the device's page layout
// names, within the worksheet's own margins. False when no painter could start on the device.
bool PaintWorksheet(QPagedPaintDevice& device, const WorksheetPages& pages);
// The same for a document of blocks.
bool PaintDocument(QPagedPaintDevice& device, const PrintedDocument& document);

// The name of Qt's platform plugin that draws pages for a program without windows: one that needs
// no display and finds the system's fonts.
const char* PagesPlatform();

} // namespace platform_detail
