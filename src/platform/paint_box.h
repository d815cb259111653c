#pragma once

#include "control.h"

#include <cstdint>
#include <memory>

class TPaintBox;

class TPen {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    int Width() const { return width_; }
    void SetWidth(int value) { width_ = value < 1 ? 1 : value; }

private:
    TColor color_ = clBlack;
    int width_ = 1;
};

// Drawing on a paint box. Each line goes into the paint box's picture as it is drawn and stays
// there until the next repaint.
class TCanvas {
public:
    explicit TCanvas(TPaintBox& owner) : owner_(owner) {}

    TPen* Pen() { return &pen_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Takes back the line from the pen's position to (x, y) drawn earlier with this pen, and moves
    // the pen there: the pixels that no other line covers show the background again. Only while
    // the paint box counts its lines (TPaintBox::CountLines); false otherwise, and nothing
    // changes.
    bool TakeBackLineTo(int x, int y);

private:
    TPaintBox& owner_;
    TPen pen_;
    int pen_x_ = 0;
    int pen_y_ = 0;
};

// A drawing surface without a window of its own. Its OnPaint handler draws its picture on Canvas;
// the picture is kept and shown again as it is until the program asks for a repaint. The picture
// has the screen's resolution: on a screen scaled to 200 % a line 3 pixels wide is 6 of the
// screen's pixels wide, not 3 pixels doubled.
class TPaintBox : public TControl {
public:
    explicit TPaintBox(TComponent* AOwner);
    ~TPaintBox() override;

    TCanvas* Canvas() { return canvas_.get(); }
    // Draws the picture afresh through OnPaint at once, then shows it.
    void Repaint() override;
    // The picture is drawn afresh through OnPaint at the next paint.
    void Invalidate() override;

    // Draws the picture afresh through OnPaint at once, as Repaint does, and from then on until
    // the next fresh drawing remembers for every pixel how many lines cover it, so that a line
    // can be taken back exactly (TCanvas::TakeBackLineTo). False where there is no memory for
    // that: the picture is drawn afresh all the same.
    bool CountLines();
    // Whether the picture is up to date and counts its lines.
    bool CountsLines() const;
    // While `keep` holds, every fresh drawing counts the lines as CountLines does, where memory
    // allows; otherwise a fresh drawing ends the counting.
    void KeepCountingLines(bool keep) { keep_counting_ = keep; }

    // The most memory the kept picture takes with the count of its lines, on a screen of up to
    // twice the layout's resolution.
    std::uint64_t PictureBytes() const;

    TNotifyEvent OnPaint;

protected:
    void PaintWindowless(platform_detail::PaintContext& context) override;

private:
    friend class TCanvas;
    struct Picture;

    void EnsurePicture();
    void RenderPicture(bool counted = false);
    void ShowRendered();
    void DrawLine(int x1, int y1, int x2, int y2, const TPen& pen);
    bool TakeBackLine(int x1, int y1, int x2, int y2, const TPen& pen);
    // Has the parent paint again the pixels of the line from (x1, y1) to (x2, y2) with a pen
    // `width` pixels wide, and what lies over them.
    void InvalidateLine(int x1, int y1, int x2, int y2, int width);

    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<Picture> picture_;
    bool keep_counting_ = false;
};
