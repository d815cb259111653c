#include "random_graph.h"

#include <cstddef>
#include <utility>

namespace {

// A 64-bit linear congruential generator (Knuth's MMIX constants) whose draw is the top 15 bits
// of its state, the bits of the longest period. One multiply-add a draw: the C library's rand()
// takes a lock on every call.
class Generator15 {
public:
    void Seed(std::uint64_t seed) {
        // Seeds a second apart must not give sequences that start alike: mixed by SplitMix64.
        seed += 0x9E3779B97F4A7C15ULL;
        seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9ULL;
        seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBULL;
        state_ = seed ^ (seed >> 31);
    }

    int Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>(state_ >> 49);
    }

private:
    std::uint64_t state_ = 0;
};

Generator15 Generator;
std::function<int()> DrawSource;

// The loop of the generation, made once for each source of draws, so the generator's draw is
// inlined into it.
template <class Draw>
void JoinPairs(CONNECTIVITY_MATRIX& matrix, double p, const Draw& draw,
               const std::function<void(double)>& progress) {
    const int n = matrix.get_vertex_count();
    const double pairs = static_cast<double>(n) * (n - 1) / 2;
    double done = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const double x = draw() * (1.0 / 32767);
            // A joined pair gets 1 through (i, j); (j, i) addresses the same stored int, so a
            // second write would change nothing. Any other pair keeps its 0. Which pairs are joined
            // is random, so this is written without a branch the processor would mispredict.
            const int joined = x <= p ? 1 : 0;
            matrix.cell(i, j) |= joined;
        }
        done += n - 1 - i;
        if (progress)
            progress(done / pairs);
    }
}

} // namespace

void SeedRandom(std::uint64_t seed) {
    Generator.Seed(seed);
}

int RandomDraw() {
    if (DrawSource) [[unlikely]]
        return DrawSource();
    return Generator.Next();
}

double RandomUnit() {
    return RandomDraw() * (1.0 / 32767);
}

void SetRandomDraws(std::function<int()> source) {
    DrawSource = std::move(source);
}

void GenerateRandomEdges(CONNECTIVITY_MATRIX& matrix, double p,
                         const std::function<void(double)>& progress) {
    if (DrawSource)
        JoinPairs(matrix, p, DrawSource, progress);
    else
        JoinPairs(
            matrix, p, [] { return Generator.Next(); }, progress);
}
