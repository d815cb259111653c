// graph-components-trace: the trace of the component search on one graph, as a table for the
// reader or as CSV for a spreadsheet, computed by the search the window runs.
#include "trace_table.h"

#include "atomic_file.h"
#include "command_arguments.h"
#include "search_method.h"
#include "step_picture.h"
#include "svg_picture.h"
#include "trace_lesson.h"
#include "worksheet.h"
#include "worksheet_pages.h"
#ifdef GC_PDF
#include "pages_module.h"
#endif

#include "connectivity_matrix.h"
#include "file_path.h"
#include "graph_file_writer.h"
#include "graph_formats.h"
#include "graph_memory.h"
#include "memory_refusal.h"
#include "process_start.h"
#include "random_graph.h"
#include "system_error_text.h"
#include "system_memory.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The exit codes are promised to the user at the end of Help, so the two must change together.
// This one also ends a run stopped by an exception.
constexpr int ExitRefused = 1;
// Besides a bad command line, this covers an --at-step beyond the last step, which is found only
// once the graph is there.
constexpr int ExitUsage = 2;

// The bounds of the window's spin edits for a random graph.
constexpr int MinVertices = 1;
// Both ends are allowed: 0 and 100 percent become the probabilities 0 and 1 in MakeRandom.
constexpr int MinPercent = 0;
constexpr int MaxPercent = 100;

// One string joined from adjacent literals, which is what lets the #ifndef in the middle add a
// line to it. The semicolon comes only after the exit codes.
const char* const Help =
    "Использование:\n"
    "  graph-components-trace [--csv] [--no-stack] ФАЙЛ\n"
    "  graph-components-trace [--csv] [--no-stack] --random N P [--seed S] [--save ФАЙЛ]\n"
    "  graph-components-trace [--csv] [--no-stack] --task НОМЕР [--save ФАЙЛ]\n"
    "  graph-components-trace ФАЙЛ|--random N P [--seed S]|--task НОМЕР\n"
    "                         [--svg РИСУНОК.svg [--at-step S|end]]\n"
    "                         [--worksheet ЛИСТ.html] [--pdf ЛИСТ.pdf] [--no-key]\n"
    "  graph-components-trace --results ПАПКА [--lesson УРОК.gclesson]\n"
    "  и с любым из первых четырёх: [--method dfs|bfs]\n"
    "\n"
    "Печатает ход поиска компонент связности в глубину со стеком, шаг за шагом, так же,\n"
    "как его показывает программа «Выявление компонент связности на графе» по кнопке\n"
    "«Следующий шаг»: одна строка на шаг, включая шаги с пустым стеком и последний шаг.\n"
    "С --method bfs — ход поиска в ширину с очередью.\n"
    "\n"
    "Метод поиска (для таблицы, CSV, рисунка и рабочего листа):\n"
    "  --method dfs    в глубину со стеком (по умолчанию)\n"
    "  --method bfs    в ширину с очередью: вместо стека — очередь, от начала к концу\n"
    "                  (столбец «Очередь», в CSV — queue); действия — новый корень, сосед\n"
    "                  в очередь, из очереди, очередь пуста, конец, а в CSV — root,\n"
    "                  discover, finish, empty и final\n"
    "\n"
    "Граф:\n"
    "  ФАЙЛ            файл графа: число вершин, затем пары номеров вершин (с 1);\n"
    "                  или таблица смежности (CSV, TSV), список рёбер, TGF, GraphML, DOT\n"
    "  --random N P    случайный граф из N вершин (1..99999), каждая пара вершин\n"
    "                  соединена с вероятностью P процентов (0..100)\n"
    "  --seed S        начальное значение генератора (целое от 0 до 18446744073709551615):\n"
    "                  с одним и тем же S получается один и тот же граф; без него\n"
    "                  генератор запускается от часов, как в окне программы, а взятое\n"
    "                  значение пишется в поток ошибок\n"
    "  --task НОМЕР    граф задания для тренировки, тот же, что по кнопке «Новое\n"
    "                  задание» с этим номером: номер вида 2-1873 — уровень (1 лёгкое,\n"
    "                  2 среднее, 3 трудное), дефис и вариант от 0 до 9999; один\n"
    "                  номер на любом компьютере даёт один и тот же граф\n"
    "  --save ФАЙЛ     записать случайный граф или граф задания в файл графа,\n"
    "                  который загружает окно\n"
    "\n"
    "Вывод:\n"
    "  по умолчанию    таблица Markdown: «Шаг», «Действие» (новый корень, продвижение,\n"
    "                  возврат, стек пуст, конец), «Вершина», «Стек» (как в строке стека\n"
    "                  окна), «Компонент» (счётчик компонент после шага), «Цвет» (цвет\n"
    "                  законченной вершины), «Пояснение» (что сделал шаг и почему);\n"
    "                  после таблицы — итог, как в окне\n"
    "  --csv           CSV с заголовком step,action,vertex,stack,components,colour;\n"
    "                  action — root, advance, retreat, empty или final; colour — номер\n"
    "                  цвета компоненты от 0 до 11\n"
    "  --no-stack      без столбца стека (на больших графах он очень длинный)\n"
    "  --help          эта справка\n"
    "  --version       версия программы\n"
    "\n"
    "Рисунок и рабочий лист (вместо таблицы на экране):\n"
    "  --svg ФАЙЛ      рисунок графа в SVG, как в окне программы, после шага S\n"
    "  --at-step S     номер шага: 0 (по умолчанию) — граф до поиска, end — после\n"
    "                  последнего шага, с окончательной раскраской\n"
    "  --worksheet ФАЙЛ  рабочий лист для урока: страница HTML для печати на A4 с\n"
    "                  рисунком графа, заданием и пустой таблицей шагов, а с новой\n"
    "                  страницы — ответы: полная таблица и окончательная раскраска\n"
    "  --pdf ФАЙЛ      тот же рабочий лист в PDF, готовый к печати: страницы A4,\n"
    "                  нарисованные программой так же, как окно их печатает\n"
