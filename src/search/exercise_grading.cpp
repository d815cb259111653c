/*
 * Judges a pupil's guess against the step the search would make and puts the result into Russian
 * sentences. A guess is first compared with the due step; a right one gets a verdict, a wrong one
 * goes through the search's method to the stack or queue function. Those two differ only in their
 * words and in the vertex worked from, and share the helpers that choose a sentence by the due
 * step and the kind of guess. The search is read but not changed, so a wrong guess leaves the same
 * step due.
 */
#include "exercise_grading.h"

#include "component_colours.h"
#include "line_words.h"
#include "search_method.h"

#include <algorithm>

namespace {

std::string unvisited_left(const ComponentSearch& search) {
    // Only Unvisited is counted: a vertex still on the line has been visited already, though it is
    // not finished.
    const auto left = std::count(search.marks.begin(), search.marks.end(), Unvisited);
    return "Осталось непосещённых вершин: " + std::to_string(left) + " — поиск не окончен.";
}

// `from` must be a real vertex, so this is called only when an Advance or Retreat is due and the
// line holds something. `so` is the conclusion drawn from that, without its full stop.
std::string line_not_empty(const LineWords& words, int from, const char* so,
                           const VertexNames& names) {
    return std::string(words.not_empty) + " (" + std::string(words.at_end_short) + " вершина " +
           names.name(from) + "): " + so + ".";
}

// `from` is the vertex the method works from: the top of the stack, the front of the queue.
std::string wrong_vertex(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                         const StepOutcome& next, int v, const LineWords& words, int from,
                         const VertexNames& names) {
    // The index is not checked here: v must be a 0-based vertex of the graph, even when the guess
    // is wrong.
    const int mark = search.marks[static_cast<std::size_t>(v)];
    const std::string at = " " + std::string(words.at_end);
    switch (next.branch) {
    case StepBranch::NewRoot:
        if (mark != Unvisited)
            return "Вершина " + names.name(v) +
                   " уже пройдена: новым корнем становится непосещённая вершина.";
        // v is unvisited and yet not the due root, so a lower one exists. With 3 and 5 unvisited
        // the root is 3, and picking 5 ends here.
        return "Вершина " + names.name(v) +
               " не посещена, но есть непосещённая вершина с меньшим номером: новым корнем "
               "становится наименьшая.";
    case StepBranch::EmptyStack:
        // The component is counted by the step that is still due, hence the + 1: with two counted,
        // the sentence names component 3.
        return std::string(words.empty) + ": компонента " +
               std::to_string(search.state.componentCount + 1) +
               " найдена целиком, и прежде нового корня её нужно засчитать.";
    // Only these two go on to the checks below, which name `from`. The line is not empty then, so
    // `from` is a real vertex; the other branches return without using it.
    case StepBranch::Advance:
    case StepBranch::Retreat:
        break;
    case StepBranch::Final:
        return "Непосещённых вершин не осталось, и " + std::string(words.empty_lower) +
               ": вершину " + names.name(v) + " выбирать не нужно.";
    }
    // A vertex already taken in reads the same whichever of the two steps is due: the pupil's
    // mistake is the same.
    if (mark == OnStack && v != from)
        return "Вершина " + names.name(v) + " уже посещена: она " + std::string(words.in_line) +
               ", а" + at + " вершина " + names.name(from) + ".";
    // This comes before the test for a due Retreat, so that picking a finished vertex is explained
    // by its own state and not by the neighbours of `from`.
    if (mark == Finished)
        return "Вершина " + names.name(v) + " уже пройдена и " + std::string(words.taken_off) + ".";
    // An unvisited vertex when the top is due to go: the pupil takes in a vertex from a top that
    // has no unvisited neighbour left.
    if (next.branch == StepBranch::Retreat)
        return "У вершины " + names.name(from) + at +
               " не осталось непосещённых соседей: её нужно " + std::string(words.take_off_now) +
               ".";
    // The vertex worked from was picked while an Advance is due. With a Retreat due the same pick
    // would have been the right action.
    if (v == from)
        return "У вершины " + names.name(from) + at +
               " ещё есть непосещённый сосед: " + std::string(words.take_off_early) + " рано.";
    // From here on v is unvisited and differs from `from`, so what remains is whether the two are
    // adjacent.
    if (matrix.cell(from, v) == 0)
        return "Вершина " + names.name(v) + " не соседка вершины " + names.name(from) + at + ".";
    // v would be a valid neighbour but for the order. If `from` has unvisited neighbours 2 and 6,
    // the search takes 2, and picking 6 gets this sentence.
    return "Вершина " + names.name(v) + " — непосещённый сосед вершины " + names.name(from) +
           ", но у " + names.name(from) + " есть непосещённый сосед с меньшим номером.";
}

std::string wrong_component_found(const ComponentSearch& search, const StepOutcome& next,
                                  const LineWords& words, int from, const VertexNames& names) {
    const int found = search.state.componentCount;
    switch (next.branch) {
    case StepBranch::NewRoot:
        // A root is due either at the start or right after a component was counted, so a count of
        // zero means that no step has been made yet.
        if (found == 0)
            return "Поиск ещё не начат: сначала нужен корень первой компоненты.";
        return "Компонента " + std::to_string(found) + " уже засчитана: теперь нужен новый корень.";
    case StepBranch::Advance:
    case StepBranch::Retreat:
        return line_not_empty(words, from, "компонента ещё не найдена целиком", names);
    // An EmptyStack step makes this very guess right, so for a wrong guess the sentence after the
    // switch answers the Final step.
    case StepBranch::EmptyStack:
    case StepBranch::Final:
        break;
    }
    return "Все компоненты уже засчитаны (их " + std::to_string(found) +
           "): непосещённых вершин не осталось.";
}

std::string wrong_search_over(const ComponentSearch& search, const StepOutcome& next,
                              const LineWords& words, int from, const VertexNames& names) {
    switch (next.branch) {
    case StepBranch::Advance:
    case StepBranch::Retreat:
        return line_not_empty(words, from, "поиск не окончен", names);
    case StepBranch::EmptyStack:
        // The line is empty but its component is not counted yet. If no unvisited vertex is left,
        // that count is all that is missing: with two counted, the third must still be declared.
        // Otherwise the unvisited vertices are the plainer reason to go on.
        if (std::find(search.marks.begin(), search.marks.end(), Unvisited) == search.marks.end())
            return std::string(words.empty) + ", но компонента " +
                   std::to_string(search.state.componentCount + 1) +
                   " ещё не засчитана: поиск окончен только после неё.";
        return unvisited_left(search);
    // Final would make this guess right, so what arrives here is a due root, and at least that one
    // vertex is unvisited.
    case StepBranch::NewRoot:
    case StepBranch::Final:
        break;
    }
    return unvisited_left(search);
}

std::string wrong_action_in(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                            const StepOutcome& next, const ExerciseAction& action,
                            const LineWords& words, int from, const VertexNames& names) {
    // action.vertex is read for a Vertex action alone; the other kinds carry -1 there, which must
    // not be used as an index into the marks.
    switch (action.kind) {
    case ExerciseActionKind::Vertex:
        return wrong_vertex(search, matrix, next, action.vertex, words, from, names);
    case ExerciseActionKind::ComponentFound:
        return wrong_component_found(search, next, words, from, names);
    case ExerciseActionKind::SearchOver:
        return wrong_search_over(search, next, words, from, names);
    }
    // Each named kind has returned by now; this covers a value outside the enumeration.
    return {};
}

// The first hint before the step `next`: what to look at and the question the rule asks there.
std::string hint_question_in(const ComponentSearch& search, const StepOutcome& next,
                             const LineWords& words, int from, const VertexNames& names) {
    const std::string empty(words.empty);
    switch (next.branch) {
    case StepBranch::NewRoot:
        return empty + ": посмотрите на непосещённые вершины — какая из них станет новым корнем?";
    // Both steps get the same question, since telling them apart would give away whether an
    // unvisited neighbour exists. They are also the only ones to use `from`, which is -1 for an
    // empty line.
    case StepBranch::Advance:
    case StepBranch::Retreat:
        return "Посмотрите на соседей вершины " + names.name(from) + " " +
               std::string(words.at_end) + ": есть ли среди них непосещённые?";
    case StepBranch::EmptyStack:
        return empty + ": найдена ли компонента " +
               std::to_string(search.state.componentCount + 1) + " целиком?";
    case StepBranch::Final:
        break;
    }
    return empty + ": остались ли непосещённые вершины?";
}

} // namespace

