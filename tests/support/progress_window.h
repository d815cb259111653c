#pragma once

#include <functional>
#include <memory>
#include <string>

// The progress window that is up, as the user sees it: the window that carries the title
// «Подождите, пожалуйста».

// Whether one is shown.
bool ProgressShowing();
// The step it names, or nothing without one.
std::string ProgressStepText();
// Whether it shows «Отмена» to be clicked.
bool ProgressOffersCancel();

// Runs `look` once, from inside the work, as soon as a progress window is shown, while the work
// waits: where a test looks at the program while long work runs. Nothing is run after the watch
// has gone.
class TProgressWatch {
public:
    explicit TProgressWatch(std::function<void()> look);
    ~TProgressWatch();
    TProgressWatch(const TProgressWatch&) = delete;
    TProgressWatch& operator=(const TProgressWatch&) = delete;

    // `look` has run.
    bool Seen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
