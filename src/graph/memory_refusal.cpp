#include "memory_refusal.h"

#include <cmath>

namespace {

// The memory kept free for the system and for everything else the program does.
std::uint64_t SafetyMargin(std::uint64_t available) {
    // With 8 GiB available, 1.25 GiB is kept back.
    return (256ULL << 20) + available / 8;
}

// "40 ГБ", "1,6 ГБ", "340 МБ".
std::string Amount(std::uint64_t bytes) {
    const double gigabytes = static_cast<double>(bytes) / 1e9;
    if (gigabytes >= 10)
        return std::to_string(std::llround(gigabytes)) + " ГБ";
    if (gigabytes >= 1) {
        // Rounding to whole tenths first carries into the units: 1.96 gives 20 tenths, so "2,0".
        const long long tenths = std::llround(gigabytes * 10);
        return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " ГБ";
    }
    return std::to_string(std::llround(gigabytes * 1000)) + " МБ";
}

// "около 340 МБ"; an amount that would round to nothing is "меньше 1 МБ".
std::string About(std::uint64_t bytes) {
    if (bytes > 0 && bytes < 500'000)
        return "меньше 1 МБ";
    return "около " + Amount(bytes);
}

// "из 21 вершины", "из 99999 вершин".
std::string OfVertices(int n) {
    const bool singular = n % 10 == 1 && n % 100 != 11;
    return "из " + std::to_string(n) + (singular ? " вершины" : " вершин");
}

} // namespace

std::string memory_refusal(int n, std::uint64_t needed, std::uint64_t available) {
    const std::uint64_t margin = SafetyMargin(available);
    const std::uint64_t usable = available > margin ? available - margin : 0;
    if (needed <= usable)
        return {};
    return "Недостаточно памяти для графа " + OfVertices(n) + ": нужно " + About(needed) +
           ", доступно " + About(usable) + ".";
}