bool action_makes_step(const ExerciseAction& action, const StepOutcome& next) {
    switch (next.branch) {
    // The pupil names just a vertex, not whether it is taken in or finished. The due step settles
    // that: if vertex 3 is to be finished, picking 3 is right; if its neighbour 5 is to be taken
    // in, picking 3 is wrong.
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

std::string right_action_verdict(const StepOutcome& step, int components, const VertexNames& names,
                                 const SearchMethod& method) {
    std::string text = "Верно: ";
    switch (step.branch) {
    case StepBranch::NewRoot:
    case StepBranch::Advance:
        text += "вершина " + names.name(step.vertex) + " " + std::string(method.in_line());
        break;
    // step.colour has to be filled in here; for the other branches it is -1 and is not read.
    case StepBranch::Retreat:
        // A retreat finishes a vertex of the component under way, which no empty line has
        // counted yet.
        text += "вершина " + names.name(step.vertex) + " пройдена, компонента " +
                std::to_string(components + 1) + ", " +
                std::string(component_colour(step.colour).name);
        break;
    case StepBranch::EmptyStack:
        // No + 1 here, because this step has already raised the count. If a retreat with two
        // counted spoke of component 3, this step arrives with components equal to 3 and names the
        // same one.
        text += "компонента " + std::to_string(components) + " найдена целиком";
        break;
    case StepBranch::Final:
        text += "поиск окончен, компонент связности — " + std::to_string(components);
        break;
    }
    return text + ".";
}

std::string right_action_sentence(const StepOutcome& step, std::string_view shown_line,
                                  int components, const VertexNames& names,
                                  const SearchMethod& method) {
    std::string text = right_action_verdict(step, components, names, method);
    // After the last step there is no next one to start from, so the verdict stands alone.
    if (step.branch == StepBranch::Final)
        return text;
    // The line is told as the window shows it, so that a pupil who does not see it knows where
    // the next step starts from.
    while (!shown_line.empty() && shown_line.back() == ' ')
        shown_line.remove_suffix(1);
    // The verdict already ends with a full stop, so the line follows as a sentence of its own: "1
    // 2 4 " is trimmed to "1 2 4" and closed with a full stop right after the 4.
    text += ' ';
    // Tested after the trimming, so a line of nothing but spaces also reads as empty. This happens
    // when a retreat takes off the last vertex.
    if (shown_line.empty()) {
        text += method.line_empty();
    } else {
        text += method.line_caption();
        text += ' ';
        text += shown_line;
    }
    return text + ".";
}

std::string wrong_action_sentence(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                                  const StepOutcome& next, const ExerciseAction& action,
                                  const VertexNames& names) {
    // The depth-first method answers by calling stack_wrong_action_sentence, so that function must
    // not come back through this one.
    return search.method->wrong_action(search, matrix, next, action, names);
}

std::string hint_question(const ComponentSearch& search, const StepOutcome& next,
                          const VertexNames& names) {
    return search.method->hint_question(search, next, names);
}

std::string stack_wrong_action_sentence(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                                        const StepOutcome& next, const ExerciseAction& action,
                                        const VertexNames& names) {
    const std::span<const int> stack = search.line();
    // back() is undefined on an empty span, so -1 stands in. The steps due on an empty line choose
    // sentences that do not name this vertex.
    return wrong_action_in(search, matrix, next, action, StackWords,
                           stack.empty() ? -1 : stack.back(), names);
}

std::string queue_wrong_action_sentence(const ComponentSearch& search, CONNECTIVITY_MATRIX& matrix,
                                        const StepOutcome& next, const ExerciseAction& action,
                                        const VertexNames& names) {
    const std::span<const int> queue = search.line();
    return wrong_action_in(search, matrix, next, action, QueueWords,
                           queue.empty() ? -1 : queue.front(), names);
}

std::string hint_sentence(const StepOutcome& step, std::span<const int> line, int components,
                          CONNECTIVITY_MATRIX& matrix, const VertexNames& names,
                          const SearchMethod& method) {
    return "Подсказка, строка " + std::to_string(method.algorithm_line(step.branch)) + ": " +
           method.explain(step, line, components, matrix, names);
}

std::string stack_hint_question(const ComponentSearch& search, const StepOutcome& next,
                                const VertexNames& names) {
    const std::span<const int> stack = search.line();
    // The same end of the line as in the wrong-action sentence, so that hint and correction point
    // at one vertex.
    return hint_question_in(search, next, StackWords, stack.empty() ? -1 : stack.back(), names);
}

std::string queue_hint_question(const ComponentSearch& search, const StepOutcome& next,
                                const VertexNames& names) {
    const std::span<const int> queue = search.line();
    return hint_question_in(search, next, QueueWords, queue.empty() ? -1 : queue.front(), names);
}

std::string exercise_summary(const ExerciseScore& score, std::size_t total_steps, int components,
                             const SearchMethod& method,
                             std::span<const Misconception> misconceptions) {
    std::string text = "Итог";
    // Methods are compared by address. This works because DepthFirstSearch returns the same static
    // object at every call; a copy of it would count as another method.
    if (&method != &DepthFirstSearch())
        text += " (" + std::string(method.title()) + ")";
    text += ": компонент — " + std::to_string(components) + ", ";
    // Whether a guess was made is tested, not its value, so a prediction of 0 is still compared
    // with the result.
    if (score.prediction)
        text += "прогноз " + std::to_string(*score.prediction) +
                (*score.prediction == components ? " верен" : " неверен");
    else
        text += "прогноз пропущен";
    // The full stop opens this part because neither wording of the prediction ends with one.
    text += ". Ваших шагов — " + std::to_string(score.made) + " из " + std::to_string(total_steps) +
            ", ошибок — " + std::to_string(score.errors) + ", подсказок — " +
            std::to_string(score.hints) + ", решение " +
            (score.answer_shown ? "показано" : "не показано") + ".";
    // The first label opens the list and the later ones follow a semicolon: two labels read as "
    // Замечено: A; B". The entries are written as given, without sorting or removing repeats.
    for (std::size_t k = 0; k < misconceptions.size(); ++k)
        text += std::string(k == 0 ? " Замечено: " : "; ") +
                std::string(misconception_label(method, misconceptions[k]));
    // Without a list the text already ends with the full stop after the solution part, and a
    // second one would double it.
    if (!misconceptions.empty())
        text += ".";
    return text;
}
