// The depth-first search with an explicit stack: a new root is the lowest-numbered unvisited
// vertex; from the vertex on top of the stack the search advances to its lowest-numbered unvisited
// neighbour, or, when it has none, finishes it and takes it off the stack; an empty stack closes a
// component.
#include "search_method.h"

#include "algorithm_lines.h"
#include "exercise_grading.h"
#include "step_explanation.h"

#include <algorithm>

namespace {

class DepthFirst final : public SearchMethod {
public:
    StepOutcome next_step(const ComponentSearch& search,
                          CONNECTIVITY_MATRIX& matrix) const override {
        const int n = matrix.get_vertex_count();
        const std::vector<int>& marks = search.marks;
        const std::vector<int>& path = *search.stack;

        if (search.state.needNewRoot) {
            // The new root is the lowest-numbered unvisited vertex.
            int root = 0;
            while (root < n && marks[root] != Unvisited)
                ++root;
            if (root == n)
                return {StepBranch::Final};
            return {StepBranch::NewRoot, root};
        }

        if (path.empty())
            return {StepBranch::EmptyStack};
        const int top = path.back();
        // The lowest-numbered unvisited neighbour of the top. The mark is read first: the marks
        // lie side by side, while the cells (top, i) with i < top lie down a column, a whole row
        // apart, and deep in a search most vertices are visited, so most cells need not be read.
        int next = 0;
        while (next < n && !(marks[next] == Unvisited && matrix.cell(top, next) != 0))
            ++next;
        if (next < n)
            return {StepBranch::Advance, next};
        // Every neighbour of the top is visited, so the top is finished.
        return {StepBranch::Retreat, top, search.state.componentCount % ComponentColourCount};
    }

    void take_step(ComponentSearch& search, const StepOutcome& next) const override {
        std::vector<int>& path = *search.stack;
        SearchStatus& state = search.state;
        // The scan cursor ends where the step looked from: the root found, or the top of the
        // stack.
        switch (next.branch) {
        case StepBranch::NewRoot:
            state.currentVertex = next.vertex;
            search.marks[static_cast<std::size_t>(next.vertex)] = OnStack;
            path.push_back(next.vertex);
            state.needNewRoot = false;
            break;
        case StepBranch::Advance:
            state.currentVertex = path.back();
            search.marks[static_cast<std::size_t>(next.vertex)] = OnStack;
            path.push_back(next.vertex);
            break;
        case StepBranch::Retreat:
            state.currentVertex = next.vertex;
            search.marks[static_cast<std::size_t>(next.vertex)] = Finished;
            path.pop_back();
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
                   const std::optional<StepOutcome>& earlier) const override {
        std::vector<int>& path = *search.stack;
        SearchStatus& state = search.state;
        switch (step.branch) {
        case StepBranch::NewRoot:
            search.marks[static_cast<std::size_t>(step.vertex)] = Unvisited;
            path.pop_back();
            state.needNewRoot = true;
            break;
        case StepBranch::Advance:
            search.marks[static_cast<std::size_t>(step.vertex)] = Unvisited;
            path.pop_back();
            break;
        case StepBranch::Retreat:
            search.marks[static_cast<std::size_t>(step.vertex)] = OnStack;
            path.push_back(step.vertex);
            break;
        case StepBranch::EmptyStack:
            --state.componentCount;
            state.needNewRoot = false;
            break;
        case StepBranch::Final:
            break;
        }
        // The cursor where the earlier step left it; an empty-stack step never moves it.
        if (!earlier)
            state.currentVertex = search.start_cursor;
        else if (earlier->branch == StepBranch::Advance)
            state.currentVertex = path[path.size() - 2]; // the vertex it looked from
        else if (earlier->branch == StepBranch::Final)
            state.currentVertex = static_cast<int>(search.marks.size());
        else
            state.currentVertex = earlier->vertex;
    }

    std::span<const int> line(const ComponentSearch& search) const override {
        return *search.stack;
    }

    std::vector<int>
    line_after(std::size_t step,
               const std::function<StepOutcome(std::size_t)>& step_at) const override {
        // Back from the step to the root of the component then on the stack: each retreat on the
        // way hides one push before it.
        std::vector<int> stack;
        std::size_t pops = 0;
        for (std::size_t k = step; k > 0; --k) {
            const StepOutcome s = step_at(k);
            if (s.branch == StepBranch::EmptyStack)
                break; // the stack was empty there
            if (s.branch == StepBranch::Retreat) {
                ++pops;
            } else if (s.branch == StepBranch::NewRoot || s.branch == StepBranch::Advance) {
                if (pops > 0) {
                    --pops;
                } else {
                    stack.push_back(s.vertex);
                    if (s.branch == StepBranch::NewRoot)
                        break; // the bottom of the stack
                }
            }
        }
        std::reverse(stack.begin(), stack.end());
        return stack;
    }

    std::string_view line_caption() const override { return "Стек:"; }

    std::string_view action_name(StepBranch branch) const override {
        return step_action_name(branch);
    }

    std::string explain(const StepOutcome& step, std::span<const int> line, int components,
                        CONNECTIVITY_MATRIX& matrix) const override {
        return explain_step(step, line, components, matrix);
    }

    std::span<const std::string_view> algorithm_lines() const override { return AlgorithmLines; }

    int algorithm_line(StepBranch branch) const override { return algorithm_line_number(branch); }

    std::string wrong_action(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                             const StepOutcome& next, const ExerciseAction& action) const override {
        return wrong_action_sentence(search, matrix, next, action);
    }
};

} // namespace

const SearchMethod& DepthFirstSearch() {
    static const DepthFirst method;
    return method;
}
