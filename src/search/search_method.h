#pragma once

// A way of searching for the connected components, cut into steps. A method decides the next step
// from the state of a search without changing it, takes that step, and takes it back; it says how
// the line under the drawing reads, and speaks its steps in its own words: the action's name, the
// sentence that explains a step, the lines of the algorithm on the board and what is wrong with an
// action of a pupil. The window, the history of the steps, the step log, the exercise, the trace
// and the screen reader serve every method through this interface.
//
// The right methods are the depth-first search with its stack and the breadth-first search with
// its queue; the wrong searches (wrong_searches.h) are the searches a pupil makes who has got the
// rule wrong. Any method can decide its next step from the state of any other: it reads the marks,
// the counters and the line through search.line(), which the state's own method keeps. Only the
// state's own method takes and takes back its steps.

#include "component_search.h"
#include "vertex_names.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ExerciseAction;

class SearchMethod {
public:
    virtual ~SearchMethod() = default;

    // A short Latin name for the command line and for files: "dfs", "bfs".
    virtual std::string_view id() const = 0;
    // The name a teacher chooses it by: «В глубину (стек)».
    virtual std::string_view name() const = 0;
    // The method in a heading or after a noun: «поиск в глубину со стеком».
    virtual std::string_view title() const = 0;

    // The step the method takes next from the state of `search` on `matrix`, whose vertex count
    // the marks match; decided without changing anything. The final step comes again if asked.
    virtual StepOutcome next_step(const ComponentSearch& search,
                                  CONNECTIVITY_MATRIX& matrix) const = 0;
    // Takes `step`, the step next_step decided in the present state.
    virtual void take_step(ComponentSearch& search, const StepOutcome& step) const = 0;
    // Takes back `step`, the last step taken, with what it had done (its branch and vertex):
    // `search` is then exactly as it was before it, its scan cursor included. `earlier` is the
    // step before it that left the cursor where it was (the last one that is not an empty-stack
    // step), none when there was none since the search started.
    virtual void take_back(ComponentSearch& search, const StepOutcome& step,
                           const std::optional<StepOutcome>& earlier) const = 0;

    // The vertices of the line under the drawing, in the order it shows them.
    virtual std::span<const int> line(const ComponentSearch& search) const = 0;
    // The same line after step `step` (counted from 1; 0 is the start) of a search whose steps are
    // `step_at(1)` to `step_at(step)`, worked out from them alone.
    virtual std::vector<int>
    line_after(std::size_t step, const std::function<StepOutcome(std::size_t)>& step_at) const = 0;
    // The label before the line: «Стек:».
    virtual std::string_view line_caption() const = 0;
    // The line's name as a column heads it: «Стек».
    virtual std::string_view line_name() const = 0;
    // Where a vertex taken in and not yet finished stands, as a sentence says it: «в стеке».
    virtual std::string_view in_line() const = 0;
    // What a sentence says of the line when it is empty: «Стек пуст».
    virtual std::string_view line_empty() const = 0;
    // The vertex the next step of a begun component works from: the top of the stack, the front
    // of the queue; -1 when the line of `search` is empty.
    virtual int working_vertex(const ComponentSearch& search) const = 0;

    // What a step of kind `branch` did, in a word or two.
    virtual std::string_view action_name(StepBranch branch) const = 0;
    // The sentence that tells a pupil what `step` did and the rule that decided it. `line` is the
    // line after the step, `components` the number of completed components after it, `matrix` the
    // graph, whose vertices the sentence calls by `names`. Costs one scan of a matrix row at most.
    virtual std::string explain(const StepOutcome& step, std::span<const int> line, int components,
                                CONNECTIVITY_MATRIX& matrix, const VertexNames& names) const = 0;
    // The algorithm as a teacher writes it on the board, one line for each kind of step, and the
    // number (from 1) of the line a step of kind `branch` follows.
    virtual std::span<const std::string_view> algorithm_lines() const = 0;
    virtual int algorithm_line(StepBranch branch) const = 0;
    // Why `action` is not the step `next` that the method takes from `search` on `matrix`, the
    // vertices called by `names`.
    virtual std::string wrong_action(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                                     const StepOutcome& next, const ExerciseAction& action,
                                     const VertexNames& names) const = 0;
    // The first hint before the step `next` from `search`: where to look and the rule's question,
    // without the answer.
    virtual std::string hint_question(const ComponentSearch& search, const StepOutcome& next,
                                      const VertexNames& names) const = 0;
};

// The methods a teacher chooses from, the depth-first search (the one the program starts with)
// first.
std::span<const SearchMethod* const> search_methods();
// The method of search_methods() whose id is `id`; none for any other.
const SearchMethod* find_search_method(std::string_view id);
