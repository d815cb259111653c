/*
 * Prepares what a tracing worksheet shows, as texts, numbers and pictures, with no layout.
 * worksheet_pages first counts the steps, which limits how many can have been made in class, then
 * walks the search again for the facts the sheet needs before its rows, and only then fills the
 * pages. The answers are not stored: the pages carry a function that replays the search on the
 * same matrix, so the matrix has to outlive them.
 */
#include "worksheet_pages.h"

#include "step_effect.h"
#include "step_picture.h"

#include <algorithm>
#include <utility>

namespace {

// How many characters a line has: a name's letters may take several bytes each.
std::size_t characters(const std::string& line) {
    std::size_t count = 0;
    // In UTF-8 the bytes after a character's first one have the top bits 10, so only the other
    // bytes are counted: «Яна 2» is 8 bytes but 5 characters.
    for (const char c : line)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

// What a walk over the whole search tells the sheet before any of it is laid out.
struct SearchFacts {
    long long steps = 0;
    int components = 0;
    // The state after the steps made in class.
    std::string stack_then;
    int components_then = 0;
    // The longest stack line of the steps to fill in.
    std::size_t widest_stack = 0;
};

SearchFacts Walk(CONNECTIVITY_MATRIX& matrix, const SearchMethod& method, long long from_step,
                 const VertexNames& names) {
    SearchFacts facts;
    std::string line;
    const SearchWalk walk = walk_steps(matrix, method, [&](const StepRow& row) {
        line.clear();
        row.append_stack(line, names);
        // For an empty line find_last_not_of gives npos, and npos + 1 wraps to 0: stack_then is
        // then empty, which StartSentence tests for.
        if (row.step == from_step) {
            // The window's stack line ends in a space.
            facts.stack_then = line.substr(0, line.find_last_not_of(' ') + 1);
            facts.components_then = row.components;
        }
        // Steps made in class are left out: the key does not list them, and a deep stack there
        // would widen its column for nothing. The line's last space is counted too.
        if (row.step > from_step)
            facts.widest_stack = std::max(facts.widest_stack, characters(line));
        return true;
    });
    facts.steps = walk.steps;
    facts.components = walk.components;
    return facts;
}

// The words the instructions call the vertices of a line by.
const char* LineItems(const VertexNames& names) {
    return names.named() ? "имена вершин" : "номера вершин";
}

// Plain runs alternate with the bold names of the five actions, and the last run is plain:
// worksheet_pages appends StartSentence's text to it, which would otherwise come out bold.
std::vector<WorksheetRun> StackInstruction(const VertexNames& names) {
    return {
        {"Найдите компоненты связности этого графа поиском в глубину со стеком, шаг за шагом. "
         "На каждом шаге выполняется одно действие: "},
        {"новый корень", true},
        {" — в пустой стек кладётся непосещённая вершина с наименьшим номером; "},
        {"продвижение", true},
        {" — в стек кладётся непосещённый сосед верхней вершины с наименьшим номером; "},
        {"возврат", true},
        {" — у верхней вершины нет непосещённых соседей, она пройдена и снимается со стека; "},
        {"стек пуст", true},
        {" — компонента найдена целиком; "},
        {"конец", true},
        {" — непосещённых вершин не осталось. Запишите в таблицу для каждого шага действие, стек "
         "после шага (" +
         std::string(LineItems(names)) + " снизу вверх) и число найденных компонент."},
    };
}

// Follows the pattern of StackInstruction, with the last run plain as well. The vertices are asked
// for from the front of the queue to its end, the order in which StartSentence gives them.
std::vector<WorksheetRun> QueueInstruction(const VertexNames& names) {
    return {
        {"Найдите компоненты связности этого графа поиском в ширину с очередью, шаг за шагом. "
         "На каждом шаге выполняется одно действие: "},
        {"новый корень", true},
        {" — в пустую очередь ставится непосещённая вершина с наименьшим номером; "},
        {"сосед в очередь", true},
        {" — в конец очереди ставится непосещённый сосед первой вершины очереди с наименьшим "
         "номером; "},
        {"из очереди", true},
        {" — у первой вершины очереди нет непосещённых соседей, она пройдена и убирается из "
         "очереди; "},
        {"очередь пуста", true},
        {" — компонента найдена целиком; "},
        {"конец", true},
        {" — непосещённых вершин не осталось. Запишите в таблицу для каждого шага действие, "
         "очередь после шага (" +
         std::string(LineItems(names)) + " от начала к концу) и число найденных компонент."},
    };
}

// Where the pupil starts when the first steps were made in class: the picture shows the squares
// after them, but not the order of the stack, which the sentence gives.
std::string StartSentence(long long made, const SearchFacts& facts, bool queue) {
    // Called only with made of at least 1. With 3 steps made the text speaks of steps 1–3, of the
    // graph after step 3 and of going on from step 4; its leading space parts it from the
    // instruction before it.
    const std::string step = std::to_string(made);
    std::string text = made == 1 ? " Шаг 1 уже сделан" : " Шаги 1–" + step + " уже сделаны";
    text += ", и рисунок показывает граф после шага " + step + ": ";
    if (queue)
        text += facts.stack_then.empty() ? "очередь пуста"
                                         : "в очереди от начала к концу " + facts.stack_then;
    else
        text += facts.stack_then.empty() ? "стек пуст" : "в стеке снизу вверх " + facts.stack_then;
    text += ", найдено компонент: " + std::to_string(facts.components_then) +
            ". Продолжите таблицу с шага " + std::to_string(made + 1) + ".";
    return text;
}

WorksheetPicture PictureAt(CONNECTIVITY_MATRIX& matrix, long long steps, const SearchMethod& method,
                           const VertexNames& names) {
    GraphPicture picture = picture_after(matrix, steps, method);
    picture.names = names;
    return {std::move(picture), matrix_edges(matrix)};
}

} // namespace

WorksheetPages worksheet_pages(CONNECTIVITY_MATRIX& matrix, const WorksheetChoices& choices,
                               const VertexNames& names) {
    const SearchMethod& method = *choices.method;
    // The methods are told apart by address: choices.method must point to the object
    // BreadthFirstSearch() returns to get the queue's wording, and any other method gets the
    // stack's.
    const bool queue = &method == &BreadthFirstSearch();
    const long long steps = count_steps(matrix, method);
    // At least one step is left to fill in: of 9 steps, a from_step of 20 becomes 8, and the table
    // holds step 9 alone. The final step is counted too, so steps is at least 1 and the bounds are
    // in order.
    const long long made = std::clamp(choices.from_step, 0LL, steps - 1);
    const SearchFacts facts = Walk(matrix, method, made, names);
    const std::string line = std::string(method.line_name());

    // The stack column is held between 4 and 40 characters: a widest line of 2 gives 4, one of 90
    // gives 40.
    WorksheetPages pages{
        .title = "Компоненты связности: упражнение",
        .heading = "Компоненты связности: " + std::string(method.title()),
        .pupil_line = "Фамилия, имя: ______________________________ Класс: ________",
        .source_line = "Граф: " + choices.source,
        .exercise_picture = PictureAt(matrix, made, method, names),
        .instruction = queue ? QueueInstruction(names) : StackInstruction(names),
        .exercise_columns = {"Шаг", "Действие", line, "Компонент"},
        .first_step = made + 1,
        .last_step = steps,
        .key = choices.key,
        .key_heading = "Ответы",
        .answer_columns = {"Шаг", "Действие", "Вершина", line, "Компонент", "Цвет", "Пояснение"},
        .answers = {},
        .stack_column = std::clamp<std::size_t>(facts.widest_stack, 4, 40),
        .result = "Выявлено компонент связности: " + std::to_string(facts.components),
        .final_caption = "Раскраска после последнего шага:",
        .final_picture = PictureAt(matrix, steps, method, names),
    };
    if (made > 0)
        pages.instruction.back().text += StartSentence(made, facts, queue);
    // The matrix is captured by reference and the method by its address, so both must still exist
    // whenever the function is called; names and first are copies.
    pages.answers = [&matrix, method = &method, first = made + 1,
                     names](const WorksheetAnswerVisitor& visit) {
        walk_steps(matrix, *method, [&](const StepRow& row) {
            // The walk starts at the first step, so those made in class are passed over without a
            // visit; true keeps it going.
            if (row.step < first)
                return true;
            WorksheetAnswer answer;
            answer.step = std::to_string(row.step);
            answer.action = row.action();
            row.append_vertex(answer.vertex, names);
            row.append_stack(answer.stack, names);
            answer.components = std::to_string(row.components);
            answer.colour = row.colour();
            answer.explanation = row.explanation(matrix, names);
            visit(answer);
            return true;
        });
    };
    return pages;
}
