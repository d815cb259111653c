#pragma once

#include "control.h"

#include <cstdint>
#include <vector>

// What a control shows on the screen, read back as the screen's pixels: at a scale of 1.5 a control
// of 100 × 100 pixels of the layout gives 150 × 150.
struct TSnapshot {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels; // 0x00RRGGBB, row by row

    std::uint32_t At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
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

    // What the control shows now, with its children, painted afresh, in the screen's pixels.
    TSnapshot Snapshot();
    // What the window system holds of the control now, as it was last painted.
    TSnapshot ScreenSnapshot();
    // Screen pixels to a pixel of the layout (1 on a 96 dpi screen, 2 on a screen scaled to 200 %).
    double PixelRatio() const;

    // For the platform layer: paints the windowless children that meet `context`'s area, in the
    // order they were added; asks for a part of the window to be painted.
    void PaintWindowlessChildren(platform_detail::PaintContext& context);
    void InvalidateArea(const TRect& area);
    // The windowed controls right below this one in their tab order; those without a place in it
    // follow in the order they were added.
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
