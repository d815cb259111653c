#pragma once

#include <string>
#include <vector>

// What both programs do first, the same way on every system.

// The arguments the program was started with, after its own name, as UTF-8. On Windows they are
// read from the wide command line, so that a file name in any language arrives whole.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes the standard output fit for the program's UTF-8 text: a reader that stops early (`head`)
// makes the next write fail instead of ending the program; a Windows console shows UTF-8.
void PrepareStandardOutput();

// A window program started from a console on Windows has no standard streams of its own: it takes
// the console's, so that `graph-components --help` prints there. Streams that were redirected
// stay as they are. Nothing to do elsewhere.
void UseParentConsole();
