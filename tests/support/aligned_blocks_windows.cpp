#include "aligned_blocks.h"

#include <algorithm>
#include <malloc.h>

// The C runtime of Windows has no aligned_alloc; its aligned blocks are freed by _aligned_free.
void* AllocateAlignedBlock(std::size_t bytes, std::size_t alignment) {
    return ::_aligned_malloc(std::max<std::size_t>(bytes, 1), alignment);
}

void FreeAlignedBlock(void* block) {
    ::_aligned_free(block);
}