#ifndef GC_PDF
    "                  (в этой сборке, без Qt, --pdf нет)\n"
#endif
    "  --no-key        рабочий лист без ответов (экземпляр для учеников)\n"
    "                  Граф больше 30 вершин или 300 шагов на бумаге плохо читается:\n"
    "                  лист всё равно пишется, а в поток ошибок выводится предупреждение.\n"
    "\n"
    "Итоги класса (вместо хода поиска):\n"
    "  --results ПАПКА  таблица CSV для электронной таблицы (UTF-8, точка с запятой)\n"
    "                  по файлам результатов учеников *.gcresults в папке: строка на\n"
    "                  ученика с баллами за задания и итогом, затем по заданиям средний\n"
    "                  балл, частые ошибки и заблуждения; пропущенные файлы других\n"
    "                  уроков и файлы, которые не прочитать, называются в потоке ошибок\n"
    "  --lesson УРОК   файл урока *.gclesson, чьи результаты собрать; без него в папке\n"
    "                  должны быть результаты одного урока\n"
    "\n"
    "Пример:\n"
    "  graph-components-trace --random 8 20 --seed 1 --save граф.txt\n"
    "  graph-components-trace --csv граф.txt > ход.csv\n"
    "  graph-components-trace граф.txt --worksheet лист.html\n"
    "  graph-components-trace граф.txt --pdf ученики.pdf --no-key\n"
    "  graph-components-trace граф.txt --svg итог.svg --at-step end\n"
    "  graph-components-trace --method bfs граф.txt --worksheet лист-очередь.html\n"
    "  graph-components-trace --task 2-1873 --worksheet лист.html\n"
    "  graph-components-trace --results итоги --lesson урок.gclesson > класс.csv\n"
    "\n"
    "Код выхода: 0 — готово, 1 — граф, урок или итоги не прочитаны или вывод не\n"
    "записан, 2 — неверные параметры.\n";

// GC_VERSION has to be a string literal, because it is joined to its neighbours at compile time.
const char* const Version =
    "graph-components-trace " GC_VERSION "\n"
    "Ход поиска компонент связности в виде таблицы, к программе «Выявление компонент\n"
    "связности на графе», версия " GC_VERSION ".\n"
    "Свободная программа по лицензии MIT.\n";

