#pragma once

// A vertex number as a person types it or a command names it, read against a graph of n vertices:
// the one reading for every field and dialog that takes a vertex, with one wording of what is
// wrong.

#include <string>
#include <string_view>

class VertexNames;

struct VertexNumberReading {
    // The vertex, counted from 0; -1 when the text names none.
    int vertex = -1;
    // What is wrong with the text, as a sentence; empty when it names a vertex.
    std::string problem;
};

// Reads `text`, typed into the field named `field` («Вершина»), as a vertex of a graph of
// `vertex_count` vertices numbered from 1. Blanks around the number are no fault.
VertexNumberReading read_vertex_number(std::string_view text, int vertex_count,
                                       std::string_view field = "Вершина");

// The same in a graph whose vertices may have names (`names`): a name, typed as it is shown (its
// letters in either case where only one vertex has it so), is taken before a number; a graph
// without names reads the number alone, as above.
VertexNumberReading read_vertex_name_or_number(std::string_view text, const VertexNames& names,
                                               int vertex_count,
                                               std::string_view field = "Вершина");

// The sentence for a vertex number (counted from 1) that a graph of `vertex_count` vertices does
// not have: «Вершины 12 нет: в графе вершины от 1 до 8.»
std::string missing_vertex_sentence(long long number, int vertex_count);
