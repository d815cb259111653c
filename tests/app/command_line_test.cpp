// The program's command line: its own options, a graph file, and Qt's options passed on to Qt.
#include "command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

struct Accepted {
    std::vector<std::string> arguments;
    Action action;
    std::optional<std::string> file;
    std::vector<std::string> qt_options;
};

TEST(CommandLineParse, SplitsTheFileFromQtsOptions) {
    const std::vector<Accepted> cases = {
        {{}, Action::Run, std::nullopt, {}},
        {{"граф для урока.txt"}, Action::Run, "граф для урока.txt", {}},
        {{"-platform", "offscreen", "g.txt"}, Action::Run, "g.txt", {"-platform", "offscreen"}},
        // A value that looks like an option is still the value.
        {{"g.txt", "--display", "-weird"}, Action::Run, "g.txt", {"--display", "-weird"}},
        {{"-style=fusion", "-reverse", "-stylesheet", "s.qss"},
         Action::Run,
         std::nullopt,
         {"-style=fusion", "-reverse", "-stylesheet", "s.qss"}},
        // After "--" everything is a file name, also what would be Qt's option; "-" is a name too.
        {{"--", "-reverse"}, Action::Run, "-reverse", {}},
        {{"-"}, Action::Run, "-", {}},
        // --help and --version answer at once, whatever follows.
        {{"--help", "--frobnicate"}, Action::Help, std::nullopt, {}},
        {{"g.txt", "-h"}, Action::Help, "g.txt", {}},
        {{"--version", "a", "b"}, Action::Version, std::nullopt, {}},
    };
    for (const Accepted& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += argument + " ";
        SCOPED_TRACE(shown);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.file, c.file);
        EXPECT_EQ(line.qt_options, c.qt_options);
        EXPECT_EQ(line.problem, "");
    }
}

TEST(CommandLineParse, RefusesWhatNeitherTheProgramNorQtKnowsAndSaysWhat) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frobnicate"}, "Неизвестный параметр «--frobnicate»."},
        {{"g.txt", "-platformx", "xcb"}, "Неизвестный параметр «-platformx»."},
        // Qt takes -platform=... nowhere: it would be dropped silently, so it is refused.
        {{"-platform=xcb"}, "Неизвестный параметр «-platform=xcb»."},
        {{"-platform"}, "После параметра -platform не хватает значения."},
        {{"g.txt", "--display"}, "После параметра --display не хватает значения."},
        {{"a.txt", "b.txt"}, "Указано больше одного файла графа: «a.txt» и «b.txt»."},
    };
    for (const auto& [arguments, problem] : cases) {
        SCOPED_TRACE(problem);
        const CommandLine line = ParseCommandLine(arguments);
        EXPECT_EQ(line.action, Action::Refuse);
        EXPECT_EQ(line.problem, problem);
    }
}

TEST(CommandLineTexts, HelpAndVersionAreRussianAndNameTheProgram) {
    const std::string help = HelpText;
    for (const char* part : {"Использование: graph-components [ФАЙЛ]", "--help", "--version",
                             "-platform", "Загрузить граф из файла..."})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    const std::string version = VersionText();
    EXPECT_TRUE(version.starts_with("graph-components ")) << version;
    EXPECT_NE(version.find("версия"), std::string::npos) << version;
}

} // namespace
