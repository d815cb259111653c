#pragma once

#include "control.h"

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
    std::vector<TControl*> controls_; // null where a control was taken off
    std::size_t removed_ = 0;
    int tab_order_ = -1;
    TRect dirty_;
    bool painting_ = false;
};
