/*
 * Turns what a pupil types into answers, judges them, and gathers the results over a lesson.
 * read_watch_answer gives either an answer or a message to show; the judge functions make a
 * TaskVerdict from an answer without touching any walk, and LessonWalk::record stores the result.
 * Vertices are 0-based inside answers and 1-based in text. done_ runs parallel to the lesson's
 * tasks: a task recorded as done takes no further result, and neither does any task once the walk
 * has ended.
 */
#include "lesson_walk.h"

#include "lesson_file.h"
#include "search_method.h"
#include "short_text.h"
#include "vertex_number.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <utility>

namespace {

bool blank(char c) {
    // The cast is needed because std::isspace is undefined for negative values, which the bytes of
    // Cyrillic UTF-8 text are where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// What a pupil may write for an empty stack or queue: a word or a dash.
bool says_empty(std::string_view text) {
    // Compared byte for byte against the whole text, so each accepted spelling has to be listed:
    // «Пусто» passes, «ПУСТО» does not.
    for (const std::string_view word :
         {"пусто", "Пусто", "пуст", "Пуст", "нет", "Нет", "-", "—", "–"})
        if (text == word)
            return true;
    return false;
}

WatchAnswerReading read_number(std::string_view text) {
    if (text.empty())
        return {std::nullopt, "Ответ не введён: напишите число."};
    // Digits only, so a sign, a decimal point or an inner space makes the text not a number: -3 is
    // refused here.
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return {std::nullopt, quoted_start(text, 20) + " — не число: напишите число, например 2."};
    // Drops leading zeros but keeps the last digit. In 007 the first other digit is at 2, leaving
    // 7; in 000 there is none, and the bound size - 1 = 2 leaves 0. The empty text was turned away
    // above, so size - 1 cannot wrap.
    const std::string_view digits =
        text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
    long long value = 0;
    // At most 11 digits are read, which cannot overflow long long however long the text is. Longer
    // numbers are then refused by their length, and a ten-digit one such as 2147483648 by its
    // value where int has 32 bits.
    for (const char c : digits.substr(0, 11))
        value = value * 10 + (c - '0');
    if (digits.size() > 10 || value > INT_MAX)
        return {std::nullopt, "Число " + quoted_start(text, 20) + " слишком большое."};
    WatchAnswer answer;
    answer.kind = WatchAnswer::Kind::Number;
    answer.number = value;
    return {answer, {}};
}

WatchAnswerReading read_line(std::string_view text, int vertex_count) {
    if (text.empty())
        return {std::nullopt, "Ответ не введён: напишите номера вершин через пробел, а если "
                              "пусто — слово «пусто»."};
    WatchAnswer answer;
    answer.kind = WatchAnswer::Kind::Line;
    // The word for an empty stack or queue is a real answer with no vertices, unlike an empty
    // field, which gets a message.
    if (says_empty(text))
        return {answer, {}};
    // The bound at 0 keeps a negative count from turning into a huge size.
    std::vector<bool> named(static_cast<std::size_t>(std::max(vertex_count, 0)), false);
    std::size_t k = 0;
    while (k < text.size()) {
        while (k < text.size() && (blank(text[k]) || text[k] == ',' || text[k] == ';'))
            ++k;
        std::size_t end = k;
        while (end < text.size() && !blank(text[end]) && text[end] != ',' && text[end] != ';')
            ++end;
        // Only the end of the text gives an empty piece here: after «1, 2,» the separators are
        // skipped and nothing follows.
        if (end == k)
            break;
        const VertexNumberReading vertex =
            read_vertex_number(text.substr(k, end - k), vertex_count, "Ответ");
        if (vertex.vertex < 0)
            return {std::nullopt, vertex.problem};
        // A repeated vertex is reported as a slip in typing, with no answer returned, so it does
        // not reach the judging as a wrong answer.
        if (named[static_cast<std::size_t>(vertex.vertex)])
            return {std::nullopt,
                    "Вершина " + std::to_string(vertex.vertex + 1) + " названа дважды."};
        named[static_cast<std::size_t>(vertex.vertex)] = true;
        answer.line.push_back(vertex.vertex);
        k = end;
    }
    return {answer, {}};
}

TaskResult result_of(int number, TaskKind kind, int max_score) {
    TaskResult result;
    result.task = number;
    result.kind = kind;
    result.max_score = max_score;
    return result;
}

// «1 условия», «3 условий»: a count of conditions after «из».
std::string of_conditions(std::size_t n) {
    // The form goes by the last digit except in the teens: 1, 21 and 101 take «условия», while 11
    // and 111 take «условий».
    const bool one = n % 10 == 1 && n % 100 != 11;
    return std::to_string(n) + (one ? " условия" : " условий");
}

} // namespace

// The kind comes from the caller and not from the text: in a graph of three or more vertices a
// typed 3 is the number 3, the vertex with index 2, or a line of that one vertex.
WatchAnswerReading read_watch_answer(std::string_view typed, WatchAnswer::Kind kind,
                                     int vertex_count) {
    const std::string_view text = trimmed(typed);
    switch (kind) {
    case WatchAnswer::Kind::Number:
        return read_number(text);
    case WatchAnswer::Kind::Vertex: {
        if (text.empty())
            return {std::nullopt, "Ответ не введён: напишите номер вершины."};
        const VertexNumberReading vertex = read_vertex_number(text, vertex_count, "Ответ");
        if (vertex.vertex < 0)
            return {std::nullopt, vertex.problem};
        WatchAnswer answer;
        answer.kind = WatchAnswer::Kind::Vertex;
        answer.vertex = vertex.vertex;
        return {answer, {}};
    }
    case WatchAnswer::Kind::Line:
        break;
    }
    return read_line(text, vertex_count);
}

std::string watch_answer_text(const WatchAnswer& answer) {
    switch (answer.kind) {
    case WatchAnswer::Kind::Number:
        return std::to_string(answer.number);
    case WatchAnswer::Kind::Vertex:
        return std::to_string(answer.vertex + 1);
    case WatchAnswer::Kind::Line:
        break;
    }
    if (answer.line.empty())
        return "пусто";
    std::string text;
    for (const int v : answer.line)
        text += (text.empty() ? "" : " ") + std::to_string(v + 1);
    return text;
}

// Replays the search from its start for the given number of steps and reads the answer off the
// state reached; step 0 reads the state that start leaves.
std::optional<WatchAnswer> search_answer(const LessonGraph& graph, LessonMethod method,
                                         long long step, WatchAnswer::Kind kind) {
    const std::unique_ptr<CONNECTIVITY_MATRIX> matrix = matrix_of(graph);
    ComponentSearch search;
    search.method =
        method == LessonMethod::DepthFirst ? &DepthFirstSearch() : &BreadthFirstSearch();
    search.start(graph.vertex_count);
    for (long long k = 0; k < step; ++k)
        search.step(*matrix);
    WatchAnswer answer;
    answer.kind = kind;
    switch (kind) {
    case WatchAnswer::Kind::Number:
        answer.number = search.state.componentCount;
        break;
    case WatchAnswer::Kind::Vertex:
        answer.vertex = search.method->working_vertex(search);
        // A negative value means that no vertex is being worked on at this step, so a question
        // about the vertex has no answer.
        if (answer.vertex < 0)
            return std::nullopt;
        break;
    case WatchAnswer::Kind::Line: {
        const std::span<const int> line = search.line();
        // Copied into the answer because the search, whose line the span views, ends with this
        // function.
        answer.line.assign(line.begin(), line.end());
        break;
    }
    }
    return answer;
}

TaskVerdict judge_watch(const WatchTask& task, int number, const WatchAnswer& given) {
    TaskVerdict verdict{result_of(number, TaskKind::Watch, 1), {}};
    verdict.result.tries = 1;
    const std::string right = watch_answer_text(task.answer);
    if (given == task.answer) {
        verdict.result.score = 1;
        verdict.sentence = "Верно: " + right + ".";
        return verdict;
    }
    const std::string wrong = watch_answer_text(given);
    verdict.result.mistakes.push_back({"Ответ «" + wrong + "» вместо «" + right + "».", {}});
    verdict.sentence = "Неверно: ваш ответ — " + wrong + ", а верный — " + right + ".";
    return verdict;
}

TaskVerdict judge_prediction(const PredictTask& task, int number, long long given) {
    TaskVerdict verdict{result_of(number, TaskKind::Predict, 1), {}};
    verdict.result.tries = 1;
    const std::string right = std::to_string(component_count(task.graph));
    // Compared as decimal text, so a very large long long is never narrowed to int and cannot
    // match by wrapping round.
    if (std::to_string(given) == right) {
        verdict.result.score = 1;
        verdict.sentence = "Верно: компонент связности " + right + ".";
        return verdict;
    }
    verdict.result.mistakes.push_back(
        {"Прогноз " + std::to_string(given) + " вместо " + right + ".", {}});
    verdict.sentence =
        "Неверно: компонент связности " + right + ", а не " + std::to_string(given) + ".";
    return verdict;
}

// Judges one attempt on top of the earlier ones: tries and mistakes carry over from the earlier
// result, while the score is counted afresh. With three conditions, two met at first and then all,
// the result has 2 tries, score 3 and the one old mistake.
TaskVerdict judge_construction(const ConstructionTask& task, int number,
                               const std::vector<ConditionCheck>& checks,
                               const std::optional<TaskResult>& earlier) {
    const int conditions = static_cast<int>(task.conditions.size());
    TaskVerdict verdict{earlier ? *earlier : result_of(number, TaskKind::Construction, conditions),
                        {}};
    TaskResult& result = verdict.result;
    ++result.tries;
    result.score = 0;
    std::string sentences;
    // A check belongs to the condition with the same index. A condition left without a check adds
    // neither a point nor a mistake, and the maximum still counts it.
    for (std::size_t k = 0; k < checks.size() && k < task.conditions.size(); ++k) {
        if (checks[k].holds)
            ++result.score;
        else
            result.mistakes.push_back(
                {"Не выполнено: " + condition_statement(task.conditions[k]), {}});
        sentences += "\n" + checks[k].sentence;
    }
    verdict.sentence =
        result.score == conditions
            ? "Все условия выполнены (попыток: " + std::to_string(result.tries) + ")."
            : "Выполнено " + std::to_string(result.score) + " из " +
                  of_conditions(task.conditions.size()) + " (попытка " +
                  std::to_string(result.tries) + ").";
    verdict.sentence += sentences;
    return verdict;
}

bool construction_met(const TaskResult& result) {
    // The test of tries keeps a result with no attempt from passing when its score and maximum are
    // both 0.
    return result.tries > 0 && result.score == result.max_score;
}

TaskResult exercise_result(int number, int made, int total_steps, std::vector<Mistake> mistakes,
                           int hints, bool answer_shown) {
    TaskResult result = result_of(number, TaskKind::Exercise, total_steps);
    result.score = std::min(made, total_steps);
    // Each step made and each mistake counts as one try. The size must be read before the list is
    // moved away on the next line.
    result.tries = made + static_cast<int>(mistakes.size());
    result.mistakes = std::move(mistakes);
    result.hints = hints;
    result.answer_shown = answer_shown;
    return result;
}

// The parameter is moved from first, so the rest reads lesson_. Members are initialised in the
// order of their declaration, so lesson_ must stay declared before done_.
LessonWalk::LessonWalk(Lesson lesson, std::string pupil, LocalTime started)
    : lesson_(std::move(lesson)), done_(lesson_.tasks.size(), false) {
    results_.pupil = std::move(pupil);
    results_.lesson_title = lesson_.title;
    results_.lesson_checksum = lesson_checksum(lesson_);
    results_.started = started;
}

// Returns null for a task with no result yet. The pointer leads into the vector that record may
// insert into, so it must not be kept across a call of record.
const TaskResult* LessonWalk::result(std::size_t task) const {
    for (const TaskResult& result : results_.tasks)
        if (static_cast<std::size_t>(result.task) == task + 1)
            return &result;
    return nullptr;
}

bool LessonWalk::done(std::size_t task) const {
    return task < done_.size() && done_[task];
}

void LessonWalk::record(const TaskResult& result, bool done) {
    const std::size_t task = static_cast<std::size_t>(result.task) - 1;
    // The bounds are tested before done_[task] is read; a task number of 0 would have wrapped to a
    // huge index.
    if (ended() || result.task < 1 || task >= done_.size() || done_[task])
        return;
    // Keeps the results ordered by task number with one for each: with 1 and 3 held, 2 goes in
    // before 3, and a second 2 replaces the first.
    auto at = std::find_if(results_.tasks.begin(), results_.tasks.end(),
                           [&](const TaskResult& r) { return r.task >= result.task; });
    if (at != results_.tasks.end() && at->task == result.task)
        *at = result;
    else
        results_.tasks.insert(at, result);
    // A result recorded with done false can still be replaced by a later one; one with done true
    // is final.
    done_[task] = done;
}

void LessonWalk::end(LocalTime ended) {
    // The first end time stands; later calls change nothing.
    if (!results_.ended)
        results_.ended = ended;
}

int LessonWalk::score() const {
    int sum = 0;
    for (const TaskResult& result : results_.tasks)
        sum += result.score;
    return sum;
}

// Sums the recorded results only, so a task the pupil has not reached adds nothing to the maximum,
// just as it adds nothing to the score.
int LessonWalk::max_score() const {
    int sum = 0;
    for (const TaskResult& result : results_.tasks)
        sum += result.max_score;
    return sum;
}