// What the command line asked for. ParseArguments fills it and checks which options go together;
// Run and WriteFiles then act on it. The flags ending in "given" record that an option was typed,
// which its value cannot show when it equals the default.
struct Request {
    // For a trace, just one of file, random and task is set once ParseArguments returns.
    std::optional<std::string> file;
    bool random = false;
    int vertices = 0;
    int percent = 0;
    // None means that MakeRandom takes the seed from the clock and prints it.
    std::optional<std::uint64_t> seed;
    std::optional<TaskSeed> task;
    std::optional<std::string> save;
    TraceOptions trace;
    bool table_options = false; // --csv or --no-stack given
    // Tells a typed "--method dfs" from no --method at all, so that --results can refuse the
    // first.
    bool method_given = false;
    std::optional<std::string> svg;
    // The step of the SVG picture; none for the final one.
    std::optional<long long> at_step = 0;
    // Needed because at_step starts at 0: "--at-step 0" without --svg is refused, while leaving
    // the option out is fine.
    bool at_step_given = false;
    std::optional<std::string> worksheet;
    std::optional<std::string> pdf;
    // Whether the worksheet carries its answers; --no-key clears it.
    bool key = true;
    bool help = false;
    bool version = false;
    // The class's results instead of a trace.
    std::optional<std::string> results;
    std::optional<std::string> lesson;
};

// Whether two names of output files name one file: one path once "." and ".." and links are
// resolved, or, where both files exist, one file under two names. Written one after the other,
// the second would take the first one's place.
bool SameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    const fs::path first = path_from_utf8(a);
    const fs::path second = path_from_utf8(b);
    std::error_code error;
    // Catches two links to one existing file, which no comparison of paths would show. When
    // neither file exists yet it returns false with an error, and the paths are compared instead.
    if (fs::equivalent(first, second, error))
        return true;
    // The weak form accepts a path whose last parts do not exist, as is usual for an output. If
    // the folder out exists, "out/x/../a.svg" and "out/a.svg" come out equal.
    const fs::path resolved_first = fs::weakly_canonical(first, error);
    if (error)
        return a == b;
    // If either path cannot be resolved, the names as typed are compared, so two identical names
    // are still caught.
    const fs::path resolved_second = fs::weakly_canonical(second, error);
    if (error)
        return a == b;
    return resolved_first == resolved_second;
}

// Reads the whole text as one number or gives nothing. No spaces or plus sign are accepted, and a
// minus only for a signed type, so "-1" is no std::uint64_t.
template <class Number> std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The check of the end refuses trailing characters: "12x" parses as 12 but stops at the x.
    // Empty and overflowing text is reported through the error code.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// `what_must` names the value with its verb in the right gender: "Число вершин должно".
int ParseBounded(std::string_view text, const char* what_must, int min, int max) {
    // Reading into long long lets a number too large for int be compared with the bounds instead
    // of failing as an int.
    const std::optional<long long> value = ParseNumber<long long>(text);
    if (!value || *value < min || *value > max)
        throw UsageError{std::string(what_must) + " быть целым числом от " + std::to_string(min) +
                         " до " + std::to_string(max) + ", а не «" + std::string(text) + "»."};
    // The cast loses nothing, since the value lies between two ints.
    return static_cast<int>(*value);
}

