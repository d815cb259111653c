/*
 * Lays a lesson or a class's results out as a PrintedDocument by appending blocks in reading
 * order. lesson_document picks a function by each task's type; that function hands the graph's
 * matrix to the document, if the task has a graph, and draws pictures or a worksheet from it. The
 * answers flag appends blocks to watch and predict tasks, goes into the worksheet's choices for an
 * exercise and does not reach construction tasks. class_table_document takes its cells and task
 * headings from ClassTable and adds the sections on mistakes and left-out files only when they
 * have something to list.
 */
#include "lesson_sheets.h"

#include "lesson_graph.h"
#include "lesson_walk.h"
#include "search_method.h"
#include "short_text.h"
#include "step_picture.h"

#include <memory>
#include <utility>

namespace {

// Returns a reference, not a copy: exercise_task stores its address in the worksheet's choices.
const SearchMethod& method_of(LessonMethod method) {
    return method == LessonMethod::DepthFirst ? DepthFirstSearch() : BreadthFirstSearch();
}

// The graph's matrix, kept by the document for its pictures.
CONNECTIVITY_MATRIX& keep_graph(PrintedDocument& document, const LessonGraph& graph) {
    // The matrix itself is on the heap behind a shared pointer, so the reference returned stays
    // good when later tasks make this vector grow.
    document.graphs.push_back(std::shared_ptr<CONNECTIVITY_MATRIX>(matrix_of(graph)));
    return *document.graphs.back();
}

WorksheetPicture picture_of(CONNECTIVITY_MATRIX& matrix, long long steps,
                            const SearchMethod& method) {
    // The steps are counted from the search's start, so 0 pictures the graph before the search.
    // Tasks that name no method pass the depth-first one with 0 steps.
    return {picture_after(matrix, steps, method), matrix_edges(matrix)};
}

std::string graph_words(const LessonGraph& graph) {
    return "вершин " + std::to_string(graph.vertex_count) + ", рёбер " +
           std::to_string(graph.edges.size());
}

void add_text(PrintedDocument& document, const std::string& text, bool bold = false) {
    // The braces nest the paragraph, its list of runs and the one run of text with its weight.
    document.blocks.emplace_back(DocumentParagraph{{{text, bold}}});
}

void add_answer(PrintedDocument& document, const std::string& answer) {
    document.blocks.emplace_back(DocumentParagraph{{{"Ответ: ", true}, {answer, true}}});
}

void watch_task(PrintedDocument& document, const WatchTask& task, bool answers) {
    const SearchMethod& method = method_of(task.method);
    CONNECTIVITY_MATRIX& matrix = keep_graph(document, task.graph);
    add_text(document, "Граф: " + graph_words(task.graph) + ".");
    document.blocks.emplace_back(picture_of(matrix, 0, method));
    // Step 0 asks about the state before the search, so neither a count nor the method's title is
    // printed; step 3 gives «Сделайте 3 шага» and the title in brackets.
    const std::string steps = task.step == 0
                                  ? "Не начиная поиска"
                                  : "Сделайте " + count_words(task.step, "шаг", "шага", "шагов") +
                                        " (" + std::string(method.title()) + ")";
    document.blocks.emplace_back(DocumentParagraph{
        {{steps + " и ответьте на вопрос: "}, {task.question, true}, {" Ответ: ____________"}}});
    // Everything above is the same on both kinds of sheet; the answers are only added after it.
    if (!answers)
        return;
    // The answer comes from the task as the lesson stores it, while the picture below is made by
    // running the search for task.step steps.
    add_answer(document, watch_answer_text(task.answer));
    add_text(document, "Граф после шага " + std::to_string(task.step) + ":");
    document.blocks.emplace_back(picture_of(matrix, task.step, method));
}

void predict_task(PrintedDocument& document, const PredictTask& task, bool answers) {
    CONNECTIVITY_MATRIX& matrix = keep_graph(document, task.graph);
    add_text(document, "Граф: " + graph_words(task.graph) + ".");
    document.blocks.emplace_back(picture_of(matrix, 0, DepthFirstSearch()));
    document.blocks.emplace_back(
        DocumentParagraph{{{"Не выполняя поиска, ответьте: "},
                           {"сколько компонент связности у этого графа?", true},
                           {" Ответ: ______"}}});
    if (answers)
        add_answer(document, std::to_string(component_count(task.graph)));
}

void exercise_task(PrintedDocument& document, const ExerciseTask& task, bool answers) {
    // The variant holds either a seed, from which practice_graph makes the graph, or the graph
    // itself. get_if gives null in the second case, and that null also chooses the source line
    // below.
    const auto* seed = std::get_if<TaskSeed>(&task.graph);
    const LessonGraph graph =
        seed != nullptr ? practice_graph(*seed) : std::get<LessonGraph>(task.graph);
    CONNECTIVITY_MATRIX& matrix = keep_graph(document, graph);
    WorksheetChoices choices;
    choices.source =
        seed != nullptr ? task_title(*seed) : "граф урока (" + graph_words(graph) + ")";
    choices.key = answers;
    choices.method = &method_of(task.method);
    DocumentWorksheet worksheet{worksheet_pages(matrix, choices, VertexNames())};
    // The worksheet is built to stand alone. Here lesson_document has already put a heading over
    // the task and one line for the pupil's name at the top, so both are emptied to keep them from
    // being printed twice.
    worksheet.pages.heading.clear();
    worksheet.pages.pupil_line.clear();
    document.blocks.emplace_back(std::move(worksheet));
}

void construction_task(PrintedDocument& document, const ConstructionTask& task) {
    // A task with a start graph asks the pupil to change it and shows its picture after the
    // conditions; one without asks for a new graph and leaves an empty frame.
    add_text(document, task.start ? "Измените граф на рисунке так, чтобы выполнялись все условия:"
                                  : "Нарисуйте граф, для которого выполняются все условия:");
    DocumentTable conditions;
    conditions.header = {"№", "Условие"};
    // One flag for each column of the header, true where the column holds numbers; the two lists
    // must keep the same length and order.
    conditions.numbers = {true, false};
    for (std::size_t k = 0; k < task.conditions.size(); ++k)
        conditions.rows.push_back({std::to_string(k + 1), condition_statement(task.conditions[k])});
    document.blocks.emplace_back(std::move(conditions));
    if (task.start) {
        CONNECTIVITY_MATRIX& matrix = keep_graph(document, *task.start);
        document.blocks.emplace_back(picture_of(matrix, 0, DepthFirstSearch()));
    } else {
        // Room to draw in.
        DocumentTable room;
        room.header = {"Ваш граф"};
        room.rows = {{""}};
        room.writing_mm = 90;
        document.blocks.emplace_back(std::move(room));
    }
}

// The pointer to member chooses which list of each TaskSummary is read, so that mistakes and
// misconceptions share one layout.
void frequent_table(PrintedDocument& document, const ClassTable& table, const char* heading,
                    const char* what, std::vector<Frequent> TaskSummary::*list) {
    DocumentTable frequent;
    frequent.header = {"Задание", what, "Учеников", "Раз"};
    frequent.numbers = {false, false, true, true};
    for (std::size_t task = 0; task < table.summaries.size(); ++task) {
        const std::vector<Frequent>& of_task = table.summaries[task].*list;
        // Takes the first entries as they stand, at most FrequentListed for each task. Nothing is
        // sorted here, so which ones are printed depends on the order the summaries already have.
        for (std::size_t k = 0; k < of_task.size() && k < FrequentListed; ++k)
            frequent.rows.push_back({table.task_heading(task), of_task[k].text,
                                     std::to_string(of_task[k].pupils),
                                     std::to_string(of_task[k].times)});
    }
    // Checked before anything is appended, so that no heading is left over an empty table.
    if (frequent.rows.empty())
        return;
    document.blocks.emplace_back(DocumentHeading{heading});
    document.blocks.emplace_back(std::move(frequent));
}

} // namespace

