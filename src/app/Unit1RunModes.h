#pragma once

// The run modes of the search and the run controls each sets: the timer and its tag, «Авторежим»
// (reading «Стоп» while the automatic run steps, as its item of the menu bar does) and its tag,
// «Следующий шаг», the delay and its label.

enum class RunMode {
    NoGraph,  // before the first graph: nothing can run
    Ready,    // steps can be made, one at a time or automatically
    Auto,     // the automatic run steps at the delay
    Finished, // the final step is made: nothing runs until the search goes back or a new graph
    Exercise, // the pupil makes the steps: the run controls are off
};

// Sets every run control as `mode` has it. The Auto mode's timer steps at the delay, counted from
// now.
void SetRunMode(RunMode mode);