// Works in two stages: the loop reads options in whatever order they come and checks each value by
// itself, then the combinations are checked when all are known. Whatever is wrong leaves as a
// UsageError, which Run turns into a message and ExitUsage.
Request ParseArguments(const std::vector<std::string>& arguments) {
    Request request;
    CommandArguments args(arguments);
    // This pair lives outside the loop, so that each call of take_file sees what an earlier one
    // left there.
    std::string file;
    bool file_given = false;
    const auto value_of = [&args](std::string_view option) { return args.value(option); };
    // Called without an object below, so once must stay a static member. Its first argument says
    // whether the option has already been met.
    const auto once = &CommandArguments::once;
    std::string_view arg;
    while (args.next(arg)) {
        if (!args.option()) {
            args.take_file(arg, file, file_given);
            request.file = file;
        } else if (arg == "--help" || arg == "-h") {
            request.help = true;
        } else if (arg == "--version") {
            request.version = true;
        } else if (arg == "--csv") {
            // The stored format itself marks a repeat, so the check must come before the
            // assignment.
            once(request.trace.format == TraceFormat::Csv, arg);
            request.trace.format = TraceFormat::Csv;
            request.table_options = true;
        } else if (arg == "--no-stack") {
            once(!request.trace.stack, arg);
            request.trace.stack = false;
            request.table_options = true;
        } else if (arg == "--random") {
            // Checked before the values are read, so a second --random is judged as a repeat and
            // not by its numbers.
            once(request.random, arg);
            request.random = true;
            request.vertices =
                ParseBounded(value_of(arg), "Число вершин должно", MinVertices, MaxVertices);
            // The values are taken from the arguments in turn, so N must be read before P. The
            // text "--random N" stands for the option here, because what is wanted now is the
            // value after N.
            request.percent =
                ParseBounded(value_of("--random N"), "Вероятность связи в процентах должна",
                             MinPercent, MaxPercent);
        } else if (arg == "--seed") {
            once(request.seed.has_value(), arg);
            // Kept in a variable because the message below quotes it; a second value_of would go
            // on to another argument.
            const std::string_view text = value_of(arg);
            request.seed = ParseNumber<std::uint64_t>(text);
            if (!request.seed)
                throw UsageError{"Начальное значение --seed должно быть целым числом от 0 до "
                                 "18446744073709551615, а не «" +
                                 std::string(text) + "»."};
        } else if (arg == "--task") {
            once(request.task.has_value(), arg);
            const TaskSeedReading reading = read_task_seed(value_of(arg));
            // An unreadable task number carries its own explanation, which is passed on after the
            // option's name.
            if (!reading.seed)
                throw UsageError{"Параметр --task: " + reading.problem};
            request.task = reading.seed;
        } else if (arg == "--results") {
            once(request.results.has_value(), arg);
            request.results = std::string(value_of(arg));
        } else if (arg == "--lesson") {
            once(request.lesson.has_value(), arg);
            request.lesson = std::string(value_of(arg));
        } else if (arg == "--save") {
            once(request.save.has_value(), arg);
            request.save = std::string(value_of(arg));
        } else if (arg == "--svg") {
            once(request.svg.has_value(), arg);
            request.svg = std::string(value_of(arg));
        } else if (arg == "--at-step") {
            once(request.at_step_given, arg);
            request.at_step_given = true;
            const std::string_view text = value_of(arg);
            if (text == "end") {
                // No value stands for the final step, whose number is unknown until the search has
                // been counted in WriteFiles.
                request.at_step.reset();
            } else {
                // Only the lower bound can be checked here. The upper one depends on the graph and
                // is checked in WriteFiles.
                request.at_step = ParseNumber<long long>(text);
                if (!request.at_step || *request.at_step < 0)
                    throw UsageError{"Номер шага --at-step должен быть целым числом от 0 или "
                                     "словом end, а не «" +
                                     std::string(text) + "»."};
            }
        } else if (arg == "--worksheet") {
            once(request.worksheet.has_value(), arg);
            request.worksheet = std::string(value_of(arg));
        } else if (arg == "--pdf") {
            once(request.pdf.has_value(), arg);
            request.pdf = std::string(value_of(arg));
        } else if (arg == "--method") {
            once(request.method_given, arg);
            request.method_given = true;
            const std::string_view id = value_of(arg);
            request.trace.method = find_search_method(id);
            // The lookup gives null for a name it does not know, and this check keeps that null
            // from WriteFiles, which dereferences the method.
            if (request.trace.method == nullptr)
                throw UsageError{"Метод поиска --method — dfs (в глубину) или bfs (в ширину), а "
                                 "не «" +
                                 std::string(id) + "»."};
        } else if (arg == "--no-key") {
            once(!request.key, arg);
            request.key = false;
        } else {
            throw CommandArguments::unknown(arg);
        }
    }
    // Help and version skip the checks of combinations but not those of the loop: "--help
    // --at-step 3" prints the help, while "--help --at-step x" is a usage error.
    if (request.help || request.version)
        return request;
    if (request.lesson && !request.results)
        throw UsageError{"Параметр --lesson относится только к --results."};
    // Leaves before the checks below, which would otherwise demand a graph that a table of results
    // does not need.
    if (request.results) {
        if (request.file || request.random || request.task || request.save || request.svg ||
            request.worksheet || request.table_options || request.seed || request.at_step_given ||
            !request.key || request.method_given)
            throw UsageError{"С --results печатается только таблица итогов: граф, рисунок, лист "
                             "и параметры таблицы хода поиска к ней не относятся."};
        return request;
    }
    // Counts the sources of the graph: a file together with --task gives 2 and is refused, and the
    // next check refuses 0.
    if ((request.file ? 1 : 0) + (request.random ? 1 : 0) + (request.task ? 1 : 0) > 1)
        throw UsageError{"Укажите один граф: файл графа, --random или --task."};
    if (!request.file && !request.random && !request.task)
        throw UsageError{"Не указан граф: нужен файл графа, --random N P или --task НОМЕР."};
    // A file or a task number already settles the graph, so a seed would have no effect there.
    if (!request.random && request.seed)
        throw UsageError{"Параметр --seed относится только к --random."};
    if (request.file && request.save)
        throw UsageError{"Параметр --save относится только к --random и --task."};
    if (request.at_step_given && !request.svg)
        throw UsageError{"Параметр --at-step относится только к --svg."};
    if (!request.key && !request.worksheet && !request.pdf)
        throw UsageError{"Параметр --no-key относится только к --worksheet и --pdf."};
    // WriteFiles prints no table, so these options would be silently ignored beside a picture or a
    // worksheet.
    if (request.table_options && (request.svg || request.worksheet || request.pdf))
        throw UsageError{"Параметры --csv и --no-stack относятся к таблице на экране, а с --svg, "
                         "--worksheet и --pdf она не печатается."};
#ifndef GC_PDF
    // The option is parsed in every build, so that a build without GC_PDF can explain itself here
    // instead of calling --pdf unknown.
    if (request.pdf)
        throw UsageError{"Эта сборка graph-components-trace не пишет PDF: она собрана без Qt "
                         "(-DGC_GUI=OFF). Рабочий лист для печати из браузера пишет --worksheet."};
#endif
    // Compares two outputs only when both were asked for. It runs before the graph is read, so a
    // clash costs no work and touches no file.
    const auto refuse_one_file = [](const std::optional<std::string>& a,
                                    const std::optional<std::string>& b, const char* what) {
        if (a && b && SameFile(*a, *b))
            throw UsageError{std::string(what) + " не могут быть одним файлом «" + *b + "»."};
    };
    // Four outputs make six pairs, and each has its line here. A fifth kind of output would need
    // four more.
    refuse_one_file(request.svg, request.worksheet, "Рисунок и рабочий лист");
    refuse_one_file(request.save, request.svg, "Граф и рисунок");
    refuse_one_file(request.save, request.worksheet, "Граф и рабочий лист");
    refuse_one_file(request.svg, request.pdf, "Рисунок и PDF");
    refuse_one_file(request.worksheet, request.pdf, "Рабочий лист и PDF");
    refuse_one_file(request.save, request.pdf, "Граф и PDF");
    return request;
}

