/*
 * Derives from a step's outcome what is shown of it, leaving the wording to the row's method, and
 * numbers the components by walking a whole search.
 */
#include "step_effect.h"

#include <algorithm>

// The colour index is read only for a finished vertex, so the -1 of other marks never reaches
// component_colour.
PictureColour fill_colour(const SquareFill& fill) {
    switch (fill.mark) {
    case OnStack:
        return PictureOnStack;
    case Finished:
        return component_colour(fill.colour).rgb();
    default:
        return PictureUnvisited;
    }
}

SquareChange square_change(const StepOutcome& step) {
    switch (step.branch) {
    case StepBranch::NewRoot:
    case StepBranch::Advance:
        return {step.vertex, {Unvisited}, {OnStack}};
    case StepBranch::Retreat:
        return {step.vertex, {OnStack}, {Finished, step.colour}};
    case StepBranch::EmptyStack:
    case StepBranch::Final:
        break;
    }
    return {};
}

std::string_view StepRow::action() const {
    return method->action_name(outcome.branch);
}

void StepRow::append_vertex(std::string& text, const VertexNames& names) const {
    if (outcome.vertex >= 0)
        names.append(text, outcome.vertex);
}

void StepRow::append_stack(std::string& text, const VertexNames& names) const {
    append_stack_line(text, stack, names);
}

const ComponentColour* StepRow::colour() const {
    return outcome.colour >= 0 ? &component_colour(outcome.colour) : nullptr;
}

int StepRow::line() const {
    return method->algorithm_line(outcome.branch);
}

std::string StepRow::explanation(CONNECTIVITY_MATRIX& matrix, const VertexNames& names) const {
    return method->explain(outcome, stack, components, matrix, names);
}

// A negative vertex count is clamped to 0 first: converted to size_t it would become a huge size.
FoundComponents find_components(CONNECTIVITY_MATRIX& matrix, const SearchMethod& method) {
    FoundComponents found;
    found.of_vertex.assign(static_cast<std::size_t>(std::max(matrix.get_vertex_count(), 0)), 0);
    // A vertex belongs to the component being counted when it is finished.
    const SearchWalk walk = walk_steps(matrix, method, [&found](const StepRow& row) {
        // A component is not yet counted while its vertices are being finished, so row.components
        // is its index from 0: 0 throughout the first, 1 throughout the second.
        if (row.outcome.branch == StepBranch::Retreat)
            found.of_vertex[static_cast<std::size_t>(row.outcome.vertex)] = row.components;
        // Stopping early would leave unreached vertices at 0, as if in the first component.
        return true;
    });
    found.count = walk.components;
    return found;
}
