/*
 * Keeps the state of the controls and carries each change of it to the screen. A TControl setter
 * that gets a new value stores it, then lets the control's window apply it or, without a window,
 * has the parent repaint the rectangle the control occupies. Those rectangles gather in the
 * parent's dirty_ until its host widget paints: first its own face, then the windowless children
 * through PaintWindowlessChildren. Buttons, labels, edits and panels add a Window subclass whose
 * Apply methods pass the state to a Qt widget or make it repaint.
 */
#include "widgets.h"

#include "application.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>

#include <algorithm>
#include <unordered_set>

using namespace platform_detail;

// --- TControl ---------------------------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

// Takes the control out of its parent's list, which holds plain pointers. ~TWinControl has already
// dropped its window by now, so a visible control that had one gets its rectangle in the parent
// repainted too. If the parent died first, it has set parent_ to null and nothing is left to do.
TControl::~TControl() {
    if (parent_ != nullptr) {
        InvalidateWindowless();
        parent_->RemoveControl(this);
        parent_ = nullptr;
    }
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_)
        return;
    if (parent_ != nullptr) {
        // Has to run while parent_ is still the old parent, since that is the one whose picture
        // loses the control.
        InvalidateWindowless();
        parent_->RemoveControl(this);
    }
    parent_ = parent;
    if (parent_ != nullptr)
        parent_->InsertControl(this);
    // Comes before the test of window_ because a panel may gain or lose its window here. A window
    // made in this call receives the whole stored state from ApplyAll.
    ParentChanged();
    if (window_)
        window_->ApplyAll();
    else
        InvalidateWindowless();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    // The old rectangle is reported before the fields change and the new one after. Moving a 20
    // pixel wide control from left 10 to 30 reports 10..30 and 30..50, which InvalidateArea joins
    // to 10..50.
    InvalidateWindowless();
    left_ = left;
    top_ = top;
    // A negative size is stored as 0, and InvalidateArea ignores the empty rectangle that results.
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    if (window_)
        window_->ApplyBounds();
    else
        InvalidateWindowless();
}

void TControl::SetEnabled(bool value) {
    if (value == enabled_)
        return;
    enabled_ = value;
    if (window_)
        window_->ApplyEnabled();
    else
        InvalidateWindowless();
}

void TControl::SetVisible(bool value) {
    if (value == visible_)
        return;
    visible_ = value;
    if (window_) {
        window_->ApplyVisible();
    } else if (parent_ != nullptr) {
        // InvalidateWindowless would do nothing here for a control just hidden, as it tests
        // visible_. The parent is therefore asked directly, so that hiding also clears the place.
        parent_->InvalidateArea(BoundsRect());
    }
}

void TControl::SetCaption(const std::string& value) {
    if (value == caption_)
        return;
    caption_ = value;
    if (window_)
        window_->ApplyCaption();
    else
        InvalidateWindowless();
}

void TControl::SetColor(TColor value) {
    if (value == color_)
        return;
    color_ = value;
    if (window_)
        window_->ApplyColor();
    else
        InvalidateWindowless();
}

void TControl::SetFontColor(TColor value) {
    if (value == font_.Color)
        return;
    font_.Color = value;
    if (window_)
        window_->ApplyFont();
    else
        InvalidateWindowless();
}

void TControl::Invalidate() {
    if (window_ && window_->widget())
        window_->widget()->update();
    else
        InvalidateWindowless();
}

// Only a control with a widget is painted before this returns. A windowless one still waits for
// its parent's next paint.
void TControl::Repaint() {
    if (window_ && window_->widget())
        window_->widget()->repaint();
    else
        InvalidateWindowless();
}

void TControl::Click() {
    Dispatch(OnClick, this);
}

int TControl::TextWidth(const std::string& text) const {
    // The widget that shows the text decides the font. The control's own font_ is used only when
    // there is no such widget.
    const QWidget* widget = window_ ? window_->widget() : ParentWidget(*this);
    const QFontMetrics metrics(widget != nullptr ? widget->font() : ToQFont(font_));
    return metrics.horizontalAdvance(QString::fromStdString(text));
}

void TControl::InvalidateWindowless() {
    if (!window_ && parent_ != nullptr && visible_)
        parent_->InvalidateArea(BoundsRect());
}

// The previous window, if there is one, is destroyed by the assignment; passing null leaves the
// control windowless.
void TControl::SetWindow(std::unique_ptr<Window> window) {
    window_ = std::move(window);
}

