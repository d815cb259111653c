#pragma once

#include <cstdint>

// The memory that this process can still take without pushing the machine into swapping or the
// kernel's out-of-memory killer: what the system reports as available, within the limit of the
// control group the process runs in.
std::uint64_t AvailableMemoryBytes();
