#pragma once

#include "colors.h"
#include "component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform_detail {
class Window;
class PaintContext;
} // namespace platform_detail

class TWinControl;

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11; // character height in pixels
    TColor Color = clWindowText;
};

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// What a control shows on the screen, read back as pixels.
struct TSnapshot {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels; // 0x00RRGGBB, row by row

    std::uint32_t At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};

// A control has a place in its parent, a size, a caption or text, a colour and an enabled and a
// visible state. The state lives here; a control that has a window of its own passes each change on
// to it. A control without a window is painted by its parent.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
    void SetTop(int value) { SetBounds(left_, value, width_, height_); }
    void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
    void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);
    // The text of an edit line is its caption under another name.
    const std::string& Text() const { return caption_; }
    void SetText(const std::string& value) { SetCaption(value); }

    TColor Color() const { return color_; }
    void SetColor(TColor value);

    const TFont& Font() const { return font_; }
    void SetFontColor(TColor value);

    // Asks for the control to be painted again later / at once.
    virtual void Invalidate();
    virtual void Repaint();

    // Fires OnClick as a click of the user would.
    virtual void Click();

    // The width in pixels of `text` in the font the control shows its caption in.
    int TextWidth(const std::string& text) const;

    // True while the control has a window of its own; false while its parent paints it.
    bool HasWindow() const { return window_ != nullptr; }
    // The platform layer's side of the window; opaque outside the layer.
    platform_detail::Window* window() const { return window_.get(); }

    TNotifyEvent OnClick;

protected:
    friend class TWinControl;
    friend class platform_detail::Window;

    // Called when the parent changes: a control with a window of its own makes or moves it here.
    virtual void ParentChanged() {}
    // Paints a control without a window into its parent's paint.
    virtual void PaintWindowless(platform_detail::PaintContext&) {}
    // The rectangle of a windowless control in its parent changed or needs a fresh paint.
    void InvalidateWindowless();

    void SetWindow(std::unique_ptr<platform_detail::Window> window);

    TWinControl* parent_ = nullptr;
    std::size_t parent_index_ = 0; // place in the parent's list of controls
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    std::string caption_;
    TColor color_ = clBtnFace;
    TFont font_;

private:
    std::unique_ptr<platform_detail::Window> window_;
};

// A control that can hold other controls.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // The child controls in the order they were added (the last one is painted on top).
    std::vector<TControl*> Controls() const;

    int TabOrder() const { return tab_order_; }
    void SetTabOrder(int value);

    // What the control shows now, with its children, as pixels.
    TSnapshot Snapshot();

    // For the platform layer: paints the windowless children that meet `context`'s area, in the
    // order they were added; asks for a part of the window to be painted.
    void PaintWindowlessChildren(platform_detail::PaintContext& context);
    void InvalidateArea(const TRect& area);
    // The windowed controls below this one in their tab order.
    std::vector<TWinControl*> TabOrdered() const;

protected:
    friend class TControl;
    friend class platform_detail::Window;

    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

private:
    std::vector<TControl*> controls_; // null where a control was taken off
    std::size_t removed_ = 0;
    int tab_order_ = -1;
    TRect dirty_;
    bool painting_ = false;
};

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    void Click() override;
};

// A label takes the size of its text.
class TLabel : public TWinControl {
public:
    explicit TLabel(TComponent* AOwner);
    void SetBounds(int left, int top, int width, int height) override;
};

// A one-line edit. Disabled, it is a display line whose text keeps the font colour.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);
};

// A panel with a bevel, a face colour and a centred caption. A panel whose parent is a panel has no
// window of its own: its parent paints it, so a drawing area can hold any number of them.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelInner() const { return bevel_inner_; }
    TBevelCut BevelOuter() const { return bevel_outer_; }
    int BevelWidth() const { return bevel_width_; }
    void SetBevelInner(TBevelCut value);
    void SetBevelOuter(TBevelCut value);
    void SetBevelWidth(int value);

protected:
    void ParentChanged() override;
    void PaintWindowless(platform_detail::PaintContext& context) override;

private:
    TBevelCut bevel_inner_ = TBevelCut::bvNone;
    TBevelCut bevel_outer_ = TBevelCut::bvRaised;
    int bevel_width_ = 1;
};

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
