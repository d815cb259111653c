#include "step_explanation.h"

#include "component_colours.h"
#include "line_words.h"

#include <algorithm>
#include <cstddef>

std::string_view step_action_name(StepBranch branch) {
    switch (branch) {
    case StepBranch::NewRoot:
        return "новый корень";
    case StepBranch::Advance:
        return "продвижение";
    case StepBranch::Retreat:
        return "возврат";
    case StepBranch::EmptyStack:
        return StackWords.empty_lower;
    case StepBranch::Final:
        return "конец";
    }
    return {};
}

std::string_view queue_action_name(StepBranch branch) {
    switch (branch) {
    case StepBranch::Advance:
        return "сосед в очередь";
    case StepBranch::Retreat:
        return "из очереди";
    case StepBranch::EmptyStack:
        return QueueWords.empty_lower;
    case StepBranch::NewRoot:
    case StepBranch::Final:
        break;
    }
    return step_action_name(branch);
}

namespace {

// A sentence names this many vertices at most; the rest it only counts.
constexpr std::size_t NamedAtMost = 3;

// The neighbours of `vertex` numbered below `below`, the vertex itself left out (its loop is told
// on its own): the first few in ascending order, and how many more there are.
struct Neighbours {
    std::vector<int> named;
    int more = 0;

    bool empty() const { return named.empty(); }
    bool one() const { return named.size() == 1 && more == 0; }
};

Neighbours neighbours_below(CONNECTIVITY_MATRIX& matrix, int vertex, int below) {
    Neighbours result;
    for (int u = 0; u < below; ++u) {
        if (u == vertex || matrix.cell(vertex, u) == 0)
            continue;
        if (result.named.size() < NamedAtMost)
            result.named.push_back(u);
        else
            ++result.more;
    }
    return result;
}

// "1", "1 и 2", "1, 2 и 4", "1, 2, 4 и ещё 3": each named item as `item` gives it.
template <class Item> std::string listed(const Neighbours& neighbours, Item item) {
    std::string text;
    const std::size_t count = neighbours.named.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0)
            text += k + 1 == count && neighbours.more == 0 ? " и " : ", ";
        text += item(neighbours.named[k]);
    }
    if (neighbours.more > 0)
        text += " и ещё " + std::to_string(neighbours.more);
    return text;
}

std::string explain_new_root(int root, const LineWords& words, const VertexNames& names) {
    std::string text =
        "Вершина " + names.name(root) + " — непосещённая вершина с наименьшим номером";
    if (root == 1)
        text += " (вершина " + names.name(0) + " уже пройдена)";
    else if (root > 1)
        text += " (вершины " + names.name(0) + "–" + names.name(root - 1) + " уже пройдены)";
    return text + ": новый корень, " + std::string(words.put_in) + ".";
}

// What a scan of the neighbours of `vertex` makes of its loop, when it has one.
std::string loop_words(int vertex, const VertexNames& names) {
    return "петля " + names.name(vertex) + "–" + names.name(vertex) + " не ведёт к новой вершине";
}

bool has_loop(CONNECTIVITY_MATRIX& matrix, int vertex) {
    return vertex >= 0 && matrix.cell(vertex, vertex) != 0;
}

// The neighbours of `from` below `to` already visited, and its loop when the scan passed it, as
// the sentence on taking `to` names them; nothing when there are none.
std::string visited_below(int from, int to, CONNECTIVITY_MATRIX& matrix, const VertexNames& names) {
    const Neighbours visited = neighbours_below(matrix, from, to);
    std::string text;
    if (visited.one())
        text = "сосед " + names.name(visited.named[0]) + " уже посещён";
    else if (!visited.empty())
        text = "соседи " + listed(visited, [&names](int u) { return names.name(u); }) +
               " уже посещены";
    if (from < to && has_loop(matrix, from))
        text += (text.empty() ? "" : ", ") + loop_words(from, names);
    return text.empty() ? text : " (" + text + ")";
}

