/*
 * Turns the arguments after the program's name into a CommandLine for main to act on, and holds
 * the texts that --help and --version print. ParseCommandLine walks the arguments in order through
 * CommandArguments and sorts each into the file to open, one of the program's own options, or an
 * option kept for Qt. --help and --version end the walk at once. A UsageError thrown on the way
 * becomes the Refuse action, so a refusal reaches the caller in the returned value. IsLessonFile
 * plays no part in parsing: main asks it later, to choose how to open the file.
 */
#include "command_line.h"

#include "command_arguments.h"
#include "lesson_file.h"

#include <algorithm>
#include <array>
#include <string_view>

const char* const HelpText =
    "Использование: graph-components [ФАЙЛ]\n"
    "\n"
    "Учебная программа «Выявление компонент связности на графе»: показывает по шагам,\n"
    "как поиск в глубину со стеком находит компоненты связности неориентированного графа.\n"
    "\n"
    "  ФАЙЛ        файл графа, который загружается сразу после запуска, как по кнопке\n"
    "              «Загрузить граф из файла...»: число вершин, затем пары номеров\n"
    "              вершин (с 1), разделённые пробелами или переводами строк;\n"
    "              или урок (*.gclesson), который открывается для ученика\n"
    "  --help      показать эту справку и выйти\n"
    "  --version   показать версию программы и выйти\n"
    "\n"
    "Понимаются и общие параметры Qt, например -platform, -display, -style.\n"
    "\n"
    "Код выхода: 0 — окно программы закрыто, 1 — нет дисплея для окна,\n"
    "2 — неверные параметры.\n";

std::string VersionText() {
    return "graph-components " GC_VERSION "\n"
           "Выявление компонент связности на графе, версия " GC_VERSION ".\n"
           "Свободная программа по лицензии MIT.\n";
}

namespace {

// Qt's own options, as Qt 6 reads them: the application object's, the widgets', and those of the
// X11 platform plugin. Each may be written with one dash or two.
constexpr std::array<std::string_view, 16> QtOptionsWithValue = {"platform",
                                                                 "platformpluginpath",
                                                                 "platformtheme",
                                                                 "plugin",
                                                                 "qwindowgeometry",
                                                                 "geometry",
                                                                 "qwindowtitle",
                                                                 "title",
                                                                 "qwindowicon",
                                                                 "icon",
                                                                 "session",
                                                                 "display",
                                                                 "name",
                                                                 "visual",
                                                                 "style",
                                                                 "stylesheet"};
// These take no value, so the argument after one of them is read on its own and may be the file.
constexpr std::array<std::string_view, 6> QtFlags = {"reverse", "widgetcount", "testability",
                                                     "nograb",  "dograb",      "sync"};
// The options that Qt also takes as one word: -style=fusion.
constexpr std::array<std::string_view, 3> QtOptionsWithJoinedValue = {"style", "stylesheet",
                                                                      "qmljsdebugger"};

// N is deduced, so the three tables of different lengths share one search. The match is exact and
// case-sensitive: "Style" is not found.
template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

bool IsLessonFile(const std::string& path) {
    // The extension has to be in lower case itself, because only the path's letters are lowered
    // below.
    const std::string_view extension = LessonExtension;
    // A shorter path cannot end in the extension, and without this test the iterator below would
    // start before the path's beginning.
    if (path.size() < extension.size())
        return false;
    // Lowers ASCII capitals by adding 32, so 'G' (71) becomes 'g' (103); other bytes are compared
    // as they are, whatever the locale.
    return std::equal(
        extension.begin(), extension.end(), path.end() - extension.size(),
        [](char e, char c) { return e == (c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c); });
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    CommandArguments args(arguments);
    std::string file;
    bool file_given = false;
    try {
        std::string_view arg;
        while (args.next(arg)) {
            if (!args.option()) {
                args.take_file(arg, file, file_given);
                line.file = file;
                continue;
            }
            if (arg == "--help" || arg == "-h") {
                // Arguments after this one are not looked at: "--help --nonsense" shows the help,
                // while "--nonsense --help" is refused.
                line.action = CommandLine::Action::Help;
                return line;
            }
            if (arg == "--version") {
                line.action = CommandLine::Action::Version;
                return line;
            }
            std::string_view name(arg);
            // "-style" and "--style" both become "style" for the tables; what goes to Qt is the
            // argument as typed.
            name.remove_prefix(name.starts_with("--") ? 2 : 1);
            const std::size_t equals = name.find('=');
            // For "-style=fusion" the part before '=' is "style", so the argument goes to Qt
            // whole. The other tables are compared with the full name, '=' included, so
            // "-platform=xcb" matches none of them and ends as unknown.
            if (equals != std::string_view::npos &&
                Among(QtOptionsWithJoinedValue, name.substr(0, equals))) {
                line.qt_options.emplace_back(arg);
            } else if (Among(QtFlags, name)) {
                line.qt_options.emplace_back(arg);
            } else if (Among(QtOptionsWithValue, name)) {
                line.qt_options.emplace_back(arg);
                // Option and value stay two neighbouring entries, since Qt looks for the value in
                // the argument that follows the option.
                line.qt_options.emplace_back(args.value(arg));
            } else {
                throw CommandArguments::unknown(arg);
            }
        }
    } catch (const UsageError& e) {
        // A fresh object, so that no file or Qt option gathered before the error goes out with the
        // refusal.
        CommandLine refused;
        refused.action = CommandLine::Action::Refuse;
        refused.problem = e.message;
        return refused;
    }
    return line;
}
