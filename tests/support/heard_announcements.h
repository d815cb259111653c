#pragma once

#include <memory>
#include <string>
#include <vector>

class TControl;

// What the program says to a screen reader (AnnounceForScreenReaders), heard as the screen reader
// is told it: each time a window's notification is shown, "said: " and its text; and, when a
// control is watched, "focus" each time that control gets the focus, in the order of the two.
class HeardAnnouncements {
public:
    explicit HeardAnnouncements(const TControl* watched_for_focus = nullptr);
    ~HeardAnnouncements();
    HeardAnnouncements(const HeardAnnouncements&) = delete;
    HeardAnnouncements& operator=(const HeardAnnouncements&) = delete;

    const std::vector<std::string>& Events() const;
    // How many texts were said.
    int Said() const;
    // The texts said, without the focus, each without its "said: ".
    std::vector<std::string> Texts() const;

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};
