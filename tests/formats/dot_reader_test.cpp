// DOT as a layout program writes it and as a teacher types it.
#include "graph_formats.h"
#include "read_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Both samples go in through read_graph_any, so telling the format from the content and name is
// tested together with the reader. A pair holds two indexes into names, counted from 0 in the
// order the vertices come.
TEST(DotReader, ReadsALayoutProgramsOutputAndAHandWrittenFile) {
    const GraphRead laid_out = read_graph_any(sample("graphviz.dot"), "graphviz.dot");
    ASSERT_TRUE(laid_out.ok()) << laid_out.problem.message;
    EXPECT_EQ(laid_out.format, GraphFormat::Dot);
    // label="\N" on every node is the node's own name; a label of its own replaces it.
    EXPECT_EQ(laid_out.names, (Names{"A", "B", "Город C", "D", "E"}));
    // E, index 4, is in no pair here: a node without edges still has to be read as a vertex.
    EXPECT_EQ(pairs_of(laid_out), (Pairs{{0, 1}, {0, 2}, {1, 3}}));
    EXPECT_TRUE(laid_out.notes.empty());

    const GraphRead hand = read_graph_any(sample("hand.dot"), "hand.dot");
    ASSERT_TRUE(hand.ok()) << hand.problem.message;
    EXPECT_EQ(hand.names, (Names{"Пункт 1", "Пункт 2", "П3", "П4", "П5", "П6", "П7", "П8"}));
    // The pair {6, 6} is a loop at П7. It has to be kept beside the ordinary edge {6, 7}.
    EXPECT_EQ(pairs_of(hand), (Pairs{{0, 1}, {0, 2}, {1, 2}, {3, 5}, {4, 5}, {6, 6}, {6, 7}}));
    EXPECT_TRUE(hand.notes.empty());
}