// --- TWinControl ------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    // Children outlive their parent only detached, and their windows must not go with ours.
    for (TControl* child : controls_) {
        if (child == nullptr)
            continue;
        // Keeps the child's destructor, or a later SetParent, from calling RemoveControl on a
        // parent that no longer exists.
        child->parent_ = nullptr;
        if (child->window_ && child->window_->widget()) {
            child->window_->widget()->hide();
            // Must be done before SetWindow(nullptr) below, because a QWidget deletes the child
            // widgets it still has when it is destroyed.
            child->window_->widget()->setParent(nullptr);
        }
    }
    controls_.clear();
    SetWindow(nullptr);
}

std::vector<TControl*> TWinControl::Controls() const {
    std::vector<TControl*> result;
    // removed_ counts the null entries, so 10 slots with 3 gaps reserve room for 7.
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

// Gaps drop out because dynamic_cast turns null into null. A negative tab order, the default,
// keeps a control out of the result.
std::vector<TWinControl*> TWinControl::TabOrdered() const {
    std::vector<TWinControl*> result;
    for (TControl* c : controls_) {
        auto* w = dynamic_cast<TWinControl*>(c);
        if (w != nullptr && w->HasWindow() && w->TabOrder() >= 0)
            result.push_back(w);
    }
    // The sort is stable, so controls with equal tab orders stay in the order they were added.
    std::stable_sort(result.begin(), result.end(), [](const TWinControl* a, const TWinControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    return result;
}

// The stored index lets RemoveControl find the entry without a search; controls_[parent_index_]
// must stay this control for as long as it is in the list.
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
    // Closing up needs more than 64 gaps that also make up more than half the list. With 1000
    // slots it happens at removal 501, with 100 slots at removal 65.
    if (removed_ > 64 && removed_ * 2 > controls_.size()) {
        std::size_t kept = 0;
        for (TControl* c : controls_) {
            if (c == nullptr)
                continue;
            // Entries move towards the front in their old order, so painting order is kept. kept
            // never passes the slot being read, so no unread entry is overwritten.
            c->parent_index_ = kept;
            controls_[kept++] = c;
        }
        controls_.resize(kept);
        removed_ = 0;
    }
}

// Adds an area, in this control's own coordinates, to what waits to be painted. Requests that
// arrive while the windowless children are being painted are dropped.
void TWinControl::InvalidateArea(const TRect& area) {
    if (painting_ || !HasWindow() || area.Width() <= 0 || area.Height() <= 0)
        return;
    QWidget* widget = window()->widget();
    if (widget == nullptr)
        return;
    // One growing rectangle instead of thousands of small ones keeps Qt's dirty region simple.
    const QRect r = ToQRect(area);
    // An update covering this area has already been asked for, as dirty_ is emptied only when
    // painting starts.
    if (dirty_.Width() > 0 && ToQRect(dirty_).contains(r))
        return;
    const QRect merged = dirty_.Width() > 0 ? ToQRect(dirty_).united(r) : r;
    // QRect::right() is the last pixel inside, while TRect's Right lies one past it. For left 0
    // and width 10 they are 9 and 10, hence the sum instead of right().
    dirty_ = {merged.left(), merged.top(), merged.left() + merged.width(),
              merged.top() + merged.height()};
    widget->update(merged);
}

// Chooses the children from the top one down, so that hidden ones can be left out, then paints the
// chosen ones from the bottom up. With A, B and C added in that order, and B and C panels on the
// same rectangle, it collects C and A and paints A, then C.
void TWinControl::PaintWindowlessChildren(PaintContext& context) {
    dirty_ = {};
    painting_ = true;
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
        const bool opaque = dynamic_cast<TPanel*>(c) != nullptr;
        if (opaque) {
            // Packs the low 16 bits of left, top, width and height into one number. 1, 2, 3 and 4
            // give 0x0001000200030004, and a left of -1 goes in as 0xFFFF.
            const std::uint64_t key = (static_cast<std::uint64_t>(r.left() & 0xFFFF) << 48) |
                                      (static_cast<std::uint64_t>(r.top() & 0xFFFF) << 32) |
                                      (static_cast<std::uint64_t>(r.width() & 0xFFFF) << 16) |
                                      static_cast<std::uint64_t>(r.height() & 0xFFFF);
            // The insertion fails when a panel higher up has already taken this rectangle.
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
        // Pen, font or clip changes made by one child must not reach the next.
        context.painter.save();
        (*it)->PaintWindowless(context);
        context.painter.restore();
    }
    painting_ = false;
}

// Returns an empty snapshot of size 0 by 0 when there is no widget to read.
TSnapshot TWinControl::Snapshot() {
    TSnapshot shot;
    if (!HasWindow() || window()->widget() == nullptr)
        return shot;
    // RGB32 gives one QRgb per pixel, which the loop below relies on; its mask removes the alpha
    // byte. Sizes come from the image because grab() works in device pixels, so on a screen scaled
    // by 2 a 100 pixel wide widget gives 200.
    const QImage image = window()->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.Width = image.width();
    shot.Height = image.height();
    shot.Pixels.resize(static_cast<std::size_t>(shot.Width) *
                       static_cast<std::size_t>(shot.Height));
    for (int y = 0; y < shot.Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < shot.Width; ++x)
            shot.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.Width) +
                        static_cast<std::size_t>(x)] = line[x] & 0xFFFFFFu;
    }
    return shot;
}