std::string explain_advance(int from, int to, CONNECTIVITY_MATRIX& matrix,
                            const VertexNames& names) {
    return "У вершины " + names.name(from) + " непосещённый сосед с наименьшим номером — " +
           names.name(to) + visited_below(from, to, matrix, names) + ": идём в него и кладём " +
           names.name(to) + " в стек.";
}

std::string explain_discovery(int front, int to, CONNECTIVITY_MATRIX& matrix,
                              const VertexNames& names) {
    return "Вершина " + names.name(front) + " в начале очереди: её наименьший непосещённый сосед " +
           names.name(to) + visited_below(front, to, matrix, names) + " встаёт в конец очереди.";
}

std::string explain_retreat(int vertex, int colour, std::span<const int> line,
                            CONNECTIVITY_MATRIX& matrix, const LineWords& words,
                            const VertexNames& names) {
    const Neighbours neighbours = neighbours_below(matrix, vertex, matrix.get_vertex_count());
    const bool loop = has_loop(matrix, vertex);
    std::string text;
    if (neighbours.empty()) {
        text = "У вершины " + names.name(vertex) + (loop ? " нет других соседей" : " нет соседей");
        if (loop)
            text += ": " + loop_words(vertex, names);
    } else {
        // Every neighbour is visited: still on the line, or finished and off it.
        const std::string in_line = " (" + std::string(words.in_line) + ")";
        const auto state = [&line, &in_line, &names](int u) {
            const bool waiting = std::find(line.begin(), line.end(), u) != line.end();
            return names.name(u) + (waiting ? in_line : " (пройдена)");
        };
        text = neighbours.one() ? "Сосед вершины " + names.name(vertex) + " уже посещён: "
                                : "Все соседи вершины " + names.name(vertex) + " уже посещены: ";
        text += listed(neighbours, state);
        if (loop)
            text += "; " + loop_words(vertex, names);
    }
    return text + ". Вершина пройдена: красим её в цвет компоненты (" +
           std::string(component_colour(colour).name) + ") и " + std::string(words.take_off) + ".";
}

// The sentence of any step but a discovery, in the words of the method's line.
std::string explain_in(const StepOutcome& step, std::span<const int> line, int components,
                       CONNECTIVITY_MATRIX& matrix, const LineWords& words,
                       const VertexNames& names) {
    switch (step.branch) {
    case StepBranch::NewRoot:
        return explain_new_root(step.vertex, words, names);
    case StepBranch::Retreat:
        return explain_retreat(step.vertex, step.colour, line, matrix, words, names);
    case StepBranch::EmptyStack:
        return std::string(words.empty) + ": компонента " + std::to_string(components) +
               " найдена целиком.";
    case StepBranch::Final:
        return "Непосещённых вершин нет: поиск закончен, компонент связности — " +
               std::to_string(components) + ".";
    case StepBranch::Advance:
        break;
    }
    return {};
}

} // namespace

std::string explain_step(const StepOutcome& step, std::span<const int> stack, int components,
                         CONNECTIVITY_MATRIX& matrix, const VertexNames& names) {
    // The vertex the search came from lies right below the one it pushed.
    if (step.branch == StepBranch::Advance)
        return explain_advance(stack.size() >= 2 ? stack[stack.size() - 2] : -1, step.vertex,
                               matrix, names);
    return explain_in(step, stack, components, matrix, StackWords, names);
}

std::string explain_queue_step(const StepOutcome& step, std::span<const int> queue, int components,
                               CONNECTIVITY_MATRIX& matrix, const VertexNames& names) {
    // A discovery leaves the front where it was.
    if (step.branch == StepBranch::Advance)
        return explain_discovery(queue.empty() ? -1 : queue.front(), step.vertex, matrix, names);
    return explain_in(step, queue, components, matrix, QueueWords, names);
}
