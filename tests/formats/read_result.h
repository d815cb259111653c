// What the format tests compare: a read's edges as unordered pairs, and its names.
#pragma once

#include "file_text.h"

#include "graph_formats.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using Pairs = std::vector<std::pair<int, int>>;

// The edges of a read as pairs (smaller end first), sorted, each once: what makes the graph,
// whatever the order and the direction they were given in.
inline Pairs pairs_of(const GraphRead& read) {
    Pairs pairs;
    for (const EDGE& e : read.edges->stored())
        pairs.emplace_back(std::min(e.u, e.v), std::max(e.u, e.v));
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

inline std::string sample_path(const std::string& name) {
    return std::string(GC_FORMAT_SAMPLES) + "/" + name;
}

inline std::string sample(const std::string& name) {
    return ReadAll(sample_path(name));
}

// A refusal: its whole message, and nothing of a graph handed out.
inline void expect_refused(const GraphRead& read, const std::string& message) {
    EXPECT_EQ(read.problem.message, message);
    EXPECT_EQ(read.vertex_count, 0);
    EXPECT_EQ(read.edges->get_edge_count(), 0);
    EXPECT_TRUE(read.names.empty());
    EXPECT_TRUE(read.notes.empty());
}
