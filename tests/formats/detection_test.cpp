// Telling the formats apart: the content first, the extension second, and ours never mistaken.
#include "graph_formats.h"
#include "read_result.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum GraphFormat;

struct DetectCase {
    const char* what;
    std::string text;
    const char* file;
    GraphFormat format;
};

TEST(FormatDetection, TheContentDecidesAndTheExtensionSettlesWhatItLeavesOpen) {
    const DetectCase cases[] = {
        // Ours: a count alone on its first line, then anything our reader takes or refuses.
        {"a count and pairs", "4\n1 2\n2 3\n4 1\n", "g.txt", Ours},
        {"pairs outside the count are still ours", "3\n1 2\n4 5\n", "g.txt", Ours},
        {"a count and a matrix is ours: its zeros are skipped pairs", "3\n0 1 1\n1 0 0\n1 0 0\n",
         "g.txt", Ours},
        {"a bad word after the count is ours' to refuse", "4\n1 2\n3 x\n", "g.txt", Ours},
        {"blank lines and a byte order mark before the count", "\xEF\xBB\xBF\n\n  4\n1 2\n",
         "g.txt", Ours},
        {"a count and pairs in any layout", "4 1 2\n3 4\n", "g.txt", Ours},
        {"everything on one line", "4 1 2 2 3 3 4", "g.txt", Ours},
        {"ours whatever the extension", "2\n1 2\n", "g.csv", Ours},
        {"an empty text", "", "g.txt", Ours},
        // Lists of numbers that ours would read with a wrong count.
        {"an edge list of numbers", "1 2\n2 3\n3 1\n", "g.txt", EdgeList},
        {"an edge list of numbers with weights", "1 2 5\n2 3 7\n3 1 2\n", "g.txt", EdgeList},
        {"a vertex and edge count heading a list", "4 3\n1 2\n2 3\n3 4\n", "g.txt", EdgeList},
        {"a list with a lone vertex", "1 2\n3\n", "g.txt", EdgeList},
        {"one edge", "1 2", "g.txt", EdgeList},
        {"a comment makes it no file of ours", "5\n# дороги\n1 2\n", "g.txt", EdgeList},
        // Squares of numbers.
        {"a 0/1 matrix", "0 1\n1 0\n", "g.txt", Table},
        {"a matrix of lengths", "0 5 0\n5 0 3\n0 3 0\n", "g.txt", Table},
        {"a wide square even with loops", "1 1 0 0\n1 1 0 0\n0 0 1 1\n0 0 1 1\n", "g.txt", Table},
        {"a small square with a diagonal is a weighted list", "1 2\n2 3\n", "g.txt", EdgeList},
        {"a .csv of numbers is a table", "1 2\n2 3\n", "g.csv", Table},
        // Tables with names and separators.
        {"tabs", "\tА\tБ\nА\t\t1\nБ\t1\t\n", "g.txt", Table},
        {"semicolons", ";А;Б\nА;;1\nБ;1;\n", "g.txt", Table},
        {"commas", ",А,Б\nА,,1\nБ,1,\n", "g.txt", Table},
        {"spaces", "  А Б\nА 0 1\nБ 1 0\n", "g.txt", Table},
        {"a broken table with semicolons is still a table", "А;Б\nА;x\nБ;1\n", "g.txt", Table},
        {"a broken .csv is a table", "a b\nb c\n", "g.csv", Table},
        // TGF, GraphML, DOT.
        {"TGF", "1 A\n2 B\n#\n1 2\n", "g.txt", Tgf},
        {"TGF of numbers alone", "1\n2\n#\n1 2\n", "g.txt", Tgf},
        {"a .tgf file", "1 A\n#\n1 9\n", "g.tgf", Tgf},
        {"a bare # in an edge list whose edges name other words", "a b\n#\nc d\n", "g.txt",
         EdgeList},
        {"a .edgelist file is never TGF", "1 A\n2 B\n#\n1 2\n", "g.edgelist", EdgeList},
        {"XML", "<?xml version=\"1.0\"?><graphml/>", "g.txt", GraphMl},
        {"XML after blanks", "\n  <graphml>", "g.dot", GraphMl},
        {"DOT", "graph { a -- b }", "g.txt", Dot},
        {"DOT after comments, any case", "/* c */ // d\n# e\nSTRICT DiGraph \"G 1\" {}", "g", Dot},
        {"the words graph and node are an edge list", "graph node\n", "g.txt", EdgeList},
        {"broken DOT in a .dot file", "grph { a -- b }", "g.dot", Dot},
        {"an empty .graphml file", "", "g.GraphML", GraphMl},
        // The rest.
        {"words", "Москва Тверь\nТверь Клин 80\n", "g.txt", EdgeList},
        {"words in a file without extension", "a b\n", "граф", EdgeList},
    };
    for (const DetectCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(format_name(detect_format(c.text, c.file)), format_name(c.format));
        EXPECT_EQ(format_name(read_graph_any(c.text, c.file).format), format_name(c.format));
    }
}

// An edge list of numbers is read by its names, numbered in the order they first come; ours by
// the numbers themselves.
TEST(FormatDetection, ListsOfNumbersAreReadWithTheirOwnVertices) {
    const GraphRead list = read_graph_any("3 1\n1 4\n", "g.txt");
    ASSERT_TRUE(list.ok()) << list.problem.message;
    EXPECT_EQ(list.vertex_count, 3);
    EXPECT_EQ(list.names, (std::vector<std::string>{"3", "1", "4"}));
    EXPECT_EQ(pairs_of(list), (Pairs{{0, 1}, {1, 2}}));

    // Names that are the numbers 1..N in order say no more than the numbers.
    const GraphRead in_order = read_graph_any("1 2\n2 3\n", "g.txt");
    EXPECT_EQ(in_order.vertex_count, 3);
    EXPECT_TRUE(in_order.names.empty());

    const GraphRead counted = read_graph_any("5 2\n4 5\n1 2\n", "g.txt");
    ASSERT_TRUE(counted.ok()) << counted.problem.message;
    EXPECT_EQ(counted.vertex_count, 5);
    EXPECT_TRUE(counted.names.empty());
    EXPECT_EQ(pairs_of(counted), (Pairs{{0, 1}, {3, 4}}));
    EXPECT_EQ(counted.notes,
              (std::vector<std::string>{"Первая строка «5 2» прочитана как число вершин и число "
                                        "рёбер; вершины названы номерами от 1 до 5."}));

    // A count that does not match the lines after it is no count: the first line is an edge.
    const GraphRead uncounted = read_graph_any("5 3\n4 5\n1 2\n", "g.txt");
    EXPECT_EQ(uncounted.vertex_count, 5);
    EXPECT_EQ(uncounted.names, (std::vector<std::string>{"5", "3", "4", "1", "2"}));
}

TEST(FormatDetection, TheExtensionNamesAFormatInAnyCase) {
    EXPECT_EQ(format_of_extension("a/b.CSV"), Table);
    EXPECT_EQ(format_of_extension("b.tsv"), Table);
    EXPECT_EQ(format_of_extension("c:\\x\\b.Gv"), Dot);
    EXPECT_EQ(format_of_extension("граф.graphml"), GraphMl);
    EXPECT_EQ(format_of_extension("g.xml"), GraphMl);
    EXPECT_EQ(format_of_extension("g.tgf"), Tgf);
    EXPECT_EQ(format_of_extension("g.txt"), std::nullopt);
    EXPECT_EQ(format_of_extension("папка.dot/граф"), std::nullopt);
}

} // namespace
