/*
 * Puts the outcome of a search step into Russian, as a short label or as a full sentence. Both
 * switch on the branch; the sentence also draws on the stack and the component count as they stand
 * after the step.
 */
#include "step_explanation.h"

#include "component_colours.h"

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
    // Reached only by a value outside the enumeration.
    return {};
}

std::string explain_step(const StepOutcome& step, const std::vector<int>& stack, int components) {
    // Vertices are 0-based inside the search but are shown counted from 1.
    const auto number = [](int vertex) { return std::to_string(vertex + 1); };
    switch (step.branch) {
    case StepBranch::NewRoot:
        return "Вершина " + number(step.vertex) +
               " — первая непосещённая: новый корень, кладём её в стек.";
    case StepBranch::Advance: {
        // The vertex the search came from lies right below the one it pushed.
        const int from = stack.size() >= 2 ? stack[stack.size() - 2] : -1;
        // With the stack {0, 3} after pushing 3, the sentence goes from vertex 1 to vertex 4.
        return "У вершины " + number(from) + " есть непосещённый сосед " + number(step.vertex) +
               ": идём в него и кладём " + number(step.vertex) + " в стек.";
    }
    case StepBranch::Retreat:
        return "У вершины " + number(step.vertex) +
               " не осталось непосещённых соседей: вершина пройдена, красим её в цвет компоненты "
               "(" +
               std::string(component_colour(step.colour).name) + ") и снимаем со стека.";
    case StepBranch::EmptyStack:
        // The count already includes the component just completed.
        return "Стек пуст: компонента " + std::to_string(components) + " найдена целиком.";
    case StepBranch::Final:
        return "Непосещённых вершин нет: поиск закончен, компонент связности — " +
               std::to_string(components) + ".";
    }
    return {};
}
