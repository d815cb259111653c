#pragma once

#include "win_control.h"

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// The colours of a panel's bevels: the lit edges and the shaded ones.
struct TBevelColors {
    TColor Highlight = clBtnHighlight;
    TColor Shadow = clBtnShadow;
    bool operator==(const TBevelColors&) const = default;
};

// A panel with a bevel, a face colour and a centred caption in its font's colour. A panel whose
// parent is a panel has no window of its own: its parent paints it, so a drawing area can hold any
// number of them.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelInner() const { return bevel_inner_; }
    TBevelCut BevelOuter() const { return bevel_outer_; }
    int BevelWidth() const { return bevel_width_; }
    const TBevelColors& BevelColors() const { return bevel_colors_; }
    void SetBevelInner(TBevelCut value);
    void SetBevelOuter(TBevelCut value);
    void SetBevelWidth(int value);
    void SetBevelColors(const TBevelColors& value);
    // A frame along the panel's edge, over its bevels, that marks it as chosen; the face keeps
    // its colour.
    bool Framed() const { return framed_; }
    void SetFramed(bool value);
    // A dashed frame that points the panel out without choosing it; inside the chosen frame where
    // the panel has both, so that each shows.
    bool Marked() const { return marked_; }
    void SetMarked(bool value);
    // A panel with a window of its own that is a tab stop takes the keyboard focus, as a drawing
    // does that a screen reader is to read when its window is the active one.
    bool TabStop() const { return tab_stop_; }
    void SetTabStop(bool value);

protected:
    void ParentChanged() override;
    void PaintWindowless(platform_detail::PaintContext& context) override;
    bool Opaque() const override { return true; }

private:
    TBevelCut bevel_inner_ = TBevelCut::bvNone;
    TBevelCut bevel_outer_ = TBevelCut::bvRaised;
    int bevel_width_ = 1;
    TBevelColors bevel_colors_;
    bool framed_ = false;
    bool marked_ = false;
    bool tab_stop_ = false;
};
