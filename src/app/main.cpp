#include "Environment.h"
#include "LessonWindow.h"
#include "Unit1.h"
#include "Unit1File.h"
#include "Unit2.h"
#include "command_line.h"

#include "application.h"
#include "process_start.h"
#include "program_start.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// No display for the window, a failure at start, or the text asked for could not be written.
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// Prints `text` to `stream`; false when it could not be written all.
bool Print(const std::string& text, std::FILE* stream) {
    return std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine line = ParseCommandLine(ProgramArguments(argc, argv));
    if (line.action != CommandLine::Action::Run)
        UseParentConsole();
    switch (line.action) {
    case CommandLine::Action::Help:
        return Print(HelpText, stdout) ? 0 : ExitFailed;
    case CommandLine::Action::Version:
        return Print(VersionText(), stdout) ? 0 : ExitFailed;
    case CommandLine::Action::Refuse:
        Print("graph-components: " + line.problem + "\nСправка: graph-components --help\n", stderr);
        return ExitUsage;
    case CommandLine::Action::Run:
        break;
    }

    // Qt gets the program's name and its own options; without a display to open it ends the
    // program here with one line on stderr.
    std::vector<char*> qt_arguments{argv[0]};
    for (const std::string& option : line.qt_options)
        qt_arguments.push_back(const_cast<char*>(option.c_str()));
    qt_arguments.push_back(nullptr);
    TApplication application(static_cast<int>(qt_arguments.size()) - 1, qt_arguments.data());
    // The memory, the random draws, the screen and the time are the machine's own.
    UseEnvironment(MachineEnvironment());
    return RunGuarded([&line] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        if (line.file) {
            // The file named on the command line loads into the shown window as a chosen one
            // would; a refused file leaves the program running with no graph. A lesson opens
            // beside it for the pupil.
            Form1->Show();
            Application->Dispatch(
                [&](TObject*) {
                    if (IsLessonFile(*line.file))
                        OpenLessonFile(*line.file);
                    else
                        LoadGraphFile(*line.file);
                },
                nullptr);
        }
        Application->Run();
    });
}
