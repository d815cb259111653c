#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

// Where the figures of the memory are read from. The running program reads its own system; a test
// lays out a tree of files of its own and names its address-space limit.
struct MemorySources {
    // The folder that holds proc/ and sys/: "/" for the running system.
    std::string root = "/";
    // The address-space limit of the process in bytes (`ulimit -v`); empty: the process's own
    // limit, as getrlimit(RLIMIT_AS) gives it. NoAddressSpaceLimit stands for none.
    std::optional<std::uint64_t> address_space_limit;
};

constexpr std::uint64_t NoAddressSpaceLimit = std::numeric_limits<std::uint64_t>::max();

// The memory that this process can still take without pushing the machine into swapping, the
// kernel's out-of-memory killer or a failed allocation: the least of
//  * what the system reports as available (MemAvailable in proc/meminfo),
//  * the headroom, limit minus usage, of the control group the process runs in and of each of its
//    ancestors, for cgroup v2 (memory.max, memory.current) and v1 (memory.limit_in_bytes,
//    memory.usage_in_bytes), the group's path read from proc/self/cgroup,
//  * what the address-space limit leaves above the process's current size (VmSize in
//    proc/self/status).
// A source that cannot be read sets no bound; with none at all the result is the largest value.
// On Windows it is the least of the physical memory available and what the limits of the job
// object the process runs in leave; the sources are not read there.
std::uint64_t AvailableMemoryBytes(const MemorySources& sources = {});
