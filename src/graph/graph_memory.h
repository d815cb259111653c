#pragma once

#include <cstdint>

// What the graph classes take in memory, in bytes, so that a graph that cannot fit can be refused
// before anything is built or disposed of. Each figure is an upper bound for this program's
// containers (64-bit, the standard library's vector and the edge list's own pair set) and saturates
// at the largest std::uint64_t instead of wrapping, for any vertex count up to the largest int and
// any edge count up to 2^40 and beyond. A negative vertex count counts as 0 vertices, as the graph
// classes build it.

// A CONNECTIVITY_MATRIX of n vertices: its n * n ints.
std::uint64_t matrix_bytes(int n);

// The peak of building a GRAPH of n vertices from an EDGE_LIST of m edges, on top of that source
// list: the adjacency matrix (n * n ints), the incidence matrix (the two ends of each edge, 2 * m
// ints), the adjacency lists (two vectors and two offsets per vertex, and 4 * m ints while they are
// built)
// and the GRAPH's own copy of the edge list with its hash set, copied at their size.
std::uint64_t graph_bytes(int n, std::uint64_t m);

// The same for a GRAPH that takes the EDGE_LIST over instead of copying it: without the copy.
std::uint64_t graph_bytes_taking_edges(int n, std::uint64_t m);
