#include "connectivity_matrix.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Asks for huge pages for a large block. Its pages are taken at the first write to each, and on a
// large sparse matrix those page faults are most of the cost of writing its edges and then reading
// its cells; a huge page takes 512 times fewer. Only blocks of 32 MiB and more: the C library
// gives those a mapping of their own, so the advice concerns no other allocation.
void AdviseHugePages(void* block, std::size_t bytes) {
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

} // namespace

CONNECTIVITY_MATRIX::CONNECTIVITY_MATRIX(int n) {
    error = false;
    vertex_count = valid_vertex_count(n);
    edge_count = 0;
    const auto side = static_cast<std::size_t>(vertex_count);
    if (side > 0) {
        cells.reset(static_cast<int*>(std::calloc(side * side, sizeof(int))));
        if (!cells)
            throw std::bad_alloc();
        AdviseHugePages(cells.get(), side * side * sizeof(int));
    }
}
