// graph-components-trace: the trace of the component search on one graph, as a table for the
// reader or as CSV for a spreadsheet, computed by the search the window runs.
#include "trace_table.h"

#include "connectivity_matrix.h"
#include "graph_file.h"
#include "graph_file_writer.h"
#include "graph_memory.h"
#include "memory_refusal.h"
#include "random_graph.h"
#include "system_memory.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ExitRefused = 1;
constexpr int ExitUsage = 2;

// The bounds of the window's spin edits for a random graph.
constexpr int MinVertices = 1;
constexpr int MaxVertices = 99999;
constexpr int MinPercent = 0;
constexpr int MaxPercent = 100;

const char* const Help =
    "Использование:\n"
    "  graph-components-trace [--csv] [--no-stack] ФАЙЛ\n"
    "  graph-components-trace [--csv] [--no-stack] --random N P [--seed S] [--save ФАЙЛ]\n"
    "\n"
    "Печатает ход поиска компонент связности в глубину со стеком, шаг за шагом, так же,\n"
    "как его показывает программа «Выявление компонент связности на графе» по кнопке\n"
    "«Следующий шаг»: одна строка на шаг, включая шаги с пустым стеком и последний шаг.\n"
    "\n"
    "Граф:\n"
    "  ФАЙЛ            файл графа: число вершин, затем пары номеров вершин (с 1)\n"
    "  --random N P    случайный граф из N вершин (1..99999), каждая пара вершин\n"
    "                  соединена с вероятностью P процентов (0..100)\n"
    "  --seed S        начальное значение генератора (целое от 0 до 18446744073709551615):\n"
    "                  с одним и тем же S получается один и тот же граф; без него\n"
    "                  генератор запускается от часов, как в окне программы, а взятое\n"
    "                  значение пишется в поток ошибок\n"
    "  --save ФАЙЛ     записать случайный граф в файл графа, который загружает окно\n"
    "\n"
    "Вывод:\n"
    "  по умолчанию    таблица Markdown: «Шаг», «Действие» (новый корень, продвижение,\n"
    "                  возврат, стек пуст, конец), «Вершина», «Стек» (как в строке стека\n"
    "                  окна), «Компонент» (счётчик компонент после шага), «Цвет» (цвет\n"
    "                  законченной вершины); после таблицы — итог, как в окне\n"
    "  --csv           CSV с заголовком step,action,vertex,stack,components,colour;\n"
    "                  action — root, advance, retreat, empty или final; colour — номер\n"
    "                  цвета компоненты от 0 до 11\n"
    "  --no-stack      без столбца стека (на больших графах он очень длинный)\n"
    "  --help          эта справка\n"
    "\n"
    "Пример:\n"
    "  graph-components-trace --random 8 20 --seed 1 --save граф.txt\n"
    "  graph-components-trace --csv граф.txt > ход.csv\n"
    "\n"
    "Код выхода: 0 — готово, 1 — граф не загружен или вывод не записан,\n"
    "2 — неверные параметры.\n";

struct Request {
    std::optional<std::string> file;
    bool random = false;
    int vertices = 0;
    int percent = 0;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> save;
    TraceOptions trace;
    bool help = false;
};

// A bad command line: the message says what is wrong.
struct UsageError {
    std::string message;
};

template <class Number> std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int ParseBounded(std::string_view text, const char* what, int min, int max) {
    const std::optional<long long> value = ParseNumber<long long>(text);
    if (!value || *value < min || *value > max)
        throw UsageError{std::string(what) + " должно быть целым числом от " + std::to_string(min) +
                         " до " + std::to_string(max) + ", а не «" + std::string(text) + "»."};
    return static_cast<int>(*value);
}

