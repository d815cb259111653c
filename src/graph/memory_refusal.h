#pragma once

#include <cstdint>
#include <string>

// Whether a new graph of n vertices that needs `needed` bytes fits into the `available` bytes the
// system has, beside a safety margin kept for the system and everything else. Empty when it fits;
// otherwise the Russian message that refuses it, naming n, what is needed and what can be had.
std::string memory_refusal(int n, std::uint64_t needed, std::uint64_t available);
