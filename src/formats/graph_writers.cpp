/*
 * Turns a graph into the text of a CSV table, GraphML, DOT or TGF. write_graph_file_as makes the
 * AtomicFile, write_graph_as picks the writer by format, and the writer hands its text over piece
 * by piece through put, so that a large graph need not stand in memory as one string. Vertices are
 * 0-based in memory and numbered from 1 in the text. The writers return nothing: their vertex
 * loops stop once the file is no longer ok, and the outcome is read from the file after the
 * commit.
 */
#include "graph_writers.h"

#include "atomic_file.h"
#include "xml_text.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The name of vertex v as written: its name, or its number from 1.
std::string name_of(const GraphToWrite& graph, int v) {
    return graph.names.empty() ? std::to_string(v + 1) : graph.names[static_cast<std::size_t>(v)];
}

// The check for a full buffer comes after the append, so the buffer can pass its limit by one
// piece; write_table cuts its long rows for this reason.
void put(AtomicFile& file, std::string_view text) {
    file.text().append(text);
    file.spill_if_full();
}

// Each vertex's neighbours in ascending order, a loop once.
std::vector<std::vector<int>> neighbours(const GraphToWrite& graph) {
    std::vector<std::vector<int>> lists(static_cast<std::size_t>(graph.vertex_count));
    graph.edges([&lists](int a, int b) {
        lists[static_cast<std::size_t>(a)].push_back(b);
        if (a != b) {
            lists[static_cast<std::size_t>(b)].push_back(a);
        }
    });
    // write_table matches a list against ascending columns with one forward iterator, so a
    // neighbour out of order would leave the rest of its row blank.
    for (std::vector<int>& list : lists) {
        std::sort(list.begin(), list.end());
    }
    return lists;
}

// The quotes are put even where CSV needs none: the table reader takes a quoted cell for a name
// whatever it holds, so a vertex called 1 or - is not read as an edge mark. A quote inside is
// doubled: a"b becomes "a""b".
std::string csv_cell(std::string_view name) {
    std::string out = "\"";
    for (const char c : name) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

void write_table(const GraphToWrite& graph, AtomicFile& file) {
    const int n = graph.vertex_count;
    const std::vector<std::vector<int>> lists = neighbours(graph);
    // A byte order mark, so that a spreadsheet takes the text as UTF-8.
    put(file, "\xEF\xBB\xBF");
    for (int v = 0; v < n; ++v) {
        put(file, ",");
        put(file, csv_cell(name_of(graph, v)));
    }
    put(file, "\r\n");
    std::string row;
    for (int r = 0; r < n && file.ok(); ++r) {
        row = csv_cell(name_of(graph, r));
        auto next = lists[static_cast<std::size_t>(r)].begin();
        const auto end = lists[static_cast<std::size_t>(r)].end();
        for (int c = 0; c < n; ++c) {
            row += ',';
            // The iterator moves on a match alone. With neighbours {1} out of three vertices, the
            // row of "a" becomes "a",,1, with its last cell blank.
            if (next != end && *next == c) {
                row += '1';
                ++next;
            }
            // A row of a wide table goes out in parts, cut between cells, so that it does not grow
            // with the vertex count.
            if (row.size() >= TextSink::capacity) {
                put(file, row);
                row.clear();
            }
        }
        row += "\r\n";
        put(file, row);
    }
}

// Text for XML. The control characters that XML 1.0 cannot hold (all but the tab and the line
// feed) become U+FFFD; a reader refuses them in names anyway.
std::string xml_text(std::string_view text) {
    std::string clean;
    for (const char c : text) {
        // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative
        // there, pass for control characters and be replaced.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
            clean += "\xEF\xBF\xBD";
        } else {
            clean += c;
        }
    }
    std::string out;
    append_xml_escaped(out, clean);
    return out;
}