// Each row is a whole DOT text with the names and pairs it must give. Names stand in the order
// they first come in the text, whatever the nesting. Pairs stand with the smaller index first and
// in rising order, not in the order of the text: in the chain a -- b -- c -- a the last edge joins
// 2 to 0 but is listed second, as {0, 2}. An edge between groups joins every node on the left to
// every node on the right, so {a b} -- {c d} makes 2 x 2 = 4 pairs.
TEST(DotReader, ReadsEveryStatementAndPassesOverAttributes) {
    const struct {
        const char* what;
        std::string text;
        Names names;
        Pairs edges;
    } cases[] = {
        {"a chain", "graph { a -- b -- c -- a }", {"a", "b", "c"}, {{0, 1}, {0, 2}, {1, 2}}},
        {"groups on both sides",
         "graph { {a b} -- {c d} }",
         {"a", "b", "c", "d"},
         {{0, 2}, {0, 3}, {1, 2}, {1, 3}}},
        {"a chain through a group",
         "graph { a -- {b c} -- d }",
         {"a", "b", "c", "d"},
         {{0, 1}, {0, 2}, {1, 3}, {2, 3}}},
        {"subgraphs flattened, their nodes in order",
         "graph { subgraph s1 { x; subgraph { y -- z } } w -- subgraph s2 { v } }",
         {"x", "y", "z", "w", "v"},
         {{1, 2}, {3, 4}}},
        {"attributes of every kind, ports, commas and semicolons",
         "graph { graph [rankdir=LR]; node [shape=box, label=\"no\"] edge [color=red];"
         " size=\"4,4\"; a:p1:n -- b:s [weight=2; style=dashed] [color=blue]; c [] }",
         {"a", "b", "c"},
         {{0, 1}}},
        {"quoted ids are the same node as plain ones, + joins strings",
         "graph { \"a\" -- a; \"Пункт \" + \"1\" -- \"say \\\"hi\\\"\" }",
         {"a", "Пункт 1", "say \"hi\""},
         {{0, 0}, {1, 2}}},
        {"numerals as ids", "graph { 1 -- -2.5 -- .5 }", {"1", "-2.5", ".5"}, {{0, 1}, {1, 2}}},
        {"labels: the last one counts, escapes, an HTML label passed over",
         "graph { a [label=\"x\"]; a [label=\"Строка\\nвторая \\\\ \\N\"]; b [label=<<b>B</b>>] }",
         {"Строка\nвторая \\ a", "b"},
         {}},
        {"a backslash and a line end join the lines of a string",
         "graph { \"Пун\\\nкт\" }",
         {"Пункт"},
         {}},
        {"keywords in any case, a name for the graph",
         "Strict GRAPH Карта { NODE [shape=circle] a -- b }",
         {"a", "b"},
         {{0, 1}}},
        {"what follows the graph is not read", "graph { a } graph { b }", {"a"}, {}},
        {"an empty graph", "graph {}", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GraphRead read = read_graph_any(c.text, "g.dot");
        // A failed ASSERT leaves the whole test, so the rows after it do not run; the trace tells
        // which row it was. The row "graph {}" must pass here too: a DOT graph without vertices is
        // a result, not a refusal.
        ASSERT_TRUE(read.ok()) << read.problem.message;
        EXPECT_EQ(read.format, GraphFormat::Dot);
        EXPECT_EQ(read.names, c.names);
        EXPECT_EQ(pairs_of(read), c.edges);
    }
}

// The text has four edges but three pairs, since b -- a repeats a -> b once direction is dropped,
// and c -> a becomes {0, 2}. The notes are compared as a whole list, so a note for each of the
// three arrows would fail the test.
TEST(DotReader, ADigraphIsReadAsUndirectedAndSaidOnce) {
    const GraphRead read = read_graph_any("digraph { a -> b -> c; c -> a; b -- a }", "g.gv");
    ASSERT_TRUE(read.ok()) << read.problem.message;
    EXPECT_EQ(pairs_of(read), (Pairs{{0, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(read.notes, (std::vector<std::string>{"Граф в файле ориентированный (digraph): "
                                                    "стрелки прочитаны как рёбра без "
                                                    "направления."}));
}

// Lines and positions count from 1. Where something expected is absent, the place is that of what
// stands there instead: in "graph { a -- ; }" the semicolon is character 14. For a quote or
// comment left open it is the opening mark, not the end of the text, so the user is sent to where
// the mistake began.
TEST(DotReader, RefusesWithThePlaceAndWhatWasExpected) {
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"no graph keyword", "grph { a }",
         "Файл \"g.dot\" (DOT), строка 1, позиция 1: ожидалось слово graph или digraph в "
         "начале графа."},
        {"no opening brace", "graph G\n a -- b",
         "Файл \"g.dot\" (DOT), строка 2, позиция 2: ожидалось «{» после имени графа."},
        {"no closing brace", "graph {\n  a -- b\n",
         "Файл \"g.dot\" (DOT), строка 3, позиция 1: текст кончился, а ожидалось «}» в конце "
         "графа."},
        {"an edge to nothing", "graph { a -- ; }",
         "Файл \"g.dot\" (DOT), строка 1, позиция 14: ожидалось имя вершины."},
        {"a quote not closed", "graph {\n  \"a -- b }\n",
         "Файл \"g.dot\" (DOT), строка 2, позиция 3: кавычка не закрыта до конца текста."},
        {"a comment not closed", "graph { a /* -- b }",
         "Файл \"g.dot\" (DOT), строка 1, позиция 11: комментарий /* не закрыт до конца "
         "текста."},
        {"an attribute without a value", "graph { a [color] }",
         "Файл \"g.dot\" (DOT), строка 1, позиция 17: ожидалось «=» после имени атрибута."},
        {"a stray character", "graph { a -- b; @ }",
         "Файл \"g.dot\" (DOT), строка 1, позиция 17: неожиданный символ «@»."},
        {"an empty quoted name", "graph { \"\" -- b }",
         "Файл \"g.dot\" (DOT), строка 1, позиция 9: пустое имя вершины."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The format is given rather than detected, so a text as broken as "grph { a }" reaches
        // the DOT reader whatever detection makes of it.
        expect_refused(read_graph_as(GraphFormat::Dot, c.text, "g.dot"), c.message);
    }
}

// Nesting and groups could make a short text cost without end: both are bounded.
TEST(DotReader, BoundsTheNestingAndTheEdgesThatGroupsMake) {
    // One brace of the 100001 is closed, so the depth limit has to stop the reader on its way in;
    // reading on to the end would report a missing «}» instead.
    const GraphRead deep = read_graph_any("graph { " + std::string(100000, '{') + " a }", "g.dot");
    EXPECT_NE(deep.problem.message.find("подграфы вложены глубже 200 уровней"), std::string::npos)
        << deep.problem.message;

    std::string left;
    std::string right;
    // Each side gets 5000 nodes, so the one edge stands for 5000 x 5000 = 25000000 pairs, over the
    // limit of 20000000, from a text of less than 60 KB. The space before each name keeps it apart
    // from the one before.
    for (int v = 0; v < 5000; ++v) {
        left += " a" + std::to_string(v);
        right += " b" + std::to_string(v);
    }
    const GraphRead product =
        read_graph_any("graph { {" + left + "} -- {" + right + "} }", "g.dot");
    EXPECT_NE(product.problem.message.find("рёбер между группами вершин получается больше "
                                           "20000000"),
              std::string::npos)
        << product.problem.message;
    // A refusal hands back no part of the graph: the count is 0 although the text names 10000
    // nodes.
    EXPECT_EQ(product.vertex_count, 0);
}

} // namespace
