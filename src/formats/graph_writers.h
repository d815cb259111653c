#pragma once

// Writing a graph in the formats the readers take, so that each reads back as the same graph:
// the same vertices in the same order, the same names, the same edges.

#include "graph_formats.h"

#include <functional>
#include <string>
#include <vector>

class AtomicFile;

// Hands every edge i <= j (a loop as i == i) to the visitor once, 0-based, in ascending order.
using EdgeVisitor = std::function<void(int, int)>;
using EdgeWalk = std::function<void(const EdgeVisitor&)>;

struct GraphToWrite {
    int vertex_count = 0;
    // One a vertex, or none: the vertices are then written by their numbers 1..N.
    const std::vector<std::string>& names;
    EdgeWalk edges;
};

// The formats that can be written: a table, GraphML, DOT and TGF (ours has its own writer,
// graph_file_writer.h; an edge list would lose the vertices without edges).
bool can_write(GraphFormat format);

// Writes `graph` in `format` into `file`, which the caller finishes or commits. A format that
// can_write() refuses is a mistake of the caller's: std::logic_error.
// - a table: CSV, a comma between cells, the names (quoted) as its first row and first column,
//   1 for an edge and a blank cell for none;
// - GraphML: a <key> "label" for the nodes' names, nodes n1..nN with their names as label, or
//   1..N without names, and undirected edges;
// - DOT: a graph of nodes n1..nN with their names as label (or 1..N), then its edges "a -- b";
// - TGF: "k name" for each vertex, "#", then "i j" for each edge, from 1. TGF holds a name on
//   one line: its line breaks become spaces and the blanks at its ends are left out.
void write_graph_as(GraphFormat format, const GraphToWrite& graph, AtomicFile& file);

// Writes the graph whole into `path`: empty on success, else the Russian message naming the file
// and why it could not be written; the file that was there is then as it was.
std::string write_graph_file_as(GraphFormat format, const std::string& path,
                                const GraphToWrite& graph);
