// Blocks of memory aligned beyond malloc's alignment, as the system's C library gives them: the
// aligned forms of operator new in failing_allocations.cpp take theirs from here.
#pragma once

#include <cstddef>

// A block of at least `bytes` at a multiple of `alignment` (a power of two), or null.
void* AllocateAlignedBlock(std::size_t bytes, std::size_t alignment);
// Frees a block of AllocateAlignedBlock (null is allowed).
void FreeAlignedBlock(void* block);
