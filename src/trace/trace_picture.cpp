/*
 * Replays the component search from its start, either to count its steps or to colour a picture's
 * squares as they stand after a given step.
 */
#include "trace_picture.h"

#include "component_colours.h"

long long count_steps(CONNECTIVITY_MATRIX& matrix) {
    ComponentSearch search;
    search.start(matrix.get_vertex_count());
    // Starts at 1 because the loop ends on the final step without counting it.
    long long steps = 1;
    while (search.step(matrix).branch != StepBranch::Final)
        ++steps;
    return steps;
}

void apply_step(const StepOutcome& outcome, std::vector<PictureColour>& fills) {
    switch (outcome.branch) {
    case StepBranch::NewRoot:
    case StepBranch::Advance:
        fills[static_cast<std::size_t>(outcome.vertex)] = PictureOnStack;
        break;
    case StepBranch::Retreat:
        fills[static_cast<std::size_t>(outcome.vertex)] = component_colour(outcome.colour).rgb();
        break;
    case StepBranch::EmptyStack:
    case StepBranch::Final:
        break;
    }
}

GraphPicture picture_after(CONNECTIVITY_MATRIX& matrix, long long steps) {
    const int n = matrix.get_vertex_count();
    GraphPicture picture(PictureDefaultWidth, PictureDefaultHeight, n);
    ComponentSearch search;
    search.start(n);
    for (long long k = 0; k < steps; ++k) {
        const StepOutcome outcome = search.step(matrix);
        apply_step(outcome, picture.fills);
        // A step count past the end is harmless: the replay stops at the final step.
        if (outcome.branch == StepBranch::Final)
            break;
    }
    return picture;
}
