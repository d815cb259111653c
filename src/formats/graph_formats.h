#pragma once

// Reading the graphs teachers already have, in whatever format they come.
//
// Every reader gives the same result: the vertex count, the edges, the names, the notes to show
// once, and for a refused file one Russian message that names the file as the user chose it, the
// format, where (line and column, or the XML element) and what was expected. Nothing is read
// beyond the text given.
//
// The formats:
// - ours: the vertex count, then pairs of vertex numbers from 1 (graph_file.h), read exactly as
//   read_graph_text reads it; it has no names.
// - an adjacency table (.csv, .tsv, .txt): cells separated by tabs, semicolons, commas or spaces
//   (what the first line has, in that order); an optional first row and first column of names
//   (a cell with a letter in it, or any quoted cell); a blank cell, 0, "-", "–" or "—" means no
//   edge, any other number (a road's length) or "*" an edge. The table is square. One that is not
//   symmetric is read as undirected, an edge standing wherever either of its two cells has one,
//   with a note naming the first cell whose mirror differs.
// - an edge list with names: two names a line (words or numbers; a name in double quotes may
//   hold spaces and "" for a quote), anything after them ignored (a weight), "#" starts a comment,
//   a line of one name adds a vertex without edges.
// - TGF: lines "id label" for the vertices, a line "#", lines "from to [label]" for the edges.
// - GraphML: nodes and edges by their ids; names from a <data> whose <key> has the attr.name
//   "label" or "name", from a node label of the y: graphics extensions, or from a mainText
//   attribute; directed edges are read as undirected, said once.
// - DOT: graph and digraph ("--" and "->" alike, a digraph said once), strict, chains, {a b}
//   groups, subgraphs flattened, node labels; other attributes are ignored.
//
// Telling them apart, the content first and the file name's extension second (the BOM, white
// space and comments at the start skipped):
// 1. a text that starts with "<" is GraphML;
// 2. "[strict] graph|digraph [name] {" (any case) starts DOT;
// 3. a text with a line that is only "#", whose lines before it have distinct first words and
//    whose lines after it name only those, is TGF (a .tgf file always is);
// 4. ours: the first line that is not blank holds exactly one whole number (ours' syntax: a sign
//    and digits), and no "#" stands in the first MiB of the text. A file of a count and pairs is
//    so always ours, whatever its numbers. (A count followed by a matrix is ours too: its zeros
//    are pairs outside 1..N, skipped and said.)
// 5. a text of whole numbers only, whose first line holds two or more of them, is:
//    - a table when it is square (as many numbers on every line as there are lines) and either its
//      lines are longer than three numbers or its diagonal holds no edge, or the file is .csv or
//      .tsv;
//    - an edge list of numbers when every line with more than one number holds the same two or
//      three (a weight), lines of one number being vertices; a first line "n m" followed by
//      exactly m such lines within 1..n is the vertex and edge count of such a list, which is then
//      read as n vertices numbered 1..n;
//    - otherwise ours, whose numbers may stand in any layout.
//    So a list "1 2 / 2 3" is never read as ours with the count 1.
// 6. a text that reads whole as a table is one; a .csv or .tsv file is one, and so is a text whose
//    first line has tabs or semicolons and whose lines have as many cells as there are lines (or
//    one more or less, for the names): their faults are the table's;
// 7. a .dot or .gv, .graphml or .xml, .tgf file that none of the above took is read as its
//    extension says, to show what is wrong with it;
// 8. anything else is an edge list with names. An empty text is ours unless its extension says
//    otherwise.
//
// Vertices are numbered in the order the file first names them (for tables: the order of their
// rows). Names are kept exactly, UTF-8; a CR LF or CR inside a name becomes a line feed. A vertex
// whose label is empty takes its id as its name; an empty id, or a name that is not UTF-8 or holds
// a control character other than a tab or a line feed, refuses the file. Two vertices with the same
// label are shown as "label (id)" each, said in a note (in a table, "name (k)" with its row
// number). Names that are exactly 1..N in order say nothing that the numbers do not: they are
// dropped, so a graph written without names reads back without names. A graph with names has at
// most 99,999 vertices, checked before room is made for them.

