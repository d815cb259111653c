// Everything a step of the search may change, so that tests can hold two states of a search
// against each other: the marks, the line's store and where the line begins in it (a queue's
// front), the line itself, and the counters with the scan cursor.
#pragma once

#include "component_search.h"

#include <cstddef>
#include <vector>

struct SearchSnapshot {
    std::vector<int> marks;
    std::vector<int> store;
    std::size_t head;
    std::vector<int> stack; // the line, as the method shows it
    bool needNewRoot;
    int currentVertex;
    int componentCount;
    bool operator==(const SearchSnapshot&) const = default;
};

inline SearchSnapshot Snapshot(const ComponentSearch& search) {
    return {search.marks,
            *search.stack,
            search.head,
            {search.line().begin(), search.line().end()},
            search.state.needNewRoot,
            search.state.currentVertex,
            search.state.componentCount};
}
