// The trace command as a teacher runs it on a large graph: a random graph of 20,000 vertices at
// 1 %, made, searched and printed without the stack column, from the start of the process to its
// end, the output thrown away.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

bool RunTrace(std::vector<std::string> args) {
    std::string program = TRACE_COMMAND;
    std::vector<char*> argv{program.data()};
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void BM_TraceRandomGraph(benchmark::State& state) {
    const std::string n = std::to_string(state.range(0));
    const std::vector<std::string> format =
        state.range(1) != 0 ? std::vector<std::string>{"--csv"} : std::vector<std::string>{};
    for (auto _ : state) {
        std::vector<std::string> args = {"--no-stack", "--random", n, "1", "--seed", "7"};
        args.insert(args.end(), format.begin(), format.end());
        if (!RunTrace(args))
            state.SkipWithError("the trace command failed");
    }
}
BENCHMARK(BM_TraceRandomGraph)
    ->ArgNames({"N", "Csv"})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseRealTime()
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
