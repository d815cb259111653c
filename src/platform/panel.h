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
    // Dashes of red and white round the edge, over the bevels and the other frames, that flag the
    // panel for a moment (a wrong choice) and leave its face and caption in sight.
    bool Flagged() const { return flagged_; }
    void SetFlagged(bool value);
    // A panel with a window of its own that is a tab stop takes the keyboard focus, as a drawing
    // does that a screen reader is to read when its window is the active one.
    bool TabStop() const { return tab_stop_; }
    void SetTabStop(bool value);
    // A panel with a window of its own that takes the keyboard focus when it is clicked, keeping
    // out of the tab order; while it has the focus, a dotted frame inside its bevels says so.
    bool ClickFocus() const { return click_focus_; }
    void SetClickFocus(bool value);
    // A short note in the top-left corner of a panel with a window of its own, in a box over what
    // the panel holds; empty for none. It is for the screen: a picture of the panel
    // (picture_grab.h) leaves it out, as it leaves out the focus frame.
    const std::string& CornerNote() const { return corner_note_; }
    void SetCornerNote(const std::string& note);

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
    bool flagged_ = false;
    bool tab_stop_ = false;
    bool click_focus_ = false;
    std::string corner_note_;
};
