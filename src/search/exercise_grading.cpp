#include "exercise_grading.h"

#include "algorithm_lines.h"
#include "step_explanation.h"

#include <algorithm>
#include <cctype>

namespace {

std::string number(int vertex) {
    return std::to_string(vertex + 1);
}

std::string unvisited_left(const ComponentSearch& search) {
    const auto left = std::count(search.marks.begin(), search.marks.end(), Unvisited);
    return "Осталось непосещённых вершин: " + std::to_string(left) + " — поиск не окончен.";
}

std::string stack_not_empty(int top, const char* so) {
    return "Стек не пуст (наверху вершина " + number(top) + "): " + so + ".";
}

std::string wrong_vertex(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                         const StepOutcome& next, int v) {
    const int mark = search.marks[static_cast<std::size_t>(v)];
    const std::vector<int>& stack = *search.stack;
    switch (next.branch) {
    case StepBranch::NewRoot:
        if (mark != Unvisited)
            return "Вершина " + number(v) +
                   " уже пройдена: новым корнем становится непосещённая вершина.";
        return "Вершина " + number(v) +
               " не посещена, но есть непосещённая вершина с меньшим номером: новым корнем "
               "становится наименьшая.";
    case StepBranch::EmptyStack:
        return "Стек пуст: компонента " + std::to_string(search.state.componentCount + 1) +
               " найдена целиком, и прежде нового корня её нужно засчитать.";
    case StepBranch::Advance: {
        const int top = stack.back();
        if (v == top)
            return "У вершины " + number(top) +
                   " наверху стека ещё есть непосещённый сосед: снимать её со стека рано.";
        if (mark == OnStack)
            return "Вершина " + number(v) + " уже посещена: она в стеке.";
        if (mark == Finished)
            return "Вершина " + number(v) + " уже посещена и пройдена.";
        if (matrix.cell(top, v) == 0)
            return "Вершина " + number(v) + " не соседка вершины " + number(top) +
                   " наверху стека.";
        return "Вершина " + number(v) + " — непосещённый сосед вершины " + number(top) + ", но у " +
               number(top) + " есть непосещённый сосед с меньшим номером.";
    }
    case StepBranch::Retreat: {
        const int top = stack.back();
        if (mark == OnStack)
            return "Вершина " + number(v) + " не наверху стека: наверху вершина " + number(top) +
                   ".";
        if (mark == Finished)
            return "Вершина " + number(v) + " уже пройдена и снята со стека.";
        return "Вершина " + number(v) + " не соседка вершины " + number(top) + " наверху стека.";
    }
    case StepBranch::Final:
        break;
    }
    return "Непосещённых вершин не осталось, и стек пуст: вершину " + number(v) +
           " выбирать не нужно.";
}

std::string wrong_component_found(const ComponentSearch& search, const StepOutcome& next) {
    const int found = search.state.componentCount;
    switch (next.branch) {
    case StepBranch::NewRoot:
        if (found == 0)
            return "Поиск ещё не начат: сначала нужен корень первой компоненты.";
        return "Компонента " + std::to_string(found) + " уже засчитана: теперь нужен новый корень.";
    case StepBranch::Advance:
    case StepBranch::Retreat:
        return stack_not_empty(search.stack->back(), "компонента ещё не найдена целиком");
    case StepBranch::EmptyStack:
    case StepBranch::Final:
        break;
    }
    return "Все компоненты уже засчитаны (их " + std::to_string(found) +
           "): непосещённых вершин не осталось.";
}

std::string wrong_search_over(const ComponentSearch& search, const StepOutcome& next) {
    switch (next.branch) {
    case StepBranch::Advance:
    case StepBranch::Retreat:
        return stack_not_empty(search.stack->back(), "поиск не окончен");
    case StepBranch::EmptyStack:
        if (std::find(search.marks.begin(), search.marks.end(), Unvisited) == search.marks.end())
            return "Стек пуст, но компонента " + std::to_string(search.state.componentCount + 1) +
                   " ещё не засчитана: поиск окончен только после неё.";
        return unvisited_left(search);
    case StepBranch::NewRoot:
    case StepBranch::Final:
        break;
    }
    return unvisited_left(search);
}

} // namespace

bool action_makes_step(const ExerciseAction& action, const StepOutcome& next) {
    switch (next.branch) {
    case StepBranch::NewRoot:
    case StepBranch::Advance:
    case StepBranch::Retreat:
        return action.kind == ExerciseActionKind::Vertex && action.vertex == next.vertex;
    case StepBranch::EmptyStack:
        return action.kind == ExerciseActionKind::ComponentFound;
    case StepBranch::Final:
        return action.kind == ExerciseActionKind::SearchOver;
    }
    return false;
}

std::string wrong_action_sentence(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                                  const StepOutcome& next, const ExerciseAction& action) {
    switch (action.kind) {
    case ExerciseActionKind::Vertex:
        return wrong_vertex(search, matrix, next, action.vertex);
    case ExerciseActionKind::ComponentFound:
        return wrong_component_found(search, next);
    case ExerciseActionKind::SearchOver:
        return wrong_search_over(search, next);
    }
    return {};
}

std::string hint_sentence(const StepOutcome& step, std::span<const int> stack, int components,
                          CONNECTIVITY_MATRIX& matrix) {
    return "Подсказка, строка " + std::to_string(algorithm_line_number(step.branch)) + ": " +
           explain_step(step, stack, components, matrix);
}

std::string exercise_summary(const ExerciseScore& score, std::size_t total_steps, int components) {
    std::string text = "Итог: шагов сами — " + std::to_string(score.made) + " из " +
                       std::to_string(total_steps) + ", ошибок — " + std::to_string(score.errors) +
                       ", подсказок — " + std::to_string(score.hints) + ", решение " +
                       (score.answer_shown ? "показано" : "не показано") + "; компонент — " +
                       std::to_string(components);
    if (score.prediction)
        text += ", прогноз — " + std::to_string(*score.prediction);
    else
        text += ", прогноз пропущен";
    return text + ".";
}
