#include "aligned_blocks.h"

#include <algorithm>
#include <cstdlib>

void* AllocateAlignedBlock(std::size_t bytes, std::size_t alignment) {
    // aligned_alloc takes a size that is a multiple of the alignment.
    const std::size_t rounded =
        (std::max<std::size_t>(bytes, 1) + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, rounded);
}

void FreeAlignedBlock(void* block) {
    std::free(block);
}
