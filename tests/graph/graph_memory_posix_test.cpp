// (Its allocation counters use aligned_alloc, which the Windows C library does not have.)
#include "graph_memory.h"

#include "graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <random>
#include <utility>

// This test program counts what operator new hands out, so that the estimates can be held against
// what building really takes. Every allocation function is replaced, the nothrow and the aligned
// forms too, so that every block the program frees came from here, whichever form the test
// framework or the library allocates with. Each block carries its size just in front of what it
// hands out; an aligned block starts as far before that as its alignment asks.
namespace {

constexpr std::size_t kHeader = alignof(std::max_align_t);
std::uint64_t live_bytes = 0;
std::uint64_t peak_bytes = 0;

std::size_t header_for(std::size_t alignment) {
    return std::max(alignment, kHeader);
}

std::size_t& size_field(void* p) {
    return *(static_cast<std::size_t*>(p) - 1);
}

// Null when there is no memory.
void* counted_allocation(std::size_t size, std::size_t alignment) noexcept {
    const std::size_t header = header_for(alignment);
    if (size > std::numeric_limits<std::size_t>::max() - 2 * header)
        return nullptr;
    void* block = nullptr;
    if (alignment <= kHeader) {
        block = std::malloc(size + header);
    } else {
        // aligned_alloc takes whole multiples of the alignment only.
        const std::size_t total = (size + header + alignment - 1) / alignment * alignment;
        block = std::aligned_alloc(alignment, total);
    }
    if (block == nullptr)
        return nullptr;
    void* p = static_cast<char*>(block) + header;
    size_field(p) = size;
    live_bytes += size;
    peak_bytes = std::max(peak_bytes, live_bytes);
    return p;
}

void* counted_or_throw(std::size_t size, std::size_t alignment) {
    void* p = counted_allocation(size, alignment);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

void counted_release(void* p, std::size_t alignment) noexcept {
    if (p == nullptr)
        return;
    live_bytes -= size_field(p);
    std::free(static_cast<char*>(p) - header_for(alignment));
}

std::size_t value(std::align_val_t alignment) {
    return static_cast<std::size_t>(alignment);
}

// The most that was held at once since the last call, above what was held then.
std::uint64_t peak_since(std::uint64_t& start) {
    const std::uint64_t peak = peak_bytes - start;
    start = peak_bytes = live_bytes;
    return peak;
}

} // namespace

void* operator new(std::size_t size) {
    return counted_or_throw(size, 0);
}
void* operator new[](std::size_t size) {
    return counted_or_throw(size, 0);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted_allocation(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted_allocation(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return counted_or_throw(size, value(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return counted_or_throw(size, value(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return counted_allocation(size, value(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return counted_allocation(size, value(alignment));
}

void operator delete(void* p) noexcept {
    counted_release(p, 0);
}
void operator delete[](void* p) noexcept {
    counted_release(p, 0);
}
void operator delete(void* p, std::size_t) noexcept {
    counted_release(p, 0);
}
void operator delete[](void* p, std::size_t) noexcept {
    counted_release(p, 0);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    counted_release(p, 0);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    counted_release(p, 0);
}
void operator delete(void* p, std::align_val_t alignment) noexcept {
    counted_release(p, value(alignment));
}
void operator delete[](void* p, std::align_val_t alignment) noexcept {
    counted_release(p, value(alignment));
}
void operator delete(void* p, std::size_t, std::align_val_t alignment) noexcept {
    counted_release(p, value(alignment));
}
void operator delete[](void* p, std::size_t, std::align_val_t alignment) noexcept {
    counted_release(p, value(alignment));
}
void operator delete(void* p, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    counted_release(p, value(alignment));
}
void operator delete[](void* p, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    counted_release(p, value(alignment));
}

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

TEST(GraphMemory, MatrixTakesFourBytesACell) {
    EXPECT_EQ(matrix_bytes(0), 0u);
    EXPECT_EQ(matrix_bytes(-5), 0u);
    EXPECT_EQ(matrix_bytes(INT_MIN), 0u);
    EXPECT_EQ(matrix_bytes(1), 4u);
    EXPECT_EQ(matrix_bytes(99'999), 39'999'200'004u);
    // The largest int still fits: 4 * (2^31 - 1)^2 = 2^64 - 2^34 + 4.
    EXPECT_EQ(matrix_bytes(INT_MAX), kMax - (std::uint64_t{1} << 34) + 5);
}

TEST(GraphMemory, GraphCountsEveryMemberAndSaturates) {
    EXPECT_EQ(graph_bytes(-7, 0), graph_bytes(0, 0));
    EXPECT_EQ(graph_bytes(INT_MIN, 10), graph_bytes(0, 10));
    EXPECT_LT(graph_bytes(0, 0), 1'000u);

    // 1,000 vertices and 100,000 edges: 4 MB of matrix, 0.8 MB of incidence matrix (two ends an
    // edge, whatever the number of vertices), 0.8 MB of list entries and of copied edges each, and
    // the copied pair set; less than the growing edge list that was read from the file.
    const std::uint64_t both_matrices = 4'000'000 + 800'000;
    EXPECT_GT(graph_bytes(1'000, 100'000), both_matrices + 1'600'000);
    EXPECT_LT(graph_bytes(1'000, 100'000), both_matrices + 6'000'000);
    // The incidence matrix no longer grows with the vertices: 20,000 vertices and 100,000 edges
    // are their 1.6 GB matrix and a few MB besides.
    EXPECT_LT(graph_bytes(20'000, 100'000), matrix_bytes(20'000) + 20'000'000);

    EXPECT_LT(graph_bytes(1'000, 100'000), graph_bytes(1'001, 100'000));
    EXPECT_LT(graph_bytes(1'000, 100'000), graph_bytes(1'000, 100'001));
    EXPECT_LT(graph_bytes(1, std::uint64_t{1} << 40), kMax);

    for (const auto& [n, m] : {std::pair<int, std::uint64_t>{INT_MAX, 0},
                               {INT_MAX, std::uint64_t{1} << 40},
                               {3, kMax},
                               {0, kMax}}) {
        SCOPED_TRACE(testing::Message() << n << ", " << m);
        EXPECT_EQ(graph_bytes(n, m), kMax);
    }
}

// Every form of allocation is counted while its block lives and given back when it is freed by
// its matching form; the aligned forms hand out blocks on their alignment.
TEST(GraphMemory, EveryFormOfNewIsCountedUntilItsDelete) {
    constexpr std::size_t kSize = 100;
    constexpr auto kWide = std::align_val_t{256};
    struct Form {
        const char* name;
        void* (*allocate)();
        void (*release)(void*);
        std::size_t alignment;
    };
    const Form forms[] = {
        {"plain", [] { return ::operator new(kSize); },
         [](void* p) { ::operator delete(p, kSize); }, 1},
        {"array", [] { return ::operator new[](kSize); }, [](void* p) { ::operator delete[](p); },
         1},
        {"nothrow", [] { return ::operator new(kSize, std::nothrow); },
         [](void* p) { ::operator delete(p, std::nothrow); }, 1},
        {"nothrow, freed sized", [] { return ::operator new[](kSize, std::nothrow); },
         [](void* p) { ::operator delete[](p, kSize); }, 1},
        {"aligned", [] { return ::operator new(kSize, kWide); },
         [](void* p) { ::operator delete(p, kSize, kWide); }, 256},
        {"aligned array", [] { return ::operator new[](kSize, kWide); },
         [](void* p) { ::operator delete[](p, kWide); }, 256},
        {"aligned nothrow", [] { return ::operator new(kSize, kWide, std::nothrow); },
         [](void* p) { ::operator delete(p, kWide, std::nothrow); }, 256},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        const std::uint64_t before = live_bytes;
        void* p = form.allocate();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % form.alignment, 0u);
        EXPECT_EQ(live_bytes, before + kSize);
        std::memset(p, 0xAB, kSize);
        form.release(p);
        EXPECT_EQ(live_bytes, before);
    }
}

// GIVEN an edge list of random edges with repeats,
// WHEN it is built and a GRAPH is built from it,
// THEN the GRAPH never holds more than its estimate, and beside its matrix the estimate is at most
// twice what it took.
TEST(GraphMemory, EstimatesCoverWhatBuildingTakes) {
    for (const int n : {1, 2, 30, 200}) {
        SCOPED_TRACE(n);
        std::mt19937 random(static_cast<unsigned>(n));
        std::uniform_int_distribution<int> vertex(0, n - 1);
        std::uint64_t start = live_bytes;
        peak_since(start);

        EDGE_LIST source(n);
        for (int a = 0; a < 6 * n * n / 5 + 10; ++a) {
            source.add_edge(EDGE(vertex(random), vertex(random)));
        }
        const auto m = static_cast<std::uint64_t>(source.get_edge_count());

        {
            const GRAPH g(source);
            const std::uint64_t built = peak_since(start);
            EXPECT_LE(built, graph_bytes(n, m));
            if (n >= 200) {
                // The adjacency matrix may come from the system without passing operator new.
                EXPECT_GE(built * 2, graph_bytes(n, m) - matrix_bytes(n));
            }
        }

        // Taken over, the list is not copied: the estimate is lower, and still covers it.
        start = live_bytes;
        peak_since(start);
        const GRAPH g(std::move(source));
        const std::uint64_t built = peak_since(start);
        EXPECT_LE(built, graph_bytes_taking_edges(n, m));
        EXPECT_LT(graph_bytes_taking_edges(n, m), graph_bytes(n, m));
        if (n >= 200) {
            EXPECT_GE(built * 2, graph_bytes_taking_edges(n, m) - matrix_bytes(n));
        }
    }
}

} // namespace
