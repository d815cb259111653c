#pragma once

// What the readers share: the places and messages of their problems, the vertices by name, the
// edges held once, and the names made ready to show.

#include "graph_formats.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

// Where a byte stands: line and column from 1, the column in characters; LF, CR LF and a lone CR
// each end a line.
struct Place {
    std::int64_t line = 1;
    std::int64_t column = 1;
};
Place place_of(std::string_view text, std::size_t offset);

// A value or a name as a message shows it: «...», control characters and stray bytes as \xNN, a
// long one shortened.
std::string quoted(std::string_view text);

// The start of every message: «Файл "g.csv" (таблица смежности)», or for a text that is no file
// «Вставленный текст (таблица смежности)».
std::string subject(const std::string& file_name, GraphFormat format);

ReadProblem problem_at(const std::string& file_name, GraphFormat format, std::string_view text,
                       std::size_t offset, const std::string& what);
ReadProblem problem_in_element(const std::string& file_name, GraphFormat format, Place place,
                               const std::string& element, const std::string& what);
ReadProblem problem_of_text(const std::string& file_name, GraphFormat format,
                            const std::string& what);

// A read that was refused: nothing but the problem.
GraphRead refused(GraphFormat format, ReadProblem problem);

// The text without a UTF-8 byte order mark.
std::string_view without_bom(std::string_view text);

// A name with its CR LF and lone CR turned into line feeds.
std::string normal_name(std::string_view name);
// What is wrong with a name as a vertex's name or id, in words for a message; empty when nothing
// is. An empty name is wrong only where `may_be_empty`.
std::string name_fault(std::string_view name, bool may_be_empty = false);

// The vertices by their ids, numbered in the order they are first named. An open-addressing
// table of the ids' hashes and numbers over the ids' bytes kept end to end: a file names a vertex
// at every edge's end, and a table of nodes, or of strings each in its own place, would cost a
// cache miss each time.
class VertexIds {
public:
    // The vertex of `id`, added if new (`added` says whether it was); -1 when a new one would
    // pass MaxVertices.
    int vertex(std::string_view id, bool& added);
    int vertex(std::string_view id) {
        bool added = false;
        return vertex(id, added);
    }
    // The vertex of `id`, or -1 when there is none.
    int find(std::string_view id) const;
    int count() const { return static_cast<int>(starts_.size()); }
    std::string_view id(int vertex) const {
        const auto v = static_cast<std::size_t>(vertex);
        const std::size_t end = v + 1 < starts_.size() ? starts_[v + 1] : bytes_.size();
        return std::string_view(bytes_).substr(starts_[v], end - starts_[v]);
    }
    std::vector<std::string> ids() const;

private:
    // The slot that holds `id`, or the empty one where it would go.
    std::size_t slot(std::string_view id, std::uint64_t hash) const;

    std::string bytes_;               // every id, one after the other
    std::vector<std::size_t> starts_; // where each vertex's id begins in bytes_
    // Each slot: the hash's upper half, and the vertex + 1 (0 for an empty slot); never more
    // than half of them full.
    std::vector<std::uint64_t> slots_;
};

// The edges of a graph with names, each unordered pair once, in the order first given.
class EdgeCollector {
public:
    void add(int a, int b) { pairs_.push_back(a <= b ? EDGE(a, b) : EDGE(b, a)); }
    std::unique_ptr<EDGE_LIST> build(int vertex_count) const;

private:
    std::vector<EDGE> pairs_;
};

// Makes the names to show from each vertex's id and label (labels may be empty, or none at all):
// the label where it is not empty, else the id; labels shared by several vertices get their ids
// ("label (id)"), said in a note; names that are exactly 1..N are dropped. `ids_are_numbers`
// (tables) makes a shared name "name (k)" with the vertex's number k instead.
void finish_names(GraphRead& read, std::vector<std::string> ids, std::vector<std::string> labels,
                  bool ids_are_numbers = false);

// A graph with names, read: its vertices, its edges, the note the format gives (if any), then the
// names from the ids and labels as finish_names makes them.
GraphRead named_graph(GraphFormat format, const VertexIds& vertices, const EdgeCollector& edges,
                      std::vector<std::string> labels, const std::string& note = {});

// The readers, each of a whole text in its own format.
GraphRead read_table(std::string_view text, const std::string& file_name);
GraphRead read_edge_list(std::string_view text, const std::string& file_name);
GraphRead read_counted_edge_list(std::string_view text, const std::string& file_name);
GraphRead read_tgf(std::string_view text, const std::string& file_name);
GraphRead read_graphml(std::string_view text, const std::string& file_name);
GraphRead read_dot(std::string_view text, const std::string& file_name);

// What the detection asks of the formats themselves.
bool starts_as_dot(std::string_view text);
bool reads_as_tgf(std::string_view text);
bool reads_as_table(std::string_view text);
// Whether the first line has tabs or semicolons and the lines about as many cells as there are
// lines: a table whose faults are to be told as the table's.
bool shaped_as_table(std::string_view text);

} // namespace formats
