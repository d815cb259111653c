#pragma once

// What a vertex is called wherever the program shows it: the name a file gave it, or its number
// from 1 when the graph has no names. Sentences, rows, captions and headers all ask here, so that
// a graph without names reads exactly as one always has. Copies share the names: a picture or a
// worksheet keeps them cheaply beyond the graph it was made of.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class VertexNames {
public:
    // No names: every vertex goes by its number.
    VertexNames() = default;
    // One name a vertex; none at all is a graph without names.
    explicit VertexNames(std::vector<std::string> names);

    // Whether the vertices have names (else they go by their numbers).
    bool named() const { return names_ != nullptr; }
    // The name of vertex v (from 0), or its number v + 1.
    std::string name(int v) const;
    void append(std::string& text, int v) const;
    // Every name, in the vertices' order; empty without names.
    const std::vector<std::string>& list() const;

    // The vertex named `name` exactly, or -1.
    int find(std::string_view name) const;

    // The same names with a name for a vertex added at the end: the first number from count + 1
    // on that no vertex is called. Without names nothing changes.
    VertexNames with_added_vertex(int count) const;
    // The same names with vertex v's name inserted or taken out; without names nothing changes.
    VertexNames with_vertex(int v, const std::string& name) const;
    VertexNames without_vertex(int v) const;

private:
    std::shared_ptr<const std::vector<std::string>> names_;
};
