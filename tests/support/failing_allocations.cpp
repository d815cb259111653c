/*
 * The global operator new and delete forms all funnel into two allocating and two releasing
 * helpers, one pair for plain blocks and one for aligned ones. Fails counts requests and picks the
 * one to refuse, and NoteRelease spots the watched block on its way out. Their state is a set of
 * file-level atomics shared by all threads; a LargeAllocationFailure holds nothing itself and only
 * resets, arms and reads them.
 */
#include "failing_allocations.h"

#include "aligned_blocks.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so the state is ready for allocations made by static constructors before
// main.
std::atomic<bool> Armed{false};
std::atomic<std::size_t> Count{0};
std::atomic<std::size_t> FailAt{0};
std::atomic<bool> HasFailed{false};
std::atomic<std::size_t> LargestBytes{0};
std::atomic<const void*> Watched{nullptr};
std::atomic<bool> WatchedReleased{false};
std::atomic<std::size_t> CountAtRelease{0};

void NoteRelease(void* block) {
    // The address is dropped once matched, since malloc may hand it out again and a later release
    // must not overwrite the record. The count is stored before the flag, so whoever sees the flag
    // set finds the count in place.
    if (block != nullptr && block == Watched.load()) {
        CountAtRelease = Count.load();
        WatchedReleased = true;
        Watched = nullptr;
    }
}

void Release(void* block) {
    // Noted before the block is freed; afterwards another thread could already own the same
    // address.
    NoteRelease(block);
    std::free(block);
}

void ReleaseAligned(void* block) {
    NoteRelease(block);
    FreeAlignedBlock(block);
}

// Whether this allocation is the one that fails.
bool Fails(std::size_t bytes, std::size_t least = LargeAllocationBytes) {
    if (bytes < least || !Armed.load(std::memory_order_relaxed))
        return false;
    // fetch_add returns the old value, so k counts from 1. With FailAt 3, the third large request
    // reads 2, gets k = 3 and fails, while the fourth gets 4 and goes through. FailAt 0 matches no
    // request.
    const std::size_t k = Count.fetch_add(1) + 1;
    // Raises the maximum without a lock: a failed exchange reloads `largest`, and the loop ends
    // once the stored value is at least `bytes`.
    for (std::size_t largest = LargestBytes.load();
         bytes > largest && !LargestBytes.compare_exchange_weak(largest, bytes);) {
    }
    if (k != FailAt.load())
        return false;
    HasFailed = true;
    return true;
}

void* Allocate(std::size_t bytes) {
    if (Fails(bytes))
        throw std::bad_alloc();
    // malloc(0) may return null, which would pass for exhausted memory, so an empty request takes
    // one byte.
    if (void* block = std::malloc(bytes == 0 ? 1 : bytes))
        return block;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t bytes, std::align_val_t alignment) {
    if (Fails(bytes))
        throw std::bad_alloc();
    if (void* block = AllocateAlignedBlock(bytes, static_cast<std::size_t>(alignment)))
        return block;
    throw std::bad_alloc();
}

} // namespace

LargeAllocationFailure::LargeAllocationFailure(std::size_t fail_at) {
    // Armed is set last, so no allocation is counted before the counters are cleared and the new
    // limit is in place.
    Count = 0;
    LargestBytes = 0;
    HasFailed = false;
    FailAt = fail_at;
    Armed = true;
}

LargeAllocationFailure::~LargeAllocationFailure() {
    Armed = false;
    Watched = nullptr;
}

void LargeAllocationFailure::WatchRelease(const void* block) {
    // The old record is cleared before the address is set; the other way round, a release in
    // between would be wiped out.
    WatchedReleased = false;
    CountAtRelease = 0;
    Watched = block;
}

bool LargeAllocationFailure::Released() const {
    return WatchedReleased;
}

std::size_t LargeAllocationFailure::ReleasedAfter() const {
    // Also 0 when the block went before any large allocation; Released() tells that from a block
    // still there.
    return CountAtRelease;
}

std::size_t LargeAllocationFailure::Counted() const {
    return Count;
}

std::size_t LargeAllocationFailure::Largest() const {
    return LargestBytes;
}

bool LargeAllocationFailure::Failed() const {
    return HasFailed;
}

void* operator new(std::size_t bytes) {
    return Allocate(bytes);
}
void* operator new[](std::size_t bytes) {
    return Allocate(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    // This form may not throw, so an injected failure and a real one both become null here.
    try {
        return Allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return Allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// The language calls this form when a constructor throws after a nothrow new.
void operator delete(void* block, const std::nothrow_t&) noexcept {
    Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Release(block);
}
void operator delete(void* block) noexcept {
    Release(block);
}
void operator delete[](void* block) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}

void* operator new(std::size_t bytes, std::align_val_t alignment) {
    return AllocateAligned(bytes, alignment);
}
void* operator new[](std::size_t bytes, std::align_val_t alignment) {
    return AllocateAligned(bytes, alignment);
}
void* operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(bytes, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, std::align_val_t alignment,
                     const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(bytes, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// Aligned blocks come from AllocateAlignedBlock and must go back through FreeAlignedBlock, so the
// aligned deletes stay apart from the plain ones.
void operator delete(void* block, std::align_val_t) noexcept {
    ReleaseAligned(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    ReleaseAligned(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    ReleaseAligned(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    ReleaseAligned(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    ReleaseAligned(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    ReleaseAligned(block);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(_WIN32)
// The C library's own entry point; calling calloc from the replacement would recurse.
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);

// Only the blocks of a graph's matrix: Qt takes smaller zeroed blocks for its own pictures and
// does not look whether it got them.
extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    // The division checks for overflow before the product is formed, and a zero size is kept away
    // from it. A request that would overflow goes on uncounted to the C library. 1048576 items of
    // 4 bytes make exactly 4 MiB, which is not below the threshold and counts.
    if (size != 0 && count <= static_cast<std::size_t>(-1) / size &&
        Fails(count * size, LargeZeroedBytes))
        return nullptr;
    return __libc_calloc(count, size);
}
#endif
