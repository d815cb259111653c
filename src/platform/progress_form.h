#pragma once

#include "exception.h"

#include <functional>
#include <memory>
#include <string>

// Long work on the GUI thread, with a window that shows its progress once it has run for half a
// second: what is being done, the share done, and «Отмена» while the work can still be given up.
//
// One event handler runs at a time, and the work is part of one. While the window is up the
// program's state may be half-changed, so no other handler may run: the other windows are shown
// as they were last drawn and are repainted from their new state only when the work has ended,
// timer ticks wait until then, and clicks and keys reach only the progress window, which is modal.
// A paint box keeps its last picture until the program repaints it.
class TProgressForm {
public:
    TProgressForm();
    ~TProgressForm();
    TProgressForm(const TProgressForm&) = delete;
    TProgressForm& operator=(const TProgressForm&) = delete;

    // Begins a step of the work, named as the window shows it; `cancellable`: whether «Отмена» is
    // offered during it. The share done starts at 0.
    void SetStep(const std::string& what, bool cancellable);

    // The share of the step done, from 0 to 1. Once the work has run for half a second the window
    // is shown; then the waiting events are handled, so that it follows the work. Throws EAbort
    // when «Отмена» was pressed during a step that offers it.
    void SetShare(double share);

    // Waits until the file `descriptor` (a POSIX descriptor being read) has something to read or
    // is at its end, or `most_ms` have passed, without holding the windows up: the window comes
    // once the work has run for half a second, and its «Отмена» is heard at once. Until the window
    // is shown the user's input waits, as it does for any work. Throws EAbort when «Отмена» was
    // pressed during a step that offers it.
    void WaitForInput(int descriptor, int most_ms);

    // The work going on, or null.
    static TProgressForm* Current();
    // The share done of the current step of the work going on; nothing without one.
    static void Report(double share);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
