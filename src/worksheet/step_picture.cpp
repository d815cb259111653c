/*
 * Replays a search from its start through walk_steps, to count its steps or to paint the squares
 * up to one of them.
 */
#include "step_picture.h"

#include "square_look.h"
#include "step_effect.h"

long long count_steps(CONNECTIVITY_MATRIX& matrix, const SearchMethod& method) {
    return walk_steps(matrix, method, [](const StepRow&) { return true; }).steps;
}

GraphPicture picture_after(CONNECTIVITY_MATRIX& matrix, long long steps,
                           const SearchMethod& method) {
    const int n = matrix.get_vertex_count();
    GraphPicture picture(PictureDefaultWidth, PictureDefaultHeight, n);
    // The callback paints before it compares, so without this return 0 steps would show step 1 as
    // made.
    if (steps <= 0)
        return picture;
    walk_steps(matrix, method, [&](const StepRow& row) {
        const SquareChange change = square_change(row.outcome);
        if (change.vertex >= 0)
            picture.fills[static_cast<std::size_t>(change.vertex)] = fill_colour(change.after);
        // With steps = 3 the third row is painted, then false ends the walk; a number beyond the
        // search gives its final picture.
        return row.step < steps;
    });
    return picture;
}
