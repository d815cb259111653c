// The breadth-first search with a queue, the depth-first machine with the queue's front in place
// of the stack's top: a new root is the lowest-numbered unvisited vertex, put at the back of the
// queue; the vertex at the front puts its lowest-numbered unvisited neighbour at the back, or, when
// it has none, is finished and leaves the front; an empty queue closes a component. Its steps match
// the depth-first ones kind for kind, so a search takes 2N + C + 1 of them either way.
//
// The queue is kept in the search's line store: every vertex taken in stays there, in order, and
// the queue is the part from `head` on. Taking a vertex off the front moves `head`, and taking that
// back moves it back, so no step forgets anything. The scan cursor ends at the root, the vertex
// found or the vertex finished.
#include "line_search.h"

#include "exercise_grading.h"
#include "line_words.h"
#include "step_explanation.h"

#include <algorithm>

namespace {

class BreadthFirst final : public LineSearch {
public:
    std::string_view id() const override { return "bfs"; }
    std::string_view name() const override { return "В ширину (очередь)"; }
    std::string_view title() const override { return "поиск в ширину с очередью"; }

    std::span<const int> line(const ComponentSearch& search) const override {
        return std::span<const int>(*search.stack).subspan(search.head);
    }

    std::vector<int>
    line_after(std::size_t step,
               const std::function<StepOutcome(std::size_t)>& step_at) const override {
        // Back from the step to the root of the component then in the queue: the queue holds the
        // vertices taken in since that root but the first ones, as many as were finished since.
        std::vector<int> queue;
        std::size_t finished = 0;
        for (std::size_t k = step; k > 0; --k) {
            const StepOutcome s = step_at(k);
            if (s.branch == StepBranch::EmptyStack)
                break; // the queue was empty there
            if (s.branch == StepBranch::Retreat) {
                ++finished;
            } else if (s.branch == StepBranch::NewRoot || s.branch == StepBranch::Advance) {
                queue.push_back(s.vertex);
                if (s.branch == StepBranch::NewRoot)
                    break;
            }
        }
        std::reverse(queue.begin(), queue.end());
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(finished));
        return queue;
    }

    std::string_view line_caption() const override { return "Очередь:"; }
    std::string_view line_name() const override { return "Очередь"; }
    std::string_view in_line() const override { return QueueWords.in_line; }
    std::string_view line_empty() const override { return QueueWords.empty; }

    std::string_view action_name(StepBranch branch) const override {
        return queue_action_name(branch);
    }

    std::string explain(const StepOutcome& step, std::span<const int> line, int components,
                        CONNECTIVITY_MATRIX& matrix, const VertexNames& names) const override {
        return explain_queue_step(step, line, components, matrix, names);
    }

    std::span<const std::string_view> algorithm_lines() const override {
        return QueueAlgorithmLines;
    }

    std::string wrong_action(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                             const StepOutcome& next, const ExerciseAction& action,
                             const VertexNames& names) const override {
        return queue_wrong_action_sentence(search, matrix, next, action, names);
    }

    std::string hint_question(const ComponentSearch& search, const StepOutcome& next,
                              const VertexNames& names) const override {
        return queue_hint_question(search, next, names);
    }

protected:
    int end_worked_from(std::span<const int> queue) const override { return queue.front(); }
    // The vertex found, after which the front's next scan goes on.
    int cursor_after_taking_in(std::span<const int>, int vertex) const override { return vertex; }
    // Each discovery from the front finds the next of its unvisited neighbours, so a scan from 0
    // would read again every cell the scans before it read: when the last step took in the vertex
    // the cursor is at (the root, or a discovery from this front), every neighbour of the front
    // below it was visited then and is still, and the scan goes on after it. Only on the
    // breadth-first search's own state, whose cursor means this.
    int first_unknown(const ComponentSearch& search) const override {
        if (search.method != this)
            return 0;
        const int last = search.line().back();
        return search.state.currentVertex == last ? last + 1 : 0;
    }
    void take_off(ComponentSearch& search) const override { ++search.head; }
    // The vertex finished last is the one before the front in the store.
    void put_back(ComponentSearch& search, int) const override { --search.head; }
};

} // namespace

const SearchMethod& BreadthFirstSearch() {
    static const BreadthFirst method;
    return method;
}