// Messages go to stderr, so that a table or CSV redirected from stdout holds nothing else. Taking
// a std::string may allocate, which is why main writes its last messages with fputs instead.
void Complain(const std::string& message) {
    std::fputs(message.c_str(), stderr);
    std::fputc('\n', stderr);
}

// The graph file of --save once it has taken its place: a failure after that must not claim that
// no file was changed.
std::string SavedGraph;

// The graph of the file in whatever format it is, as the window would load it; the window's
// message when it would not. The notes (pairs skipped, directed edges read as undirected, ...) go
// to stderr once the graph is there, and the trace goes on.
std::unique_ptr<CONNECTIVITY_MATRIX> LoadFile(const std::string& path, std::string& refusal,
                                              VertexNames& names) {
    const GraphRead contents = read_graph_file_any(path);
    if (!contents.ok()) {
        refusal = contents.problem.message;
        return nullptr;
    }
    const int n = contents.vertex_count;
    // Asked before the matrix is allocated, so a graph too large for the memory available ends in
    // a message rather than a failed allocation. An empty string means there is no objection.
    const std::string memory = memory_refusal(n, matrix_bytes(n), AvailableMemoryBytes());
    if (!memory.empty()) {
        refusal = "Файл \"" + path + "\": " + memory;
        return nullptr;
    }
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
    // One cell is written for each stored edge, with its ends in the order in which the edge keeps
    // them.
    for (const EDGE& e : contents.edges->stored())
        matrix->cell(e.u, e.v) = 1;
    for (const std::string& note : contents.notes)
        Complain(note);
    // Set only when loading succeeds; after a refusal the caller's names are untouched.
    names = VertexNames(contents.names);
    return matrix;
}