#include "edge_list.h"
#include "graph_file.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class GraphFormat { Ours, Table, EdgeList, Tgf, GraphMl, Dot };

// The format's name as messages use it: «таблица смежности», «GraphML», ...
std::string format_name(GraphFormat format);

// The format that the extension of `file_name` names, if any: .txt is none (it may be ours, a
// table or an edge list).
std::optional<GraphFormat> format_of_extension(std::string_view file_name);

struct ReadProblem {
    // The whole Russian message; empty while the text is read.
    std::string message;
    // Where in the text, from 1, the column in characters; 0 when the problem has no place.
    std::int64_t line = 0;
    std::int64_t column = 0;
    // For GraphML: the element, as "<edge>"; empty otherwise.
    std::string element;
};

struct GraphRead {
    GraphFormat format = GraphFormat::Ours;
    int vertex_count = 0;
    // 0-based edges of vertex_count vertices, loops allowed, in the order the file first gives
    // them. The named formats hold each unordered pair once; ours keeps its pairs as its reader
    // does (a pair and its reversal both). Never null; empty for a refused file.
    std::unique_ptr<EDGE_LIST> edges = std::make_unique<EDGE_LIST>(0);
    // One name a vertex, or none at all: a graph without names (ours) is shown by its numbers.
    std::vector<std::string> names;
    // Russian sentences to show once with the graph: pairs skipped, an asymmetric cell, directed
    // edges read as undirected, names made distinct.
    std::vector<std::string> notes;
    // Ours only: the pairs left out because a number names no vertex.
    SkippedPairs skipped;
    ReadProblem problem;

    bool ok() const { return problem.message.empty(); }
};

// Which format a whole text is in, by the rules above. `file_name` is only looked at for its
// extension.
GraphFormat detect_format(std::string_view text, std::string_view file_name);

// Reads a whole text in the format the rules above choose. `file_name` is the file as the user
// chose it: messages name it; empty for a text that is not a file.
GraphRead read_graph_any(std::string_view text, const std::string& file_name);

// Reads a whole text in one format, whatever it looks like.
GraphRead read_graph_as(GraphFormat format, std::string_view text, const std::string& file_name);

// Reads a table pasted from the clipboard: what a spreadsheet or a web page puts there as plain
// text. Its messages speak of the pasted text.
GraphRead read_pasted_table(std::string_view text);

// Reads a text piece by piece as read_graph_any reads it whole. The text is kept until its format
// is known; ours is then read as it comes, keeping no more of it than GraphTextReader does, the
// other formats at the end from the whole text. Pieces may be split anywhere.
class GraphReader {
public:
    // `text_bytes`, when known, is the length of the whole text (see GraphTextReader).
    explicit GraphReader(std::string file_name, std::uint64_t text_bytes = 0);
    ~GraphReader();
    GraphReader(const GraphReader&) = delete;
    GraphReader& operator=(const GraphReader&) = delete;

    void read(std::string_view piece);
    // True once the text is known to be refused: more of it changes nothing.
    bool failed() const;
    // Ends the text and hands out what was read. The reader is spent afterwards.
    GraphRead finish();

    // How much of a text is kept to tell ours from the other formats.
    static constexpr std::size_t decision_bytes = std::size_t{1} << 20;

private:
    void decide_ours();

    std::string file_name_;
    std::uint64_t text_bytes_;
    std::string text_;
    std::unique_ptr<GraphTextReader> ours_;
    bool decided_ = false;
};

// Reads the file at `path` in the format its content and name choose, with progress as
// read_graph_file gives it. Messages name the file as `path` names it.
GraphRead read_graph_file_any(const std::string& path,
                              const std::function<void(std::uint64_t)>& progress = {});
