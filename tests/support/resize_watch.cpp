/*
 * Records the sizes a control's widget is given, through an event filter installed on it for the
 * watch's lifetime.
 */
#include "resize_watch.h"

#include "qt_side.h"
#include "win_control.h"

#include <QEvent>
#include <QResizeEvent>

using namespace platform_detail;

class TResizeWatch::Filter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            sizes.emplace_back(size.width(), size.height());
        }
        // False passes the event on, so the widget still handles its resize.
        return false;
    }

    std::vector<std::pair<int, int>> sizes;
};

TResizeWatch::TResizeWatch(TWinControl& control) : filter_(std::make_unique<Filter>()) {
    control.window()->widget()->installEventFilter(filter_.get());
}

// Defined here because unique_ptr needs the complete Filter; destroying it also detaches it from
// the widget.
TResizeWatch::~TResizeWatch() = default;

const std::vector<std::pair<int, int>>& TResizeWatch::Sizes() const {
    return filter_->sizes;
}
