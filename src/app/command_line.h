#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks of the program. The program's own options are --help and --version
// and one optional file to open at start, a graph or a lesson; Qt's own options (-platform,
// -display, -style and the others) are kept for Qt with their values, in their order.
struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    // The file to open once the main window is shown: a lesson where IsLessonFile says so, which
    // opens for a pupil, otherwise a graph file to load.
    std::optional<std::string> file;
    // Qt's options as given, each followed by its value where it takes one.
    std::vector<std::string> qt_options;
    // For Refuse: what is wrong, one Russian sentence naming the argument.
    std::string problem;
};

// Whether `path` names a lesson file: its name ends in .gclesson, in any case.
bool IsLessonFile(const std::string& path);

// Reads the arguments that follow the program's name. Reads no file and needs no display.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// What --help and --version print.
extern const char* const HelpText;
std::string VersionText();
