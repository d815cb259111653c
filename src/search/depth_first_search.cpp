// The depth-first search with an explicit stack: a new root is the lowest-numbered unvisited
// vertex; from the vertex on top of the stack the search advances to its lowest-numbered unvisited
// neighbour, or, when it has none, finishes it and takes it off the stack; an empty stack closes a
// component.
#include "line_search.h"

#include "exercise_grading.h"
#include "line_words.h"
#include "step_explanation.h"

#include <algorithm>

namespace {

class DepthFirst final : public LineSearch {
public:
    std::string_view id() const override { return "dfs"; }
    std::string_view name() const override { return "В глубину (стек)"; }
    std::string_view title() const override { return "поиск в глубину со стеком"; }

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
    std::string_view line_name() const override { return "Стек"; }
    std::string_view in_line() const override { return StackWords.in_line; }
    std::string_view line_empty() const override { return StackWords.empty; }

    std::string_view action_name(StepBranch branch) const override {
        return step_action_name(branch);
    }

    std::string explain(const StepOutcome& step, std::span<const int> line, int components,
                        CONNECTIVITY_MATRIX& matrix, const VertexNames& names) const override {
        return explain_step(step, line, components, matrix, names);
    }

    std::span<const std::string_view> algorithm_lines() const override { return AlgorithmLines; }

    std::string wrong_action(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                             const StepOutcome& next, const ExerciseAction& action,
                             const VertexNames& names) const override {
        return stack_wrong_action_sentence(search, matrix, next, action, names);
    }

    std::string hint_question(const ComponentSearch& search, const StepOutcome& next,
                              const VertexNames& names) const override {
        return stack_hint_question(search, next, names);
    }

protected:
    int end_worked_from(std::span<const int> stack) const override { return stack.back(); }
    // The top the vertex was found from, now right below it.
    int cursor_after_taking_in(std::span<const int> stack, int) const override {
        return stack[stack.size() - 2];
    }
    // Each step scans the top's row from its start.
    int first_unknown(const ComponentSearch&) const override { return 0; }
    void take_off(ComponentSearch& search) const override { search.stack->pop_back(); }
    void put_back(ComponentSearch& search, int vertex) const override {
        search.stack->push_back(vertex);
    }
};

} // namespace

const SearchMethod& DepthFirstSearch() {
    static const DepthFirst method;
    return method;
}
