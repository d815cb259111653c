#include "win_control.h"

#include "qt_side.h"

#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_set>
#include <utility>

using namespace platform_detail;

namespace {

// The parts of a window asked to be painted: the rectangles of the squares a move changed, far
// from each other as they may be, up to this many; past those, merged into one growing rectangle
// instead of thousands of small ones, which keeps Qt's dirty region simple.
constexpr std::size_t DirtyRectangles = 64;
// The same for the parts that wait for a paced painting, which come many at a time.
constexpr std::size_t PacedRectangles = 512;

// Adds `area` to `areas`, at most `most` of them, and says what is to be painted now that was not
// before: nothing, the area, or everything merged into one.
std::optional<TRect> Gather(std::vector<TRect>& areas, const TRect& area, std::size_t most) {
    const QRect r = ToQRect(area);
    for (const TRect& known : areas)
        if (ToQRect(known).contains(r))
            return std::nullopt;
    if (areas.size() < most) {
        areas.push_back(area);
        return area;
    }
    QRect merged = r;
    for (const TRect& known : areas)
        merged = merged.united(ToQRect(known));
    areas.assign(1, {merged.left(), merged.top(), merged.left() + merged.width(),
                     merged.top() + merged.height()});
    return areas.front();
}

// The cells of a few pixels that a region of many rectangles covers: whether a control meets the
// region is then told from the few cells under it, not from each of hundreds of rectangles, for
// each of thousands of controls.
class CoveredCells {
public:
    explicit CoveredCells(const QRegion& region) : area_(region.boundingRect()) {
        columns_ = area_.width() / Cell + 1;
        rows_ = area_.height() / Cell + 1;
        cells_.assign(static_cast<std::size_t>(columns_ * rows_), false);
        for (const QRect& r : region)
            ForCells(r, [this](std::size_t cell) {
                cells_[cell] = true;
                return false;
            });
    }

    bool Meets(const QRect& r) const {
        return ForCells(r, [this](std::size_t cell) { return cells_[cell]; });
    }

private:
    static constexpr int Cell = 8;

    // Calls visit(cell) for each cell under `r` until it returns true; says whether it did.
    template <class Visit> bool ForCells(const QRect& r, Visit&& visit) const {
        const QRect inside = r.intersected(area_);
        if (inside.isEmpty())
            return false;
        const int left = (inside.left() - area_.left()) / Cell;
        const int right = (inside.right() - area_.left()) / Cell;
        const int top = (inside.top() - area_.top()) / Cell;
        const int bottom = (inside.bottom() - area_.top()) / Cell;
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                if (visit(static_cast<std::size_t>(row * columns_ + column)))
                    return true;
        return false;
    }

    QRect area_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> cells_;
};

} // namespace

struct TWinControl::PaintPace {
    int milliseconds = 0;
    QTimer timer;
    QElapsedTimer last;
    std::vector<TRect> pending;
};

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

void TWinControl::SetPaintPace(int milliseconds) {
    if (milliseconds <= 0) {
        pace_.reset();
        return;
    }
    if (!pace_) {
        pace_ = std::make_unique<PaintPace>();
        pace_->timer.setSingleShot(true);
        pace_->timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&pace_->timer, &QTimer::timeout, [this] {
            pace_->last.start();
            const std::vector<TRect> pending = std::exchange(pace_->pending, {});
            QWidget* widget = HasWindow() ? window()->client() : nullptr;
            if (widget == nullptr)
                return;
            // Each part that changed apart, however many changed since the last painting.
            QRegion region;
            for (const TRect& area : pending)
                region += ToQRect(area);
            widget->update(region);
        });
    }
    pace_->milliseconds = milliseconds;
}

void TWinControl::InvalidateArea(const TRect& area) {
    if (painting_ || !HasWindow() || area.Width() <= 0 || area.Height() <= 0)
        return;
    if (!pace_) {
        UpdateArea(area);
        return;
    }
    Gather(pace_->pending, area, PacedRectangles);
    if (pace_->timer.isActive())
        return;
    const qint64 since = pace_->last.isValid() ? pace_->last.elapsed() : pace_->milliseconds;
    pace_->timer.start(static_cast<int>(std::max<qint64>(0, pace_->milliseconds - since)));
}

void TWinControl::UpdateArea(const TRect& area) {
    QWidget* widget = window()->client();
    if (widget == nullptr)
        return;
    if (const std::optional<TRect> asked = Gather(dirty_, area, DirtyRectangles))
        widget->update(ToQRect(*asked));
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
    dirty_.clear();
    painting_ = true;
    struct PaintingEnds {
        bool& painting;
        ~PaintingEnds() { painting = false; }
    } ends{painting_};
    // A windowless panel is opaque, so of several panels with the same rectangle only the last
    // one shows; with thousands of vertices on one circle most of them share a place.
    std::vector<TControl*> to_paint;
    std::unordered_set<std::uint64_t> covered;
    std::optional<CoveredCells> cells;
    if (context.region.rectCount() > 8)
        cells.emplace(context.region);
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (c == nullptr || c->HasWindow() || !c->Visible())
            continue;
        const QRect r = ToQRect(c->BoundsRect());
        if (cells ? !cells->Meets(r) : !context.region.intersects(r))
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
