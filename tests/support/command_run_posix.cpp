/*
 * Starts a program with posix_spawn, its output streams opened onto files by the child's file
 * actions, waits for it to end and then reads the files back.
 */
#include "command_run.h"

#include "file_text.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

bool CommandRun::exited() const {
    // -1 marks a run with no wait status, so it is ruled out before the macro decodes the value.
    return status != -1 && WIFEXITED(status);
}

int CommandRun::code() const {
    return exited() ? WEXITSTATUS(status) : -1;
}

CommandRun RunCommand(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& folder, const char* stdout_to) {
    const std::filesystem::path out =
        stdout_to ? std::filesystem::path(stdout_to) : folder / "stdout";
    const std::filesystem::path err = folder / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> copies = args;
    copies.insert(copies.begin(), program);
    std::vector<char*> argv;
    // The pointers lead into the strings of `copies`, so they are taken only after the program's
    // name is inserted: a later insert would move the strings.
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    CommandRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    // The wait comes before the reading, so that the child has finished writing its files.
    if (waitpid(pid, &run.status, 0) != pid)
        run.status = -1;
    if (!stdout_to)
        run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
}
