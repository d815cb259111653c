#pragma once

#include "control.h"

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

// Drawing on a paint box. What is drawn stays in the paint box's picture until its next repaint.
class TCanvas {
public:
    explicit TCanvas(TPaintBox& owner);
    ~TCanvas();

    TPen* Pen() { return &pen_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

private:
    friend class TPaintBox;
    struct Lines;

    TPaintBox& owner_;
    TPen pen_;
    int pen_x_ = 0;
    int pen_y_ = 0;
    std::unique_ptr<Lines> lines_;
};

// A drawing surface without a window of its own. Its OnPaint handler draws its picture on Canvas;
// the picture is kept and shown again as it is until the program asks for a repaint.
class TPaintBox : public TControl {
public:
    explicit TPaintBox(TComponent* AOwner);
    ~TPaintBox() override;

    TCanvas* Canvas() { return canvas_.get(); }
    // Draws the picture afresh through OnPaint at once, then shows it.
    void Repaint() override;
    // The picture is drawn afresh through OnPaint at the next paint.
    void Invalidate() override;

    TNotifyEvent OnPaint;

protected:
    void PaintWindowless(platform_detail::PaintContext& context) override;

private:
    friend class TCanvas;
    struct Picture;

    void EnsurePicture();
    void RenderPicture();
    void FlushLines();

    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<Picture> picture_;
};
