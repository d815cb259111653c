/*
 * Polls the open message boxes from a timer, notes those beyond the number last known, and closes
 * the top one when the predicate accepts it or the wait runs out.
 */
#include "box_closer.h"

#include "application.h"
#include "scripted_modal_host.h"

BoxCloser::BoxCloser(std::function<bool(const TMessageBoxView&)> ready)
    : ready_(std::move(ready)), timer_(std::make_unique<TTimer>(nullptr)) {
    // The real boxes take the place of the test's scripted ones while the closer lives.
    Application->SetModalHost(nullptr);
    timer_->SetInterval(1);
    timer_->OnTimer = [this](TObject*) { Look(); };
}

BoxCloser::~BoxCloser() {
    timer_->SetEnabled(false);
    Application->SetModalHost(&ScriptedModalHost::Current());
}

void BoxCloser::Look() {
    const std::vector<TMessageBoxView> open = OpenMessageBoxes();
    if (open.size() > open_)
        seen.insert(seen.end(), open.begin() + static_cast<std::ptrdiff_t>(open_), open.end());
    open_ = open.size();
    if (open.empty()) {
        waited_ticks_ = 0;
        return;
    }
    ++waited_ticks_;
    const bool overdue = waited_ticks_ >= 5000;
    if (ready_(open.back()) || overdue) {
        forced += overdue ? 1 : 0;
        CloseTopMessageBox();
        // The closed box is discounted at once: after one of 2 is closed, 1 is kept, so a new
        // second box still counts as new.
        open_ = open.size() - 1;
        waited_ticks_ = 0;
    }
}
