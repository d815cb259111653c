#pragma once

// Failure injection for the large allocations of a piece of work. A test binary that links
// failing_allocations.cpp replaces the global operator new, its aligned forms included (and, in the
// builds without the address sanitizer, which keeps calloc for itself, and not on Windows, the C
// library's calloc) with versions that count every allocation of at least LargeAllocationBytes (a
// calloc: LargeZeroedBytes, the size of a graph's matrix) while a LargeAllocationFailure lives, and
// make the k-th of them fail: operator new throws std::bad_alloc, calloc returns null.

#include <cstddef>

constexpr std::size_t LargeAllocationBytes = 4096;
constexpr std::size_t LargeZeroedBytes = std::size_t{4} << 20;

// Whether the blocks taken with calloc (a graph's matrix) count and can fail in this build. (A
// Windows program takes calloc from the C runtime's DLL, where it cannot be replaced.)
#if defined(__SANITIZE_ADDRESS__) || defined(_WIN32)
constexpr bool CountsZeroedBlocks = false;
#else
constexpr bool CountsZeroedBlocks = true;
#endif

class LargeAllocationFailure {
public:
    // Counts the large allocations from now on; the `fail_at`-th of them fails (counted from 1), or
    // none for 0.
    explicit LargeAllocationFailure(std::size_t fail_at);
    ~LargeAllocationFailure();
    LargeAllocationFailure(const LargeAllocationFailure&) = delete;
    LargeAllocationFailure& operator=(const LargeAllocationFailure&) = delete;

    // The large allocations asked for so far, the failed one included.
    std::size_t Counted() const;
    // The most bytes asked for in one allocation so far, 0 if no large one was.
    std::size_t Largest() const;
    bool Failed() const;

    // Notes how many large allocations had been asked for when `block` is given back with
    // operator delete (the object of a graph going, say); ReleasedAfter() tells it, or none while
    // the block is still there.
    void WatchRelease(const void* block);
    bool Released() const;
    std::size_t ReleasedAfter() const;
};
