// The memory that is really there, read from fake trees of proc and control group files.
#include "system_memory.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t MiB = 1ULL << 20;
// The kB of proc files are units of 1024 bytes, so the MemAvailable of 8388608 kB is exactly 8 *
// GiB.
constexpr std::uint64_t GiB = 1ULL << 30;

// A process on a machine with 8 GiB available, 100 MiB in size.
const char* const MemInfo = "MemTotal:       16000000 kB\n"
                            "MemFree:         1000000 kB\n"
                            "MemAvailable:    8388608 kB\n";
// VmSize is the figure that counts against an address-space limit: 102400 kB is 100 MiB, so a
// limit of 1500 MiB leaves 1400 MiB. VmPeak and VmRSS differ from it, so reading either of them
// instead would fail those cases.
const char* const Status = "Name:\tgraph-components\n"
                           "VmPeak:\t  120000 kB\n"
                           "VmSize:\t  102400 kB\n"
                           "VmRSS:\t   50000 kB\n";

// One fake machine: the files laid out under a temporary root, the limit handed over beside them,
// and the answer they must give together.
struct Case {
    const char* what;
    // Relative path -> content; every tree also has proc/meminfo and proc/self/status as above
    // unless it names them itself.
    std::map<std::string, std::string> files;
    // Handed to the function in MemorySources, so the limits of the shell that runs the tests do
    // not matter. NoAddressSpaceLimit is also the expected answer when no source gives a bound.
    std::uint64_t address_space_limit;
    // In bytes. Where usage has passed a limit this is 0, not a wrapped unsigned difference: 1 GiB
    // + 4096 used out of 1 GiB leaves nothing.
    std::uint64_t expected;
};

// GoogleTest calls this to describe the parameter, so a failing case is known by its sentence and
// not only by its index.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

// Ends with a newline, as the kernel's own files do, so the parser has to accept one after the
// number.
std::string Bytes(std::uint64_t n) {
    return std::to_string(n) + "\n";
}

// The line that begins with 0:: names the process's v2 group; the folders below are that group,
// its parent and its grandparent, each ending in a slash so that a file name can be appended.
// These strings are initialised at run time in the order they are defined, so they must stay above
// Cases, which copies them.
const std::string SessionV2 = "0::/user.slice/user-1000.slice/session-2.scope\n";
const std::string SessionV2Folder = "sys/fs/cgroup/user.slice/user-1000.slice/session-2.scope/";
const std::string UserV2Folder = "sys/fs/cgroup/user.slice/user-1000.slice/";
const std::string SliceV2Folder = "sys/fs/cgroup/user.slice/";

