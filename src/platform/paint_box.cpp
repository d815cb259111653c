#include "window.h"

#include <QImage>
#include <QLine>
#include <QPen>

#include <vector>

using namespace platform_detail;

// What OnPaint drew, kept so that a paint of the parent only copies it.
struct TPaintBox::Picture {
    QImage image;
    bool stale = true;
    QPainter* painter = nullptr; // open while OnPaint runs
};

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
    if (owner_.picture_->painter == nullptr)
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
    const bool own_painter = picture_->painter == nullptr;
    if (own_painter) {
        // Drawing outside OnPaint lands in the kept picture as well.
        EnsurePicture();
        picture_->painter = new QPainter(&picture_->image);
    }
    QPen pen(ToQColor(lines.color));
    pen.setWidth(lines.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    picture_->painter->setPen(pen);
    picture_->painter->drawLines(lines.pending.data(), static_cast<int>(lines.pending.size()));
    lines.pending.clear();
    if (own_painter) {
        delete picture_->painter;
        picture_->painter = nullptr;
        InvalidateWindowless();
    }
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
    QPainter painter(&picture_->image);
    picture_->painter = &painter;
    struct Close {
        TPaintBox& box;
        ~Close() {
            box.FlushLines();
            box.picture_->painter = nullptr;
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