PrintedDocument lesson_document(const Lesson& lesson, bool answers) {
    PrintedDocument document;
    document.title = lesson.title + (answers ? ": задания с ответами" : ": задания");
    document.blocks.emplace_back(DocumentHeading{lesson.title});
    add_text(document, "Фамилия, имя: ______________________________ Класс: ________");
    if (!lesson.introduction.empty())
        add_text(document, lesson.introduction);
    for (std::size_t k = 0; k < lesson.tasks.size(); ++k) {
        const LessonTask& task = lesson.tasks[k];
        // Tasks are numbered from 1 on paper, so index 0 becomes task 1.
        document.blocks.emplace_back(DocumentHeading{task_heading(k + 1, task_kind(task))});
        // The last branch takes whatever is left as a construction task. A new kind added to the
        // variant needs its own branch above, or std::get throws std::bad_variant_access for it.
        if (const auto* watch = std::get_if<WatchTask>(&task))
            watch_task(document, *watch, answers);
        else if (const auto* predict = std::get_if<PredictTask>(&task))
            predict_task(document, *predict, answers);
        else if (const auto* exercise = std::get_if<ExerciseTask>(&task))
            exercise_task(document, *exercise, answers);
        else
            construction_task(document, std::get<ConstructionTask>(task));
    }
    return document;
}