// A random graph drawn as the window draws it: the pairs in the same order from the same source.
std::unique_ptr<CONNECTIVITY_MATRIX> MakeRandom(const Request& request, std::string& refusal,
                                                std::uint64_t& seed_used) {
    const int n = request.vertices;
    // The caller's refusal string doubles as the test: empty lets the drawing go on, and otherwise
    // it already holds the message that Run prints.
    refusal = memory_refusal(n, matrix_bytes(n), AvailableMemoryBytes());
    if (!refusal.empty())
        return nullptr;
    // The clock counts whole seconds, so two runs within one second start from the same seed.
    const std::uint64_t seed =
        request.seed ? *request.seed : static_cast<std::uint64_t>(std::time(nullptr));
    // A seed taken from the clock is told, so that the same graph can be made again.
    if (!request.seed)
        std::fputs(("Начальное значение генератора: --seed " + std::to_string(seed) + "\n").c_str(),
                   stderr);
    // Must come before GenerateRandomEdges, or the graph would not follow from the seed that is
    // reported.
    SeedRandom(seed);
    // Handed back for the worksheet, whose Source names the seed even when it came from the clock.
    seed_used = seed;
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
    // Turns percent into a probability: 20 becomes 0.2.
    GenerateRandomEdges(*matrix, request.percent * 0.01);
    return matrix;
}

// Where the graph came from, as a worksheet names it.
std::string Source(const Request& request, std::uint64_t seed) {
    // The seed matters only in the last case; for a file or a task Run leaves it at 0 and it is
    // not used.
    if (request.file)
        return "файл «" + *request.file + "»";
    if (request.task)
        return TaskSource(*request.task);
    // Written as a command that can be typed again to draw the same graph, for example "--random 8
    // 20 --seed 1".
    return "случайный, graph-components-trace --random " + std::to_string(request.vertices) + " " +
           std::to_string(request.percent) + " --seed " + std::to_string(seed);
}

// The worksheets written, as the warning about a large graph names them.
std::string SheetsWritten(const Request& request) {
    if (request.worksheet && request.pdf)
        return "рабочие листы «" + *request.worksheet + "» и «" + *request.pdf + "» записаны";
    // At least one of the two must be set, or the pdf name would be read from an empty optional.
    // WriteFiles calls this only when it has made pages, which guarantees it.
    return "рабочий лист «" + (request.worksheet ? *request.worksheet : *request.pdf) + "» записан";
}