// A group's headroom is its limit minus its usage, and the smallest one on the way up to the root
// wins. In the nested v2 case the session has 4 GiB - 100 MiB, the user slice 6 - 5 = 1 GiB and
// the outer slice 7 - 5 = 2 GiB, so 1 GiB is expected. In the nested v1 case lesson leaves 3 GiB -
// 2.25 GiB = 768 MiB, less than the 1948 MiB of room-3. A group bounds nothing when its limit is
// max or unreadable, or when its usage file is absent.
const Case Cases[] = {
    {"no control group, no limit: the system's available memory", {}, NoAddressSpaceLimit, 8 * GiB},
    {"cgroup v2, the own group limited",
     {{"proc/self/cgroup", SessionV2},
      {SessionV2Folder + "memory.max", Bytes(2 * GiB)},
      {SessionV2Folder + "memory.current", Bytes(500 * MiB)},
      {UserV2Folder + "memory.max", "max\n"},
      {UserV2Folder + "memory.current", Bytes(3 * GiB)}},
     NoAddressSpaceLimit,
     2 * GiB - 500 * MiB},
    {"cgroup v2, no limit anywhere",
     {{"proc/self/cgroup", SessionV2},
      {SessionV2Folder + "memory.max", "max\n"},
      {SessionV2Folder + "memory.current", Bytes(500 * MiB)},
      {UserV2Folder + "memory.max", "max\n"},
      {UserV2Folder + "memory.current", Bytes(3 * GiB)}},
     NoAddressSpaceLimit,
     8 * GiB},
    {"cgroup v2, nested: an ancestor's slice has the least headroom",
     {{"proc/self/cgroup", SessionV2},
      {SessionV2Folder + "memory.max", Bytes(4 * GiB)},
      {SessionV2Folder + "memory.current", Bytes(100 * MiB)},
      {UserV2Folder + "memory.max", Bytes(6 * GiB)},
      {UserV2Folder + "memory.current", Bytes(5 * GiB)},
      {SliceV2Folder + "memory.max", Bytes(7 * GiB)},
      {SliceV2Folder + "memory.current", Bytes(5 * GiB)}},
     NoAddressSpaceLimit,
     1 * GiB},
    {"cgroup v2, limit reached: nothing is left",
     {{"proc/self/cgroup", SessionV2},
      {SessionV2Folder + "memory.max", Bytes(1 * GiB)},
      {SessionV2Folder + "memory.current", Bytes(1 * GiB + 4096)}},
     NoAddressSpaceLimit,
     0},
    {"cgroup v2, the root's own files do not hide the group's limit",
     {{"proc/self/cgroup", "0::/app.slice/run-1.service\n"},
      {"sys/fs/cgroup/memory.max", "max\n"},
      {"sys/fs/cgroup/memory.current", Bytes(12 * GiB)},
      {"sys/fs/cgroup/app.slice/run-1.service/memory.max", Bytes(300 * MiB)},
      {"sys/fs/cgroup/app.slice/run-1.service/memory.current", Bytes(100 * MiB)}},
     NoAddressSpaceLimit,
     200 * MiB},
    {"cgroup v2 in a namespace: the group is the hierarchy's root",
     {{"proc/self/cgroup", "0::/\n"},
      {"sys/fs/cgroup/memory.max", Bytes(512 * MiB)},
      {"sys/fs/cgroup/memory.current", Bytes(12 * MiB)}},
     NoAddressSpaceLimit,
     500 * MiB},
    {"cgroup v2 seen from outside a namespace: the walk stays in the hierarchy",
     {{"proc/self/cgroup", "0::/../../other.slice\n"},
      {"sys/fs/cgroup/memory.max", Bytes(512 * MiB)},
      {"sys/fs/cgroup/memory.current", Bytes(12 * MiB)},
      {"sys/fs/cgroup/other.slice/memory.max", Bytes(8 * MiB)},
      {"sys/fs/cgroup/other.slice/memory.current", Bytes(4 * MiB)},
      {"sys/other.slice/memory.max", Bytes(1 * MiB)},
      {"sys/other.slice/memory.current", Bytes(1 * MiB)}},
     NoAddressSpaceLimit,
     4 * MiB},
    {"cgroup v1, nested, the parent's limit is the tighter",
     {{"proc/self/cgroup", "12:pids:/user.slice\n"
                           "5:memory:/lesson/room-3\n"
                           "1:name=systemd:/user.slice\n"},
      {"sys/fs/cgroup/memory/memory.limit_in_bytes", Bytes(9223372036854771712ULL)},
      {"sys/fs/cgroup/memory/memory.usage_in_bytes", Bytes(10 * GiB)},
      {"sys/fs/cgroup/memory/lesson/memory.limit_in_bytes", Bytes(3 * GiB)},
      {"sys/fs/cgroup/memory/lesson/memory.usage_in_bytes", Bytes(2 * GiB + 256 * MiB)},
      {"sys/fs/cgroup/memory/lesson/room-3/memory.limit_in_bytes", Bytes(2 * GiB)},
      {"sys/fs/cgroup/memory/lesson/room-3/memory.usage_in_bytes", Bytes(100 * MiB)}},
     NoAddressSpaceLimit,
     768 * MiB},
    {"cgroup v1 with memory among other controllers, no limit set",
     {{"proc/self/cgroup", "3:cpu,memory,cpuacct:/box\n"},
      {"sys/fs/cgroup/memory/box/memory.limit_in_bytes", Bytes(9223372036854771712ULL)},
      {"sys/fs/cgroup/memory/box/memory.usage_in_bytes", Bytes(1 * GiB)}},
     NoAddressSpaceLimit,
     8 * GiB},
    {"hybrid: a v2 line without memory files and a v1 memory limit",
     {{"proc/self/cgroup", "0::/user.slice\n"
                           "4:memory:/user.slice\n"},
      {"sys/fs/cgroup/memory/user.slice/memory.limit_in_bytes", Bytes(1 * GiB)},
      {"sys/fs/cgroup/memory/user.slice/memory.usage_in_bytes", Bytes(256 * MiB)}},
     NoAddressSpaceLimit,
     768 * MiB},
    {"an address-space limit above the process's size", {}, 1500 * MiB, 1400 * MiB},
    {"an address-space limit tighter than a control group",
     {{"proc/self/cgroup", SessionV2},
      {SessionV2Folder + "memory.max", Bytes(2 * GiB)},
      {SessionV2Folder + "memory.current", Bytes(0)}},
     600 * MiB,
     500 * MiB},
    {"an address-space limit the process has already reached", {}, 90 * MiB, 0},
    {"a control group tighter than the address-space limit",
     {{"proc/self/cgroup", SessionV2},
      {SessionV2Folder + "memory.max", Bytes(300 * MiB)},
      {SessionV2Folder + "memory.current", Bytes(200 * MiB)}},
     4 * GiB,
     100 * MiB},
    {"files that do not read as numbers bound nothing",
     {{"proc/self/cgroup", SessionV2},
      {SessionV2Folder + "memory.max", "a lot\n"},
      {SessionV2Folder + "memory.current", Bytes(200 * MiB)},
      {UserV2Folder + "memory.max", Bytes(1 * GiB)}},
     NoAddressSpaceLimit,
     8 * GiB},
    {"nothing readable at all: no bound",
     {{"proc/meminfo", ""}, {"proc/self/status", ""}},
     NoAddressSpaceLimit,
     NoAddressSpaceLimit},
    {"without the process's size the whole limit counts",
     {{"proc/meminfo", ""}, {"proc/self/status", ""}},
     700 * MiB,
     700 * MiB},
};

