/*
 * Estimates the memory still to be had as the smaller of two figures, the system's and the control
 * group's; one that cannot be read counts as unlimited.
 */
#include "system_memory.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace {

std::uint64_t MemAvailableFromProc() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kib = 0;
    std::string unit;
    while (meminfo >> key >> kib) {
        // Takes the rest of the line, unit or not, so that the next read starts at a key.
        std::getline(meminfo, unit);
        if (key == "MemAvailable:")
            return kib * 1024;
    }
    return std::numeric_limits<std::uint64_t>::max();
}

bool ReadNumber(const char* path, std::uint64_t& value) {
    std::ifstream in(path);
    std::string text;
    if (!(in >> text) || text == "max")
        return false;
    std::istringstream parse(text);
    return static_cast<bool>(parse >> value);
}

std::uint64_t CgroupHeadroom() {
    std::uint64_t limit = 0;
    std::uint64_t used = 0;
    // Tries version 2 of the control groups, then version 1. Usage at or above the limit gives 0,
    // as the unsigned difference would wrap.
    if (ReadNumber("/sys/fs/cgroup/memory.max", limit) &&
        ReadNumber("/sys/fs/cgroup/memory.current", used))
        return limit > used ? limit - used : 0;
    if (ReadNumber("/sys/fs/cgroup/memory/memory.limit_in_bytes", limit) &&
        ReadNumber("/sys/fs/cgroup/memory/memory.usage_in_bytes", used))
        return limit > used ? limit - used : 0;
    return std::numeric_limits<std::uint64_t>::max();
}

} // namespace

std::uint64_t AvailableMemoryBytes() {
    return std::min(MemAvailableFromProc(), CgroupHeadroom());
}
