#pragma once

// Huge pages for the large blocks of the layer (the cells of a big grid).

#include <cstddef>

// Asks the system to back a large block, not yet written, with huge pages. The pages of a block are
// taken at the first write to each, and on a block of hundreds of megabytes (the cells of the grid
// that shows a large matrix) those page faults cost more than the writes themselves; a huge page
// takes 512 times fewer. A huge page is taken whole, so a block written at scattered places becomes
// resident in whole huge pages. Only blocks of 32 MiB and more: the C library gives those a mapping
// of their own, so the advice concerns no other allocation. It is advice: where the system has no
// huge pages (Windows gives them only to a process with the right to lock memory), nothing changes.
void AdviseHugePages(void* block, std::size_t bytes);