// Every output, the graph file of --save included, is written in full into a new file beside its
// target and brought to the disk first; only when all of them are, the new files take their
// targets' places. A refusal before that leaves every target as it was; a place that cannot be
// taken after others were (which takes a file system failing between two renames in the same
// folders) is told with the files already replaced.
int WriteFiles(const Request& request, CONNECTIVITY_MATRIX& matrix, const VertexNames& names,
               std::uint64_t seed) {
    const SearchMethod& method = *request.trace.method;
    // Counted first, because the final step of the picture, the bound on --at-step and the closing
    // warning all need it.
    const long long steps = count_steps(matrix, method);
    const long long at_step = request.at_step.value_or(steps);
    // The last step itself is allowed: with 20 steps, 20 is accepted and 21 refused. This comes
    // before the first output is opened. Without --svg the step is of no interest.
    if (request.svg && at_step > steps) {
        Complain("Шага " + std::to_string(at_step) + " нет: поиск на этом графе заканчивается " +
                 "на шаге " + std::to_string(steps) + " (--at-step от 0 до " +
                 std::to_string(steps) + " или end).");
        std::fputs("Справка: graph-components-trace --help\n", stderr);
        return ExitUsage;
    }
    // Each output with its target name, in the order opened. The files are held by pointer, so the
    // addresses that open returns stay valid when the vector grows.
    std::vector<std::pair<std::string, std::unique_ptr<AtomicFile>>> files;
    // Gives null when the file could not be opened, so that its writer is skipped. The entry stays
    // in the list all the same, and the finish loop below visits it with the others.
    auto open = [&files](const std::string& path) -> AtomicFile* {
        files.emplace_back(path, std::make_unique<AtomicFile>(path));
        return files.back().second->ok() ? files.back().second.get() : nullptr;
    };
    if (request.svg)
        if (AtomicFile* file = open(*request.svg)) {
            // The step was checked against the count above, so picture_after is asked only for one
            // that exists.
            GraphPicture picture = picture_after(matrix, at_step, method);
            picture.names = names;
            write_svg(picture, matrix_edges(matrix), *file);
        }
    // Made once and shared, so the HTML and the PDF show the same sheet. Whether it is set also
    // tells the end of the function that a worksheet was written.
    std::optional<WorksheetPages> pages;
    if (request.worksheet || request.pdf)
        pages = worksheet_pages(matrix, {Source(request, seed), request.key, 0, &method}, names);
    if (request.worksheet)
        if (AtomicFile* file = open(*request.worksheet))
            write_worksheet(*pages, *file);
#ifdef GC_PDF
    if (request.pdf)
        if (AtomicFile* file = open(*request.pdf)) {
            std::string problem;
            // The pages go into the file's text buffer. A failure returns before the first commit,
            // so no target has been replaced by then.
            if (!draw_pdf_pages(*pages, file->text(), problem)) {
                Complain("Не удалось записать файл \"" + *request.pdf + "\": " + problem + ".");
                return ExitRefused;
            }
        }
#endif
    if (request.save)
        if (AtomicFile* file = open(*request.save))
            write_graph(*file, matrix);
    // This loop must stay apart from the next one. If each file were finished and committed in
    // turn, a disk that filled up at the second would be noticed after the first target had been
    // replaced.
    for (const auto& [path, file] : files) {
        if (!file->finish()) {
            Complain(file->message());
            return ExitRefused;
        }
    }
    // Grows into a list such as «a.svg», «b.html», so that a later failure can name what has
    // already changed.
    std::string replaced;
    for (const auto& [path, file] : files) {
        if (!file->commit()) {
            Complain(file->message() +
                     (replaced.empty() ? "" : " Уже записаны новые файлы: " + replaced + "."));
            return ExitRefused;
        }
        // Added only after the commit has succeeded, so the file that failed is never listed as
        // replaced.
        replaced += (replaced.empty() ? "«" : ", «") + path + "»";
    }
    const int n = matrix.get_vertex_count();
    // Either limit alone is enough to warn. It waits until the commits are done, because its text
    // says the sheets are written, and it does not change the exit code. A picture alone has no
    // pages and brings no warning.
    if (pages && (n > WorksheetMaxVertices || steps > WorksheetMaxSteps))
        Complain("Предупреждение: " + SheetsWritten(request) + ", но граф в " + std::to_string(n) +
                 " вершин и " + std::to_string(steps) +
                 " шагов поиска слишком велик для бумаги: удобен граф не больше " +
                 std::to_string(WorksheetMaxVertices) + " вершин и " +
                 std::to_string(WorksheetMaxSteps) + " шагов.");
    return 0;
}