// --- host widgets -----------------------------------------------------------------------------

namespace platform_detail {

HostWidget::HostWidget(TWinControl& control, QWidget* parent) : QWidget(parent), control_(control) {
    // Qt no longer clears the background before a paint, so PaintFace has to fill the whole
    // exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HostWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRect(event->rect());
    PaintFace(painter);
    PaintContext context(painter, event->rect());
    control_.PaintWindowlessChildren(context);
}

} // namespace platform_detail

// --- TButton ----------------------------------------------------------------------------------

namespace {

class ButtonWindow : public Window {
public:
    explicit ButtonWindow(TButton& button) : Window(button, new QPushButton) {
        auto* push = static_cast<QPushButton*>(widget());
        // Otherwise, in a dialog, Enter could press this button merely because it has the focus.
        push->setAutoDefault(false);
        push->setFocusPolicy(Qt::StrongFocus);
        // With push as the context object, the connection ends when the widget is destroyed.
        QObject::connect(push, &QPushButton::clicked, push, [&button] { button.Click(); });
    }
    void ApplyCaption() override {
        static_cast<QPushButton*>(widget())->setText(QString::fromStdString(control_.Caption()));
    }
};

} // namespace

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    SetWindow(std::make_unique<ButtonWindow>(*this));
    window()->ApplyAll();
}

// Serves both the user's click and a call from the program, so it tests the state itself. Editors
// are committed before the handler runs, which lets OnClick see the values just typed.
void TButton::Click() {
    if (!Enabled() || !Visible())
        return;
    if (QWidget* w = window()->widget()) {
        // The click takes the focus, so a spin edit that had it commits its text first.
        CommitEditors(w->window());
        w->setFocus(Qt::MouseFocusReason);
    }
    TControl::Click();
}

// --- TLabel -----------------------------------------------------------------------------------

namespace {

class LabelWindow : public Window {
public:
    explicit LabelWindow(TLabel& label) : Window(label, new QLabel) {
        auto* text = static_cast<QLabel*>(widget());
        text->setFocusPolicy(Qt::NoFocus);
        // Together with the zero margins and indent below, this makes the text fill exactly the
        // size that TLabel::SetBounds measures.
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setContentsMargins(0, 0, 0, 0);
        text->setIndent(0);
        text->setMargin(0);
    }
    void ApplyCaption() override {
        static_cast<QLabel*>(widget())->setText(QString::fromStdString(control_.Caption()));
        // The two zeros are placeholders: TLabel::SetBounds ignores them and measures the new
        // caption.
        static_cast<TLabel&>(control_).SetBounds(control_.Left(), control_.Top(), 0, 0);
    }
    void ApplyParent() override {
        Window::ApplyParent();
        // A widget can inherit its font from its new parent, so the label is measured again.
        ApplyCaption();
    }
};

} // namespace

TLabel::TLabel(TComponent* AOwner) : TWinControl(AOwner) {
    SetWindow(std::make_unique<LabelWindow>(*this));
    window()->ApplyAll();
}

void TLabel::SetBounds(int left, int top, int, int) {
    // A label is always as large as its text.
    const QFontMetrics metrics(window() && window()->widget() ? window()->widget()->font()
                                                              : ToQFont(Font()));
    const QString text = QString::fromStdString(Caption());
    TControl::SetBounds(left, top, metrics.horizontalAdvance(text), metrics.height());
}

