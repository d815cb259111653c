#include "memory_refusal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::uint64_t MB = 1'000'000;
constexpr std::uint64_t GB = 1'000'000'000;

} // namespace

// The refusal names the graph and both amounts in words a teacher reads at a glance; a tiny graph
// under a tight limit needs less than a megabyte, which must not read as "about 0 MB".
TEST(MemoryRefusal, NamesTheGraphAndBothAmounts) {
    struct Case {
        int n;
        std::uint64_t needed;
        std::uint64_t available;
        const char* says;
    };
    // 256 MiB plus an eighth of what is available is kept back for everything else.
    constexpr std::uint64_t margin = 256ULL << 20;
    const Case cases[] = {
        {99999, 40 * GB, 8 * GB,
         "Недостаточно памяти для графа из 99999 вершин: нужно около 40 ГБ, доступно около 6,7 "
         "ГБ."},
        {21, 1600 * MB, margin + 800 * MB,
         "Недостаточно памяти для графа из 21 вершины: нужно около 1,6 ГБ, доступно около 666 МБ."},
        {8, 300'000, 0,
         "Недостаточно памяти для графа из 8 вершин: нужно меньше 1 МБ, доступно около 0 МБ."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(memory_refusal(c.n, c.needed, c.available), c.says) << c.n;
    EXPECT_EQ(memory_refusal(8, 300'000, 8 * GB), "") << "what fits is not refused";
}
