#include "huge_pages.h"

// Windows has no advice of this kind: its large pages are allocated as such, and only by a process
// that holds the right to lock pages in memory, which a classroom's user does not.
void AdviseHugePages(void*, std::size_t) {}
