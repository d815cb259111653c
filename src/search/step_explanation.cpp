#include "step_explanation.h"

#include "component_colours.h"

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
        return "стек пуст";
    case StepBranch::Final:
        return "конец";
    }
    return {};
}

namespace {

// A sentence names this many vertices at most; the rest it only counts.
constexpr std::size_t NamedAtMost = 3;

std::string number(int vertex) {
    return std::to_string(vertex + 1);
}

// The neighbours of `vertex` numbered below `below`, the vertex itself left out (a loop decides
// nothing): the first few in ascending order, and how many more there are.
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

std::string explain_new_root(int root) {
    std::string text = "Вершина " + number(root) + " — непосещённая вершина с наименьшим номером";
    if (root == 1)
        text += " (вершина 1 уже пройдена)";
    else if (root > 1)
        text += " (вершины 1–" + number(root - 1) + " уже пройдены)";
    return text + ": новый корень, кладём её в стек.";
}

std::string explain_advance(int from, int to, CONNECTIVITY_MATRIX& matrix) {
    std::string text =
        "У вершины " + number(from) + " непосещённый сосед с наименьшим номером — " + number(to);
    const Neighbours visited = neighbours_below(matrix, from, to);
    if (visited.one())
        text += " (сосед " + number(visited.named[0]) + " уже посещён)";
    else if (!visited.empty())
        text += " (соседи " + listed(visited, number) + " уже посещены)";
    return text + ": идём в него и кладём " + number(to) + " в стек.";
}

std::string explain_retreat(int vertex, int colour, std::span<const int> stack,
                            CONNECTIVITY_MATRIX& matrix) {
    const Neighbours neighbours = neighbours_below(matrix, vertex, matrix.get_vertex_count());
    std::string text;
    if (neighbours.empty()) {
        text = "У вершины " + number(vertex) + " нет соседей";
    } else {
        // Every neighbour is visited: still on the stack, or finished and off it.
        const auto state = [&stack](int u) {
            const bool stacked = std::find(stack.begin(), stack.end(), u) != stack.end();
            return number(u) + (stacked ? " (в стеке)" : " (пройдена)");
        };
        text = neighbours.one() ? "Сосед вершины " + number(vertex) + " уже посещён: "
                                : "Все соседи вершины " + number(vertex) + " уже посещены: ";
        text += listed(neighbours, state);
    }
    return text + ". Вершина пройдена: красим её в цвет компоненты (" +
           std::string(component_colour(colour).name) + ") и снимаем со стека.";
}

} // namespace

std::string explain_step(const StepOutcome& step, std::span<const int> stack, int components,
                         CONNECTIVITY_MATRIX& matrix) {
    switch (step.branch) {
    case StepBranch::NewRoot:
        return explain_new_root(step.vertex);
    case StepBranch::Advance:
        // The vertex the search came from lies right below the one it pushed.
        return explain_advance(stack.size() >= 2 ? stack[stack.size() - 2] : -1, step.vertex,
                               matrix);
    case StepBranch::Retreat:
        return explain_retreat(step.vertex, step.colour, stack, matrix);
    case StepBranch::EmptyStack:
        return "Стек пуст: компонента " + std::to_string(components) + " найдена целиком.";
    case StepBranch::Final:
        return "Непосещённых вершин нет: поиск закончен, компонент связности — " +
               std::to_string(components) + ".";
    }
    return {};
}
