#pragma once

#include "message_box.h"
#include "timer.h"

#include <functional>
#include <memory>
#include <vector>

// Stands in for the user in front of the program's real message boxes: looks for an open box every
// millisecond and closes the box on top once `ready` holds for it, or after five seconds whatever
// it says. Every box is noted once, as it first showed.
class BoxCloser {
public:
    explicit BoxCloser(std::function<bool(const TMessageBoxView&)> ready);
    ~BoxCloser();

    std::vector<TMessageBoxView> seen;
    // The boxes that were closed only because the five seconds had passed.
    int forced = 0;

private:
    void Look();

    std::function<bool(const TMessageBoxView&)> ready_;
    std::unique_ptr<TTimer> timer_;
    std::size_t open_ = 0;
    int waited_ticks_ = 0; // ticks come at least a millisecond apart
};