// --- TEdit ------------------------------------------------------------------------------------

namespace platform_detail {

EditWidget::EditWidget(TEdit& edit) : edit_(edit) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EditWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    r = PaintPanel(painter, r, TBevelCut::bvLowered, TBevelCut::bvNone, 1, edit_.Color());
    painter.setPen(ToQColor(clBtnFace));
    // A one pixel pen draws a rectangle one pixel wider and higher than its size, so it is shrunk
    // by one to stay inside.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
    painter.fillRect(r, ToQColor(edit_.Color()));
    // Only the beginning of a long line can show; a glyph takes at least two pixels.
    const std::string& text = edit_.Text();
    // A width of 100 allows 51 bytes, so even a huge text costs only a short conversion at each
    // paint.
    const std::size_t fits = static_cast<std::size_t>(std::max(0, width())) / 2 + 1;
    const QString shown =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(text.size(), fits)));
    painter.setPen(ToQColor(edit_.Font().Color));
    painter.setFont(font());
    painter.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     shown);
}

} // namespace platform_detail

namespace {

class EditWindow : public Window {
public:
    explicit EditWindow(TEdit& edit) : Window(edit, new EditWidget(edit)) {}
    void ApplyCaption() override { widget()->update(); }
    void ApplyColor() override { widget()->update(); }
    void ApplyFont() override { widget()->update(); }
    void ApplyEnabled() override {
        Window::ApplyEnabled();
        widget()->setFocusPolicy(control_.Enabled() ? Qt::StrongFocus : Qt::NoFocus);
    }
};

} // namespace

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
    // Set directly because there is no window yet; ApplyAll passes it on below.
    color_ = clWindow;
    SetWindow(std::make_unique<EditWindow>(*this));
    window()->ApplyAll();
}

// --- TPanel -----------------------------------------------------------------------------------

namespace platform_detail {

PanelWidget::PanelWidget(TPanel& panel) : HostWidget(panel) {
    setFocusPolicy(Qt::NoFocus);
}

void PanelWidget::PaintFace(QPainter& painter) {
    auto& panel = static_cast<TPanel&>(control_);
    const QRect inner = PaintPanel(painter, rect(), panel.BevelOuter(), panel.BevelInner(),
                                   panel.BevelWidth(), panel.Color());
    if (!panel.Caption().empty()) {
        painter.setPen(ToQColor(panel.Font().Color));
        painter.drawText(inner, Qt::AlignCenter, QString::fromStdString(panel.Caption()));
    }
}

} // namespace platform_detail

namespace {

class PanelWindow : public Window {
public:
    explicit PanelWindow(TPanel& panel) : Window(panel, new PanelWidget(panel)) {}
    void ApplyCaption() override { widget()->update(); }
    void ApplyColor() override { widget()->update(); }
};

} // namespace

// Makes no window, since whether the panel needs one depends on its parent. ParentChanged decides
// that.
TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {}

void TPanel::SetBevelInner(TBevelCut value) {
    bevel_inner_ = value;
    Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut value) {
    bevel_outer_ = value;
    Invalidate();
}

void TPanel::SetBevelWidth(int value) {
    // Zero and negative widths become 1.
    bevel_width_ = value < 1 ? 1 : value;
    Invalidate();
}

// Inside another panel the window is dropped; under a parent of another kind one is made if
// missing. Without a parent the panel stays as it is. SetParent then applies the state or asks for
// a repaint.
void TPanel::ParentChanged() {
    const bool windowless = dynamic_cast<TPanel*>(Parent()) != nullptr;
    if (windowless && HasWindow())
        SetWindow(nullptr);
    if (!windowless && !HasWindow() && Parent() != nullptr)
        SetWindow(std::make_unique<PanelWindow>(*this));
}

void TPanel::PaintWindowless(PaintContext& context) {
    QPainter& painter = context.painter;
    // The painter belongs to the parent's widget, so the panel draws at its place in the parent,
    // where PaintFace starts from its own origin.
    const QRect r = ToQRect(BoundsRect());
    const QRect inner = PaintPanel(painter, r, bevel_outer_, bevel_inner_, bevel_width_, Color());
    if (!Caption().empty()) {
        painter.setPen(ToQColor(Font().Color));
        painter.drawText(inner, Qt::AlignCenter, QString::fromStdString(Caption()));
    }
}