// Builds the tree of one case on disk; GoogleTest makes a new fixture object for each case, so
// files of one case are not seen by the next.
class AvailableMemory : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // Defaults go in first and the case's own files then replace them by key. A case that
        // gives proc/meminfo as an empty string therefore gets an empty file, not the default and
        // not a missing one.
        std::map<std::string, std::string> files{{"proc/meminfo", MemInfo},
                                                 {"proc/self/status", Status}};
        for (const auto& [path, content] : GetParam().files)
            files[path] = content;
        for (const auto& [path, content] : files) {
            // An ofstream does not create folders, so without this the write would fail silently
            // and the case would run on an incomplete tree.
            fs::create_directories((root_ / path).parent_path());
            // The temporary stream closes at the end of the statement, so the content is on disk
            // before the test body reads it.
            std::ofstream(root_ / path) << content;
        }
    }

    const TempFolder root_{"graph-memory"};
};

TEST_P(AvailableMemory, IsTheLeastOfEverySource) {
    const Case& c = GetParam();
    // Both the proc and the sys paths are looked up below this root, which keeps the real
    // machine's memory and control groups out of the result.
    EXPECT_EQ(AvailableMemoryBytes(MemorySources{root_.path().string(), c.address_space_limit}),
              c.expected);
}

// No name generator is given, so the cases are numbered by their place in Cases, and inserting a
// row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(FakeTrees, AvailableMemory, testing::ValuesIn(Cases));

} // namespace
