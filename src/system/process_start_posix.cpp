#include "process_start.h"

#include <csignal>

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    // With argc 0 there is no program name to skip, and the range stays empty.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void PrepareStandardOutput() {
    std::signal(SIGPIPE, SIG_IGN);
}

void UseParentConsole() {}
