// The keyboard's way through a window. Qt keeps a chain of its own, but ignores an order set
// while a widget cannot take the focus (disabled, or a panel), so the run controls, disabled at
// start, would stay where they were created. The chain is therefore worked out afresh from the tab
// order at every move, among the controls that can take the focus at that moment.
#include "qt_side.h"

#include <algorithm>
#include <vector>

namespace platform_detail {

namespace {

bool CanTakeFocus(const QWidget* widget) {
    return widget != nullptr && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
           widget->isVisibleTo(widget->window());
}

// The controls below `parent` in their tab order, each followed by the controls it holds.
void Collect(const TWinControl& parent, std::vector<TWinControl*>& chain) {
    for (TWinControl* control : parent.TabOrdered()) {
        if (!control->Visible())
            continue;
        if (CanTakeFocus(control->window()->widget()))
            chain.push_back(control);
        Collect(*control, chain);
    }
}

std::vector<TWinControl*> FocusChain(const TWinControl& window) {
    std::vector<TWinControl*> chain;
    Collect(window, chain);
    return chain;
}

// The place in `chain` of the control whose widget is `widget` or holds it (a spin edit's line),
// or -1.
int PlaceOf(const std::vector<TWinControl*>& chain, const QWidget* widget) {
    int place = -1;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const QWidget* own = chain[i]->window()->widget();
        // The innermost of nested controls holding the widget wins: it comes later in the chain.
        if (widget != nullptr && (own == widget || own->isAncestorOf(widget)))
            place = static_cast<int>(i);
    }
    return place;
}

} // namespace

TWinControl* FocusedControl(const TWinControl& window) {
    const std::vector<TWinControl*> chain = FocusChain(window);
    const int place = PlaceOf(chain, window.window()->widget()->focusWidget());
    return place < 0 ? nullptr : chain[static_cast<std::size_t>(place)];
}

bool MoveFocus(TWinControl& window, bool forward) {
    const std::vector<TWinControl*> chain = FocusChain(window);
    if (chain.empty())
        return false;
    const int count = static_cast<int>(chain.size());
    const int place = PlaceOf(chain, window.window()->widget()->focusWidget());
    int next = 0;
    if (place < 0)
        next = forward ? 0 : count - 1;
    else
        next = (place + (forward ? 1 : count - 1)) % count;
    chain[static_cast<std::size_t>(next)]->window()->widget()->setFocus(
        forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FocusFirst(TWinControl& window) {
    if (FocusedControl(window) != nullptr)
        return;
    const std::vector<TWinControl*> chain = FocusChain(window);
    if (!chain.empty())
        chain.front()->window()->widget()->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace platform_detail
