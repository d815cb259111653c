#pragma once

#include "win_control.h"

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// A panel with a bevel, a face colour and a centred caption in its font's colour. A panel whose
// parent is a panel has no window of its own: its parent paints it, so a drawing area can hold any
// number of them.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelInner() const { return bevel_inner_; }
    TBevelCut BevelOuter() const { return bevel_outer_; }
    int BevelWidth() const { return bevel_width_; }
    void SetBevelInner(TBevelCut value);
    void SetBevelOuter(TBevelCut value);
    void SetBevelWidth(int value);
    // A frame along the panel's edge, over its bevels, that marks it as chosen; the face keeps
    // its colour.
    bool Framed() const { return framed_; }
    void SetFramed(bool value);

protected:
    void ParentChanged() override;
    void PaintWindowless(platform_detail::PaintContext& context) override;
    bool Opaque() const override { return true; }

private:
    TBevelCut bevel_inner_ = TBevelCut::bvNone;
    TBevelCut bevel_outer_ = TBevelCut::bvRaised;
    int bevel_width_ = 1;
    bool framed_ = false;
};
