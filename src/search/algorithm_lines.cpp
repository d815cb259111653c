/*
 * Maps a kind of step to its line number, one more than its index in either table.
 */
#include "algorithm_lines.h"

int algorithm_line_number(StepBranch branch) {
    switch (branch) {
    case StepBranch::NewRoot:
        return 1;
    case StepBranch::EmptyStack:
        return 2;
    case StepBranch::Advance:
        return 3;
    case StepBranch::Retreat:
        return 4;
    case StepBranch::Final:
        return 5;
    }
    // Reached only by a value outside the cases above.
    return 0;
}
