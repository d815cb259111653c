// A program started from a test as a user starts it, in a process of its own: how it ended and
// what it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct CommandRun {
    int status = -1; // as waitpid gives it (Windows: the exit code); -1 when it could not start
    std::string out;
    std::string err;

    bool exited() const;
    // The exit code, or -1 when it did not exit (a signal, or it never started).
    int code() const;
};

// Runs `program` with `args` and waits for it. Its stdout and stderr go to the files "stdout" and
// "stderr" in `folder` and are read back (as text: on Windows without the CR of each line end);
// with `stdout_to` (a device such as /dev/full, say), its stdout goes there instead and `out` stays
// empty.
CommandRun RunCommand(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& folder, const char* stdout_to = nullptr);
