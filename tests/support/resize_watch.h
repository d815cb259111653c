#pragma once

#include <memory>
#include <utility>
#include <vector>

class TWinControl;

// Every size, in the layout's pixels, that a control's window takes on the screen while the watch
// lives, in order.
class TResizeWatch {
public:
    explicit TResizeWatch(TWinControl& control);
    ~TResizeWatch();

    const std::vector<std::pair<int, int>>& Sizes() const;

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};
