#include "win_control.h"

#include "qt_side.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

using namespace platform_detail;

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    // Children outlive their parent only detached, and their windows must not go with ours.
    for (TControl* child : controls_) {
        if (child == nullptr)
            continue;
        child->parent_ = nullptr;
        if (child->window_ && child->window_->widget()) {
            child->window_->widget()->hide();
            child->window_->widget()->setParent(nullptr);
        }
    }
    controls_.clear();
    SetWindow(nullptr);
}

std::vector<TControl*> TWinControl::Controls() const {
    std::vector<TControl*> result;
    result.reserve(controls_.size() - removed_);
    for (TControl* c : controls_) {
        if (c != nullptr)
            result.push_back(c);
    }
    return result;
}

void TWinControl::SetTabOrder(int value) {
    tab_order_ = value;
}

std::vector<TWinControl*> TWinControl::TabOrdered() const {
    std::vector<TWinControl*> result;
    for (TControl* c : controls_) {
        auto* w = dynamic_cast<TWinControl*>(c);
        if (w != nullptr && w->HasWindow())
            result.push_back(w);
    }
    const auto place = [](const TWinControl* c) {
        return c->TabOrder() >= 0 ? c->TabOrder() : std::numeric_limits<int>::max();
    };
    std::stable_sort(result.begin(), result.end(), [&](const TWinControl* a, const TWinControl* b) {
        return place(a) < place(b);
    });
    return result;
}

void TWinControl::InsertControl(TControl* control) {
    control->parent_index_ = controls_.size();
    controls_.push_back(control);
}

void TWinControl::RemoveControl(TControl* control) {
    // Removal leaves a gap that is closed later, so that taking thousands of controls off one by
    // one stays linear.
    if (control->parent_index_ < controls_.size() && controls_[control->parent_index_] == control) {
        controls_[control->parent_index_] = nullptr;
        ++removed_;
    }
    if (removed_ > 64 && removed_ * 2 > controls_.size()) {
        std::size_t kept = 0;
        for (TControl* c : controls_) {
            if (c == nullptr)
                continue;
            c->parent_index_ = kept;
            controls_[kept++] = c;
        }
        controls_.resize(kept);
        removed_ = 0;
    }
}

void TWinControl::InvalidateArea(const TRect& area) {
    if (painting_ || !HasWindow() || area.Width() <= 0 || area.Height() <= 0)
        return;
    QWidget* widget = window()->client();
    if (widget == nullptr)
        return;
    // One growing rectangle instead of thousands of small ones keeps Qt's dirty region simple.
    const QRect r = ToQRect(area);
    if (dirty_.Width() > 0 && ToQRect(dirty_).contains(r))
        return;
    const QRect merged = dirty_.Width() > 0 ? ToQRect(dirty_).united(r) : r;
    dirty_ = {merged.left(), merged.top(), merged.left() + merged.width(),
              merged.top() + merged.height()};
    widget->update(merged);
}

void TWinControl::SetFocus() {
    if (HasWindow() && window()->widget() != nullptr && Enabled())
        window()->widget()->setFocus(Qt::OtherFocusReason);
}

TControl* TWinControl::ControlAtPos(int x, int y) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (c == nullptr || c->HasWindow() || !c->Visible() || !c->OnClick)
            continue;
        const TRect r = c->BoundsRect();
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
            return c;
    }
    return nullptr;
}

std::string TWinControl::HintAt(int x, int y) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        const TControl* c = *it;
        if (c == nullptr || c->HasWindow() || !c->Visible())
            continue;
        const TRect r = c->BoundsRect();
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
            return c->Hint();
    }
    return {};
}

void TWinControl::PaintWindowlessChildren(PaintContext& context) {
    dirty_ = {};
    painting_ = true;
    struct PaintingEnds {
        bool& painting;
        ~PaintingEnds() { painting = false; }
    } ends{painting_};
    // A windowless panel is opaque, so of several panels with the same rectangle only the last
    // one shows; with thousands of vertices on one circle most of them share a place.
    std::vector<TControl*> to_paint;
    std::unordered_set<std::uint64_t> covered;
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (c == nullptr || c->HasWindow() || !c->Visible())
            continue;
        const QRect r = ToQRect(c->BoundsRect());
        if (!r.intersects(context.area))
            continue;
        const bool opaque = c->Opaque();
        if (opaque) {
            const std::uint64_t key = (static_cast<std::uint64_t>(r.left() & 0xFFFF) << 48) |
                                      (static_cast<std::uint64_t>(r.top() & 0xFFFF) << 32) |
                                      (static_cast<std::uint64_t>(r.width() & 0xFFFF) << 16) |
                                      static_cast<std::uint64_t>(r.height() & 0xFFFF);
            if (!covered.insert(key).second)
                continue;
        }
        to_paint.push_back(c);
        // A panel that covers the whole area hides everything below it: a recoloured square
        // repaints itself and the squares above it, not the ones beneath.
        if (opaque && r.contains(context.area))
            break;
    }
    for (auto it = to_paint.rbegin(); it != to_paint.rend(); ++it) {
        context.painter.save();
        (*it)->PaintWindowless(context);
        context.painter.restore();
    }
}
