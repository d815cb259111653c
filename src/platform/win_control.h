#pragma once

#include "control.h"

#include <memory>
#include <vector>

// A control that can hold other controls.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // The child controls in the order they were added (the last one is painted on top).
    std::vector<TControl*> Controls() const;

    int TabOrder() const { return tab_order_; }
    // Gives the keyboard focus to this control, when it has a window and can take it.
    void SetFocus();
    void SetTabOrder(int value);

    // For the platform layer: paints the windowless children that meet `context`'s area, in the
    // order they were added; asks for a part of the window to be painted.
    void PaintWindowlessChildren(platform_detail::PaintContext& context);
    void InvalidateArea(const TRect& area);

    // The windowless children's changes are shown together, at most once in `milliseconds`: the
    // first at once, the last always. A drawing that follows a fast run of changes then costs
    // little more than the changes themselves. 0 shows each change as it comes.
    void SetPaintPace(int milliseconds);
    // The uppermost visible windowless child that lies under (x, y) of this control and answers a
    // click, or null.
    TControl* ControlAtPos(int x, int y) const;
    // The hint of the uppermost visible windowless child under (x, y) of this control; empty
    // where it has none.
    std::string HintAt(int x, int y) const;
    // The windowed controls right below this one in their tab order; those without a place in it
    // follow in the order they were added.
    std::vector<TWinControl*> TabOrdered() const;

protected:
    friend class TControl;
    friend class platform_detail::Window;

    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

private:
    struct PaintPace;
    // Asks Qt for `area` to be painted, beside the other parts asked for since the last paint.
    void UpdateArea(const TRect& area);

    std::vector<TControl*> controls_; // null where a control was taken off
    std::size_t removed_ = 0;
    int tab_order_ = -1;
    // The parts asked to be painted since the last paint: a few rectangles.
    std::vector<TRect> dirty_;
    bool painting_ = false;
    std::unique_ptr<PaintPace> pace_;
};