PrintedDocument class_table_document(const ClassTable& table, const std::string& folder) {
    PrintedDocument document;
    document.title = "Итоги урока «" + table.lesson.title + "»";
    document.blocks.emplace_back(DocumentHeading{document.title});
    add_text(document, "Папка: " + folder + ". Учеников: " + std::to_string(table.rows.size()) +
                           ". Контрольная сумма урока: " + table.lesson.checksum + ".");
    DocumentTable pupils;
    for (int column = 0; column < table.column_count(); ++column) {
        pupils.header.push_back(table.header(column));
        // Columns 0 to 2 are set as text and those from 3 on as numbers; a column added to
        // ClassTable among the first three would shift this bound.
        pupils.numbers.push_back(column >= 3);
    }
    for (const ClassRow& row : table.rows) {
        std::vector<std::string> cells;
        // The cells run over the same columns as the header, so every row has as many cells as the
        // header has titles.
        for (int column = 0; column < table.column_count(); ++column)
            cells.push_back(table.cell(row, column));
        pupils.rows.push_back(std::move(cells));
    }
    document.blocks.emplace_back(std::move(pupils));

    document.blocks.emplace_back(DocumentHeading{"Задания"});
    DocumentTable tasks;
    tasks.header = {"Задание", "Выполнили", "Средний балл", "Наибольший балл"};
    tasks.numbers = {false, true, true, true};
    for (std::size_t task = 0; task < table.summaries.size(); ++task) {
        const TaskSummary& s = table.summaries[task];
        // When nobody has done the task there is no highest score, and the cell stays empty
        // instead of showing a 0 that would look like a result.
        tasks.rows.push_back({table.task_heading(task), std::to_string(s.done), mean_score_text(s),
                              s.done ? std::to_string(s.max_score) : ""});
    }
    document.blocks.emplace_back(std::move(tasks));
    frequent_table(document, table, "Частые ошибки", "Ошибка", &TaskSummary::mistakes);
    frequent_table(document, table, "Частые заблуждения", "Заблуждение",
                   &TaskSummary::misconceptions);

    // One heading serves both lists, so it appears when either has a file. A skipped file is named
    // with the lesson it belongs to; an unreadable one brings its own message.
    if (!table.skipped.empty() || !table.unreadable.empty()) {
        document.blocks.emplace_back(DocumentHeading{"Файлы, не вошедшие в таблицу"});
        for (const SkippedFile& file : table.skipped)
            add_text(document, "Пропущен «" + file.file + "»: результаты другого урока, «" +
                                   file.lesson_title + "».");
        for (const UnreadableFile& file : table.unreadable)
            add_text(document, file.problem);
    }
    return document;
}
