// The trace command writing into a pipe whose reader stops early: POSIX pipes and processes.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

// A reader that stops early ends the trace with an error of its own, not by a signal.
TEST(TraceCommandPipe, AReaderThatStopsEarlyEndsTheTraceWithAnErrorNotASignal) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    std::string program = TRACE_COMMAND;
    std::vector<std::string> args = {program, "--random", "400", "50", "--seed", "1"};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    char head[100];
    ASSERT_GT(read(pipe_ends[0], head, sizeof head), 0);
    close(pipe_ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_NE(WEXITSTATUS(status), 0);
}

// Started with its standard output closed (`>&-`), the trace says so in Russian, not in the
// system's English words.
TEST(TraceCommandPipe, AClosedStandardOutputIsToldInRussian) {
    int err_pipe[2];
    ASSERT_EQ(pipe(err_pipe), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, err_pipe[0]);
    std::string program = TRACE_COMMAND;
    std::string graph = std::string(SOURCE_DIR) + "/graphs/пример.txt";
    std::vector<char*> argv = {program.data(), graph.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(err_pipe[1]);
    std::string err;
    char buffer[512];
    for (ssize_t got; (got = read(err_pipe[0], buffer, sizeof buffer)) > 0;)
        err.append(buffer, static_cast<std::size_t>(got));
    close(err_pipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(err, "Не удалось записать вывод: поток закрыт или не открыт для записи.\n");
}
