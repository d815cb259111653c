#include "huge_pages.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

void AdviseHugePages(void* block, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::size_t Large = std::size_t{32} << 20;
    if (bytes < Large)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    // madvise accepts only a page-aligned start, so it is rounded up: with pages of 4096 bytes,
    // 10000 becomes 12288, and the length passed drops by the 2288 bytes skipped.
    const std::uintptr_t first = (start + page - 1) / page * page;
    static_cast<void>(
        madvise(reinterpret_cast<void*>(first), start + bytes - first, MADV_HUGEPAGE));
#else
    static_cast<void>(block);
    static_cast<void>(bytes);
#endif
}
