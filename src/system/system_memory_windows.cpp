#include "system_memory.h"

#include <algorithm>

#include <windows.h>

#include <psapi.h>

namespace {

constexpr std::uint64_t Unbounded = std::numeric_limits<std::uint64_t>::max();

std::uint64_t Headroom(std::uint64_t limit, std::uint64_t used) {
    return limit > used ? limit - used : 0;
}

// What the job object the process runs in still allows it to commit: a job may limit each of its
// processes and all of them together. The process's own commit counts against both; the other
// processes of a job are not seen, so a limit on the whole job is taken as the process's own.
std::uint64_t JobHeadroom() {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION job{};
    if (!::QueryInformationJobObject(nullptr, JobObjectExtendedLimitInformation, &job, sizeof job,
                                     nullptr))
        return Unbounded;
    const DWORD flags = job.BasicLimitInformation.LimitFlags;
    if ((flags & (JOB_OBJECT_LIMIT_PROCESS_MEMORY | JOB_OBJECT_LIMIT_JOB_MEMORY)) == 0)
        return Unbounded;
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    const std::uint64_t used =
        ::GetProcessMemoryInfo(::GetCurrentProcess(),
                               reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                               sizeof counters)
            ? counters.PrivateUsage
            : 0;
    std::uint64_t headroom = Unbounded;
    if ((flags & JOB_OBJECT_LIMIT_PROCESS_MEMORY) != 0)
        headroom = std::min(headroom, Headroom(job.ProcessMemoryLimit, used));
    if ((flags & JOB_OBJECT_LIMIT_JOB_MEMORY) != 0)
        headroom = std::min(headroom, Headroom(job.JobMemoryLimit, used));
    return headroom;
}

} // namespace

// On Windows: the least of the physical memory available and what the job object the process runs
// in still allows. The sources name Linux's files and are not read.
std::uint64_t AvailableMemoryBytes(const MemorySources&) {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    const std::uint64_t physical =
        ::GlobalMemoryStatusEx(&status) ? status.ullAvailPhys : Unbounded;
    return std::min(physical, JobHeadroom());
}
