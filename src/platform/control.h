#pragma once

#include "colors.h"
#include "component.h"

#include <functional>
#include <memory>
#include <string>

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

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
// A press of a mouse button at (X, Y) of the control, with the modifier keys held (shortcut.h).
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, unsigned Shift, int X, int Y)>;

// A key pressed, with the modifier keys held (shortcut.h). A handler that sets Key to 0 takes the
// key: nothing else acts on it.
using TKeyEvent = std::function<void(TObject* Sender, int& Key, unsigned Shift)>;

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11; // character height in pixels
    TColor Color = clWindowText;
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

    // The tool tip shown while the pointer rests on the control; none when empty. A windowless
    // control's is shown by its parent.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& value);

    const TFont& Font() const { return font_; }
    void SetFontColor(TColor value);

    // Asks for the control to be painted again later / at once.
    virtual void Invalidate();
    virtual void Repaint();

    // Fires OnClick as a click of the user would.
    virtual void Click();

    // The point `screen` of the screen in the control's own coordinates.
    TPoint ScreenToClient(const TPoint& screen) const;

    // The width in pixels of `text` in the font the control shows its caption in.
    int TextWidth(const std::string& text) const;

    // True while the control has a window of its own; false while its parent paints it.
    bool HasWindow() const { return window_ != nullptr; }
    // The platform layer's side of the window; opaque outside the layer.
    platform_detail::Window* window() const { return window_.get(); }

    TNotifyEvent OnClick;
    // A mouse button pressed over a control with a window of its own, where no windowless child
    // that answers clicks lies under the pointer.
    TMouseEvent OnMouseDown;

protected:
    friend class TWinControl;
    friend class platform_detail::Window;

    // Called when the parent changes: a control with a window of its own makes or moves it here.
    virtual void ParentChanged() {}
    // Paints a control without a window into its parent's paint.
    virtual void PaintWindowless(platform_detail::PaintContext&) {}
    // A control without a window that hides what lies beneath it.
    virtual bool Opaque() const { return false; }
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
    std::string hint_;
    TColor color_ = clBtnFace;
    TFont font_;

private:
    std::unique_ptr<platform_detail::Window> window_;
};