void write_graphml(const GraphToWrite& graph, AtomicFile& file) {
    const bool named = !graph.names.empty();
    // The format's own namespace: readers look their elements up by it.
    put(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n");
    if (named) {
        put(file, "  <key id=\"label\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n");
    }
    put(file, "  <graph id=\"G\" edgedefault=\"undirected\">\n");
    // Vertex 0 is n1 in a graph with names and 1 in one without. Nodes and edges take their ids
    // from this one lambda, since an edge finds its ends by the same spelling.
    const auto id = [named](int v) { return (named ? "n" : "") + std::to_string(v + 1); };
    for (int v = 0; v < graph.vertex_count && file.ok(); ++v) {
        if (named) {
            put(file, "    <node id=\"" + id(v) + "\"><data key=\"label\">" +
                          xml_text(graph.names[static_cast<std::size_t>(v)]) + "</data></node>\n");
        } else {
            put(file, "    <node id=\"" + id(v) + "\"/>\n");
        }
    }
    graph.edges([&](int a, int b) {
        put(file, "    <edge source=\"" + id(a) + "\" target=\"" + id(b) + "\"/>\n");
    });
    put(file, "  </graph>\n</graphml>\n");
}

// A label in DOT's quotes: a backslash doubled, a quote after a backslash, a line break as \n.
std::string dot_label(std::string_view name) {
    std::string out = "\"";
    for (const char c : name) {
        // The backslash is escaped as well as the quote: a name ending in a backslash would
        // otherwise swallow the closing quote of the label.
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void write_dot(const GraphToWrite& graph, AtomicFile& file) {
    const bool named = !graph.names.empty();
    const auto id = [named](int v) { return (named ? "n" : "") + std::to_string(v + 1); };
    put(file, "graph {\n");
    // Every vertex gets a line of its own before the edges, which keeps those without edges and
    // fixes the order of the rest.
    for (int v = 0; v < graph.vertex_count && file.ok(); ++v) {
        put(file,
            "  " + id(v) +
                (named ? " [label=" + dot_label(graph.names[static_cast<std::size_t>(v)]) + "]"
                       : std::string()) +
                ";\n");
    }
    graph.edges([&](int a, int b) { put(file, "  " + id(a) + " -- " + id(b) + ";\n"); });
    put(file, "}\n");
}

void write_tgf(const GraphToWrite& graph, AtomicFile& file) {
    for (int v = 0; v < graph.vertex_count && file.ok(); ++v) {
        std::string line = std::to_string(v + 1);
        if (!graph.names.empty()) {
            std::string name = graph.names[static_cast<std::size_t>(v)];
            std::replace_if(
                name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
            // Line breaks are already spaces here, so those at the ends are trimmed too: " a", a
            // line feed, "b" and a line feed give "a b". A name of blanks alone leaves the bare
            // number.
            const std::size_t first = name.find_first_not_of(" \t\v\f");
            const std::size_t last = name.find_last_not_of(" \t\v\f");
            if (first != std::string::npos) {
                line += ' ';
                line += name.substr(first, last - first + 1);
            }
        }
        put(file, line + "\n");
    }
    put(file, "#\n");
    graph.edges([&](int a, int b) {
        put(file, std::to_string(a + 1) + " " + std::to_string(b + 1) + "\n");
    });
}

} // namespace

// The formats listed here must match the cases of write_graph_as that do not throw.
bool can_write(GraphFormat format) {
    return format == GraphFormat::Table || format == GraphFormat::GraphMl ||
           format == GraphFormat::Dot || format == GraphFormat::Tgf;
}

void write_graph_as(GraphFormat format, const GraphToWrite& graph, AtomicFile& file) {
    switch (format) {
    case GraphFormat::Table:
        write_table(graph, file);
        break;
    case GraphFormat::GraphMl:
        write_graphml(graph, file);
        break;
    case GraphFormat::Dot:
        write_dot(graph, file);
        break;
    case GraphFormat::Tgf:
        write_tgf(graph, file);
        break;
    case GraphFormat::Ours:
    case GraphFormat::EdgeList:
        throw std::logic_error("write_graph_as: " + format_name(format) + " is not written here");
    }
}

std::string write_graph_file_as(GraphFormat format, const std::string& path,
                                const GraphToWrite& graph) {
    AtomicFile file(path);
    write_graph_as(format, graph, file);
    // The message is asked for after the commit, so that it can tell of a failure there as well as
    // of one during the writing.
    file.commit();
    return file.message();
}
