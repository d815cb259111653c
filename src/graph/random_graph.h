#pragma once

// The random source of random graphs: draws of 15 bits from a seeded generator, and the edges of a
// random graph drawn one pair at a time in a fixed order, so that a seed, a vertex count and a
// probability always give the same graph.

#include "connectivity_matrix.h"

#include <cstdint>
#include <functional>

// Starts the generator's sequence afresh from `seed`.
void SeedRandom(std::uint64_t seed);
// The next draw: a whole number from 0 to 32767, each as likely as the others.
int RandomDraw();
// The next draw r scaled to 0..1 as r * (1 / 32767): 0 for r = 0, 1 for r = 32767.
double RandomUnit();
// Where the draws come from: the generator while `source` is empty; tests hand in their own. A
// generation looks at it once, before its first draw, so the loop of draws pays nothing for it.
void SetRandomDraws(std::function<int()> source);
// Joins each pair i < j of the matrix when its draw, in the order (0,1), (0,2), ..., (N-2,N-1),
// is at most p. Writes cells only. After each row, `progress` (when given) learns the share of the
// pairs done, from 0 to 1; what it throws ends the generation.
void GenerateRandomEdges(CONNECTIVITY_MATRIX& matrix, double p,
                         const std::function<void(double)>& progress = {});
