// The memory a process on Windows can still take: what the system has, and no more than the job
// object it runs in allows.
#include "system_memory.h"

#include <gtest/gtest.h>

#include <windows.h>

TEST(AvailableMemoryOnWindows, IsNoMoreThanThePhysicalMemoryAvailable) {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    ASSERT_TRUE(::GlobalMemoryStatusEx(&status));
    const std::uint64_t available = AvailableMemoryBytes();
    EXPECT_GT(available, 0u);
    EXPECT_LE(available, status.ullTotalPhys);
}

TEST(AvailableMemoryOnWindows, StaysWithinTheMemoryLimitOfTheJobTheProcessRunsIn) {
    constexpr std::uint64_t limit = std::uint64_t{300} << 20;
    ASSERT_GT(AvailableMemoryBytes(), limit) << "the machine has too little memory for the test";
    const HANDLE job = ::CreateJobObjectW(nullptr, nullptr);
    ASSERT_NE(job, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    limits.ProcessMemoryLimit = limit;
    ASSERT_TRUE(
        ::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits));
    ASSERT_TRUE(::AssignProcessToJobObject(job, ::GetCurrentProcess()));
    // Wine (8.0) takes a job's limits without keeping them: it reports none back, not even for the
    // job's own handle. Windows keeps them, and there the test runs.
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION kept{};
    ASSERT_TRUE(::QueryInformationJobObject(job, JobObjectExtendedLimitInformation, &kept,
                                            sizeof kept, nullptr));
    if (kept.BasicLimitInformation.LimitFlags == 0)
        GTEST_SKIP() << "this system keeps no memory limit of a job object (Wine does not)";
    EXPECT_LE(AvailableMemoryBytes(), limit);
    EXPECT_GT(AvailableMemoryBytes(), 0u);
}