// Takes the command from its arguments to its exit code: parse, answer help or results, get the
// graph, then either write files or print the trace. Only UsageError is handled here; other
// exceptions pass on to main.
int Run(int argc, char** argv) {
    // What the request names points into these.
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    Request request;
    try {
        request = ParseArguments(arguments);
    } catch (const UsageError& e) {
        Complain(e.message);
        std::fputs("Справка: graph-components-trace --help\n", stderr);
        return ExitUsage;
    }
    if (request.help || request.version) {
        std::fputs(request.help ? Help : Version, stdout);
        // The text may still sit in the buffer after fputs, so a failed write can show only at the
        // flush. If both options were given, the help is printed.
        return std::fflush(stdout) == 0 ? 0 : ExitRefused;
    }

    // This route needs no graph, and its return value serves as the exit code.
    if (request.results)
        return WriteClassTable(*request.results, request.lesson);

    std::string refusal;
    std::uint64_t seed = 0;
    VertexNames names;
    // Just one source is used. LoadFile alone fills names and MakeRandom alone fills seed; both
    // explain a null result in refusal.
    std::unique_ptr<CONNECTIVITY_MATRIX> matrix =
        request.file   ? LoadFile(*request.file, refusal, names)
        : request.task ? TaskGraph(*request.task)
                       : MakeRandom(request, refusal, seed);
    if (!matrix) {
        Complain(refusal);
        return ExitRefused;
    }
    // Tested before --save, because WriteFiles saves the graph itself, together with its other
    // outputs.
    if (request.svg || request.worksheet || request.pdf)
        return WriteFiles(request, *matrix, names, seed);
    // When a table is printed, the graph is saved first, so it is kept even if the output then
    // fails or its reader stops early.
    if (request.save) {
        const std::string problem = write_graph_file(*request.save, *matrix);
        if (!problem.empty()) {
            Complain(problem);
            return ExitRefused;
        }
        // Set only after the file is written, since main reads it as proof that the graph was
        // saved.
        SavedGraph = *request.save;
    }

    // A reader that stops early, such as `head`, closes the pipe: the trace then ends quietly.
    PrepareStandardOutput();
    // Writes to the descriptor rather than through stdout, so errors are asked of this object and
    // not of the C stream.
    TraceOutput out(STDOUT_FILENO);
    write_trace(*matrix, request.trace, out, names);
    if (!out.ok()) {
        // A closed pipe brings no message, but the exit code is still ExitRefused, because the
        // trace was not written to its end.
        if (out.error() != EPIPE) {
            // The phrase may be empty; the message then ends without a colon and a reason.
            const std::string reason = system_error_text(out.error(), FileAccess::Write);
            Complain("Не удалось записать вывод" + (reason.empty() ? "" : ": " + reason) + ".");
        }
        return ExitRefused;
    }
    return 0;
}

} // namespace

// A failure that no check foresaw, running out of memory above all, ends the command with its
// message instead of an abort. The files being written are removed on the way out, so every
// target stays as it was, but for a graph file saved before the trace was printed. Nothing here
// allocates: the memory may be gone.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is itself a std::exception, so its handler must come first. The text has
        // no newline, because one of the two sentences below completes the line.
        std::fputs("Недостаточно памяти, чтобы закончить работу.", stderr);
    } catch (const std::exception& e) {
        // Written in three pieces, since joining them into one string would allocate.
        std::fputs("Работа прервана из-за ошибки: ", stderr);
        std::fputs(e.what(), stderr);
        std::fputs(".", stderr);
    }
    // SavedGraph is a global, so it is still there after the exception has destroyed everything
    // that Run held.
    if (!SavedGraph.empty()) {
        std::fputs(" Граф уже записан в файл «", stderr);
        std::fputs(SavedGraph.c_str(), stderr);
        std::fputs("».\n", stderr);
    } else {
        std::fputs(" Ни один файл не изменён.\n", stderr);
    }
    // Reached only from the handlers above; a normal end returns Run's own code.
    return ExitRefused;
}
