#pragma once

// What the two right methods share: the machine whose line is kept in the search's line store,
// every vertex taken in at its back. The depth-first search works from the back and takes the
// vertex off there again; the breadth-first one works from the front and takes it off there, by
// moving the line's beginning (`head`) on, so that its store keeps every vertex it took in.

#include "algorithm_lines.h"
#include "search_method.h"
#include "step_scans.h"

class LineSearch : public SearchMethod {
public:
    StepOutcome next_step(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix) const final {
        const int from = working_vertex(search);
        if (const auto step = step_before_rule(search, matrix.get_vertex_count(), from))
            return *step;
        return lowest_neighbour_step(search, matrix, from, first_unknown(search));
    }

    void take_step(ComponentSearch& search, const StepOutcome& next) const final {
        std::vector<int>& store = *search.stack;
        SearchStatus& state = search.state;
        // The scan cursor ends where the step looked from: the root found, the vertex finished,
        // and after a vertex taken in where the method says.
        switch (next.branch) {
        case StepBranch::NewRoot:
            state.currentVertex = next.vertex;
            search.marks[static_cast<std::size_t>(next.vertex)] = OnStack;
            store.push_back(next.vertex);
            state.needNewRoot = false;
            break;
        case StepBranch::Advance:
            search.marks[static_cast<std::size_t>(next.vertex)] = OnStack;
            store.push_back(next.vertex);
            state.currentVertex = cursor_after_taking_in(search.line(), next.vertex);
            break;
        case StepBranch::Retreat:
            state.currentVertex = next.vertex;
            search.marks[static_cast<std::size_t>(next.vertex)] = Finished;
            take_off(search);
            break;
        case StepBranch::EmptyStack:
            ++state.componentCount;
            state.needNewRoot = true;
            break;
        case StepBranch::Final:
            // The scan ran past the last vertex.
            state.currentVertex = static_cast<int>(search.marks.size());
            break;
        }
    }

    void take_back(ComponentSearch& search, const StepOutcome& step,
                   const std::optional<StepOutcome>& earlier) const final {
        std::vector<int>& store = *search.stack;
        SearchStatus& state = search.state;
        switch (step.branch) {
        case StepBranch::NewRoot:
            search.marks[static_cast<std::size_t>(step.vertex)] = Unvisited;
            store.pop_back();
            state.needNewRoot = true;
            break;
        case StepBranch::Advance:
            search.marks[static_cast<std::size_t>(step.vertex)] = Unvisited;
            store.pop_back();
            break;
        case StepBranch::Retreat:
            search.marks[static_cast<std::size_t>(step.vertex)] = OnStack;
            put_back(search, step.vertex);
            break;
        case StepBranch::EmptyStack:
            --state.componentCount;
            state.needNewRoot = false;
            break;
        case StepBranch::Final:
            break;
        }
        // The cursor where the earlier step left it; an empty-line step never moves it. A vertex
        // the earlier step took in is the last of the line now.
        if (!earlier) {
            state.currentVertex = search.start_cursor;
        } else if (earlier->branch == StepBranch::Advance) {
            state.currentVertex = cursor_after_taking_in(search.line(), earlier->vertex);
        } else if (earlier->branch == StepBranch::Final) {
            state.currentVertex = static_cast<int>(search.marks.size());
        } else {
            state.currentVertex = earlier->vertex;
        }
    }

    int working_vertex(const ComponentSearch& search) const final {
        const std::span<const int> line = search.line();
        return line.empty() ? -1 : end_worked_from(line);
    }

    int algorithm_line(StepBranch branch) const final { return algorithm_line_number(branch); }

protected:
    // The vertex of the non-empty `line` that the method works from: its last or its first.
    virtual int end_worked_from(std::span<const int> line) const = 0;
    // Where the scan cursor stands once `vertex` has been taken in: `line` is the line after it.
    virtual int cursor_after_taking_in(std::span<const int> line, int vertex) const = 0;
    // The lowest index at which the vertex worked from in `search` may have an unvisited
    // neighbour: the scan for it can begin there.
    virtual int first_unknown(const ComponentSearch& search) const = 0;
    // Takes the vertex worked from off the line of `search`, and puts `vertex` back there.
    virtual void take_off(ComponentSearch& search) const = 0;
    virtual void put_back(ComponentSearch& search, int vertex) const = 0;
};
