#pragma once

// Huge pages for the large blocks of the layer (the cells of a big grid).

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

// Asks the system to back a large block, not yet written, with huge pages. The pages of a block are
// taken at the first write to each, and on a block of hundreds of megabytes (the cells of the grid
// that shows a large matrix) those page faults cost more than the writes themselves; a huge page
// takes 512 times fewer. A huge page is taken whole, so a block written at scattered places becomes
// resident in whole huge pages. Only blocks of 32 MiB and more: the C library gives those a mapping
// of their own, so the advice concerns no other allocation. It is advice: where the system has no
// huge pages, nothing changes.
inline void AdviseHugePages(void* block, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::size_t Large = std::size_t{32} << 20;
    if (bytes < Large)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) / page * page;
    static_cast<void>(
        madvise(reinterpret_cast<void*>(first), start + bytes - first, MADV_HUGEPAGE));
#else
    static_cast<void>(block);
    static_cast<void>(bytes);
#endif
}
