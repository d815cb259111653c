// The names a graph is shown with, whatever format gave them.
#include "graph_formats.h"
#include "read_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

TEST(VertexNames, SharedLabelsAreToldApartByIdsOrNumbersAndSaidOnce) {
    const struct {
        const char* what;
        std::string text;
        const char* file;
        // When a label is shared, all its holders get a suffix, the first one included; an
        // unshared label such as Y stays as it is. A vertex without a label takes part under its
        // id, which is how b clashes with the label of a.
        Names names;
    } cases[] = {
        {"DOT ids",
         "graph { a [label=X]; b [label=X]; c [label=X]; d [label=Y] }",
         "g.dot",
         {"X (a)", "X (b)", "X (c)", "Y"}},
        {"a label that is another vertex's id",
         "graph { a [label=b]; b }",
         "g.dot",
         {"b (a)", "b (b)"}},
        // "X (b)" is taken already: the shared label takes the vertex's number.
        {"a made name that is taken already",
         "graph { a [label=X]; b [label=X]; c [label=\"X (b)\"] }",
         "g.dot",
         {"X (a)", "X (2)", "X (b)"}},
        {"table names, by row", ";А;А;Б\nА;;1;\nА;1;;\nБ;;;\n", "t.csv", {"А (1)", "А (2)", "Б"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GraphRead read = read_graph_any(c.text, c.file);
        ASSERT_TRUE(read.ok()) << read.problem.message;
        EXPECT_EQ(read.names, c.names);
        ASSERT_EQ(read.notes.size(), 1u);
        // The opening is enough, since the note goes on to quote the shared name, which differs
        // between cases. The size check before it keeps notes[0] from being read out of an empty
        // list.
        EXPECT_TRUE(read.notes[0].starts_with("Несколько вершин названы одинаково"))
            << read.notes[0];
    }
}

TEST(VertexNames, AnEmptyLabelLeavesTheIdAndNumbersInOrderAreNoNames) {
    const GraphRead labels =
        read_graph_any("<graphml><key id='l' attr.name='label'/><graph><node id='x'>"
                       "<data key='l'></data></node><node id='y'><data key='l'>Y</data></node>"
                       "</graph></graphml>",
                       "g.graphml");
    // The parentheses around the list are needed: the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(labels.names, (Names{"x", "Y"}));
    EXPECT_TRUE(read_graph_any("graph { a [label=\"\"] }", "g.dot").names == Names{"a"});

    // 1..N in order are the numbers the vertices have anyway; in another order they are names.
    EXPECT_TRUE(read_graph_any("1 2\n#\n1 2\n", "g.tgf").names.empty());
    EXPECT_TRUE(read_graph_any("graph { 1 -- 2 -- 3 }", "g.dot").names.empty());
    EXPECT_EQ(read_graph_any("graph { 2 -- 1 }", "g.dot").names, (Names{"2", "1"}));
    // One name that is not its vertex's number keeps them all: 30 stands third, so 1 and 2 stay
    // names too.
    EXPECT_EQ(read_graph_any("graph { 1 -- 2 -- 30 }", "g.dot").names, (Names{"1", "2", "30"}));
}

TEST(VertexNames, AreKeptExactlyButForTheirLineEnds) {
    const GraphRead read =
        read_graph_any("graph { a [label=\" пробелы по краям \"]; b [label=\"две\r\nстроки\"]; "
                       "c [label=\"😀 ёжик\"] }",
                       "g.dot");
    ASSERT_TRUE(read.ok()) << read.problem.message;
    // CR LF becomes one line feed, while spaces at the ends and a character of four UTF-8 bytes
    // come through unchanged.
    EXPECT_EQ(read.names, (Names{" пробелы по краям ", "две\nстроки", "😀 ёжик"}));
}

} // namespace