Request ParseArguments(int argc, char** argv) {
    Request request;
    std::vector<std::string_view> args(argv + 1, argv + argc);
    bool options_end = false;
    auto value_of = [&](std::size_t& i, std::string_view option) {
        if (i + 1 >= args.size())
            throw UsageError{"После " + std::string(option) + " не хватает значения."};
        return args[++i];
    };
    auto once = [](bool given, std::string_view option) {
        if (given)
            throw UsageError{"Параметр " + std::string(option) + " указан дважды."};
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (options_end || arg == "-" || !arg.starts_with("-")) {
            if (request.file)
                throw UsageError{"Указано больше одного файла графа: «" + *request.file + "» и «" +
                                 std::string(arg) + "»."};
            request.file = std::string(arg);
        } else if (arg == "--") {
            options_end = true;
        } else if (arg == "--help" || arg == "-h") {
            request.help = true;
        } else if (arg == "--csv") {
            once(request.trace.format == TraceFormat::Csv, arg);
            request.trace.format = TraceFormat::Csv;
        } else if (arg == "--no-stack") {
            once(!request.trace.stack, arg);
            request.trace.stack = false;
        } else if (arg == "--random") {
            once(request.random, arg);
            request.random = true;
            request.vertices =
                ParseBounded(value_of(i, arg), "Число вершин", MinVertices, MaxVertices);
            request.percent = ParseBounded(value_of(i, "--random N"), "Вероятность связи, %,",
                                           MinPercent, MaxPercent);
        } else if (arg == "--seed") {
            once(request.seed.has_value(), arg);
            const std::string_view text = value_of(i, arg);
            request.seed = ParseNumber<std::uint64_t>(text);
            if (!request.seed)
                throw UsageError{"Начальное значение --seed должно быть целым числом от 0 до "
                                 "18446744073709551615, а не «" +
                                 std::string(text) + "»."};
        } else if (arg == "--save") {
            once(request.save.has_value(), arg);
            request.save = std::string(value_of(i, arg));
        } else {
            throw UsageError{"Неизвестный параметр «" + std::string(arg) + "»."};
        }
    }
    if (request.help)
        return request;
    if (request.file && request.random)
        throw UsageError{"Укажите либо файл графа, либо --random, но не оба сразу."};
    if (!request.file && !request.random)
        throw UsageError{"Не указан граф: нужен файл графа или --random N P."};
    if (!request.random && request.seed)
        throw UsageError{"Параметр --seed относится только к --random."};
    if (!request.random && request.save)
        throw UsageError{"Параметр --save относится только к --random."};
    return request;
}

void Complain(const std::string& message) {
    std::fputs((message + "\n").c_str(), stderr);
}

// The graph of the file, as the window would load it; the window's message when it would not.
std::unique_ptr<CONNECTIVITY_MATRIX> LoadFile(const std::string& path, std::string& refusal) {
    const GraphFileContents contents = read_graph_file(path);
    if (!contents.ok()) {
        refusal = graph_file_message(path, contents.problem);
        return nullptr;
    }
    const int n = contents.vertex_count;
    const std::string memory = memory_refusal(n, matrix_bytes(n), AvailableMemoryBytes());
    if (!memory.empty()) {
        refusal = "Файл \"" + path + "\": " + memory;
        return nullptr;
    }
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
    for (const EDGE& e : contents.edges->stored())
        matrix->cell(e.u, e.v) = 1;
    return matrix;
}

// A random graph drawn as the window draws it: the pairs in the same order from the same source.
std::unique_ptr<CONNECTIVITY_MATRIX> MakeRandom(const Request& request, std::string& refusal) {
    const int n = request.vertices;
    refusal = memory_refusal(n, matrix_bytes(n), AvailableMemoryBytes());
    if (!refusal.empty())
        return nullptr;
    const std::uint64_t seed =
        request.seed ? *request.seed : static_cast<std::uint64_t>(std::time(nullptr));
    // A seed taken from the clock is told, so that the same graph can be made again.
    if (!request.seed)
        std::fputs(("Начальное значение генератора: --seed " + std::to_string(seed) + "\n").c_str(),
                   stderr);
    SeedRandom(seed);
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
    GenerateRandomEdges(*matrix, request.percent * 0.01);
    return matrix;
}

} // namespace

int main(int argc, char** argv) {
    Request request;
    try {
        request = ParseArguments(argc, argv);
    } catch (const UsageError& e) {
        Complain(e.message);
        std::fputs("Справка: graph-components-trace --help\n", stderr);
        return ExitUsage;
    }
    if (request.help) {
        std::fputs(Help, stdout);
        return std::fflush(stdout) == 0 ? 0 : ExitRefused;
    }

    std::string refusal;
    std::unique_ptr<CONNECTIVITY_MATRIX> matrix =
        request.file ? LoadFile(*request.file, refusal) : MakeRandom(request, refusal);
    if (!matrix) {
        Complain(refusal);
        return ExitRefused;
    }
    if (request.save) {
        const std::string problem = write_graph_file(*request.save, *matrix);
        if (!problem.empty()) {
            Complain(problem);
            return ExitRefused;
        }
    }

    // A reader that stops early, such as `head`, closes the pipe: the trace then ends quietly
    // instead of being killed by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    TraceOutput out(STDOUT_FILENO);
    write_trace(*matrix, request.trace, out);
    if (!out.ok()) {
        if (out.error() != EPIPE)
            Complain("Не удалось записать вывод: " + write_error_reason(out.error()) + ".");
        return ExitRefused;
    }
    return 0;
}
