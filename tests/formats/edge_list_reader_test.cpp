// Edge lists with names and TGF: a line an edge, or a vertex.
#include "graph_formats.h"
#include "read_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// One row of the reading test: the text and what it must give. The number of names is also the
// expected number of vertices, so a lone vertex has to be listed in names even though no edge uses
// it.
struct ListCase {
    const char* what;
    std::string text;
    // Indexes into names, the smaller first: in the row with the lone vertex D takes index 2, so
    // the later edge B C is {1, 3}.
    Pairs edges;
    Names names;
};

// What follows the second name on a line, such as "80.5 км", is passed over. Inside quotes a
// doubled quote stands for one, and # begins no comment, so "#1" is a name.
TEST(EdgeListReader, ReadsNamesCommentsWeightsAndLoneVertices) {
    const ListCase cases[] = {
        {"words and a weight",
         "Москва Тверь 170\nТверь Клин 80.5 км\n",
         {{0, 1}, {1, 2}},
         {"Москва", "Тверь", "Клин"}},
        {"comments, whole lines and after an edge",
         "# дороги области\nA B # главная\n#\nB C\n",
         {{0, 1}, {1, 2}},
         {"A", "B", "C"}},
        {"a line of one name is a vertex", "A B\nD\nB C\n", {{0, 1}, {1, 3}}, {"A", "B", "D", "C"}},
        {"quoted names with spaces, quotes and #",
         "\"Нижний Новгород\" \"Пункт \"\"А\"\"\"\n\"Пункт \"\"А\"\"\" \"#1\"\n",
         {{0, 1}, {1, 2}},
         {"Нижний Новгород", "Пункт \"А\"", "#1"}},
        {"each unordered pair once, a loop kept",
         "a b\nb a\na b 2\nc c\n",
         {{0, 1}, {2, 2}},
         {"a", "b", "c"}},
        {"tabs, CR LF and blank lines",
         "\r\n a\tb \r\n\r\n\tb\t\tc\r\n",
         {{0, 1}, {1, 2}},
         {"a", "b", "c"}},
        {"numbers are names in the order they come",
         "10 20\n20 5\n",
         {{0, 1}, {1, 2}},
         {"10", "20", "5"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The format is given because some rows could be taken for another one: a line of a bare #
        // is also what parts nodes from edges in TGF.
        const GraphRead read = read_graph_as(GraphFormat::EdgeList, c.text, "e.txt");
        ASSERT_TRUE(read.ok()) << read.problem.message;
        // This holds while every row expects names. A list whose names are 1..N in order can come
        // back with a vertex count and no names, so such a row would need a check of its own.
        EXPECT_EQ(read.vertex_count, static_cast<int>(c.names.size()));
        EXPECT_EQ(pairs_of(read), c.edges);
        EXPECT_EQ(read.names, c.names);
        // Dropped weights and repeated edges are not worth a note: "a b", "b a" and "a b 2" become
        // one edge silently.
        EXPECT_TRUE(read.notes.empty());
    }
}

// A place is where the faulty name starts, not the faulty byte: the control character is character
// 4 of its line, but the name "b\x01x" starts at 3. An open quote is refused at the end of its own
// line, unlike in DOT, where a string may run over several. A text without vertices has no place
// to show, so its message gives none.
TEST(EdgeListReader, RefusesWithThePlaceAndWhatWasExpected) {
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"a quote not closed on its line", "a b\n\"Нижний Новгород b\nc d\n",
         "Файл \"e.txt\" (список рёбер), строка 2, позиция 1: кавычка не закрыта до конца "
         "строки."},
        {"a word stuck to a closing quote", "\"a\"b c\n",
         "Файл \"e.txt\" (список рёбер), строка 1, позиция 4: после закрывающей кавычки "
         "ожидался пробел."},
        {"an empty name", "a \"\"\n",
         "Файл \"e.txt\" (список рёбер), строка 1, позиция 3: пустое имя вершины."},
        {"a name that is not UTF-8", "a b\nc \xC0\xAF\n",
         "Файл \"e.txt\" (список рёбер), строка 2, позиция 3: имя вершины «\\xC0\\xAF» — не "
         "текст UTF-8 (сохраните файл в кодировке UTF-8)."},
        {"a control character in a name", "a b\x01x\n",
         "Файл \"e.txt\" (список рёбер), строка 1, позиция 3: в имени вершины «b\\x01x» "
         "управляющий символ."},
        {"nothing but comments", "# пусто\n\n",
         "Файл \"e.txt\" (список рёбер): в нём нет ни одной вершины."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expect_refused(read_graph_as(GraphFormat::EdgeList, c.text, "e.txt"), c.message);
    }
}

TEST(EdgeListReader, RefusesTheVertexPastTheLimitWhereItStands) {
    std::string text;
    for (int v = 0; v <= MaxVertices; ++v)
        text += "v" + std::to_string(v) + "\n";
    const GraphRead read = read_graph_as(GraphFormat::EdgeList, text, "e.txt");
    EXPECT_EQ(read.problem.message, "Файл \"e.txt\" (список рёбер), строка 100000, позиция 1: в "
                                    "графе больше 99999 вершин.");
    // Cutting off just that last line leaves exactly MaxVertices names, which must be accepted:
    // the limit itself is allowed.
    text.resize(text.size() - std::string("v99999\n").size());
    EXPECT_EQ(read_graph_as(GraphFormat::EdgeList, text, "e.txt").vertex_count, MaxVertices);
}

TEST(TgfReader, ReadsNodesWithLabelsAndEdgesWithLabels) {
    const GraphRead read = read_graph_any(sample("yed.tgf"), "yed.tgf");
    ASSERT_TRUE(read.ok()) << read.problem.message;
    EXPECT_EQ(read.format, GraphFormat::Tgf);
    // A node without a label is named by its id.
    EXPECT_EQ(read.names, (Names{"Москва", "Санкт-Петербург", "Нижний Новгород", "4"}));
    // Edges name nodes by id, while the result holds indexes in the order the nodes are listed.
    // The node "4" is in no edge and stays a vertex.
    EXPECT_EQ(pairs_of(read), (Pairs{{0, 1}, {0, 2}}));

    // Labels may hold "#" and repeat: repeated ones are told apart by their ids.
    const GraphRead repeated = read_graph_any("a Пункт #1\nb Пункт #1\nc\n#\na b\nc c x\n", "g");
    ASSERT_TRUE(repeated.ok()) << repeated.problem.message;
    EXPECT_EQ(repeated.names, (Names{"Пункт #1 (a)", "Пункт #1 (b)", "c"}));
    // The second edge line, "c c x", is a loop with the label x; the loop is kept and the label
    // passed over.
    EXPECT_EQ(pairs_of(repeated), (Pairs{{0, 1}, {2, 2}}));
    // Changing the names is told to the user in one note for the whole file, not one for each
    // label; its wording is left open here.
    EXPECT_EQ(repeated.notes.size(), 1u);

    // A line "#" alone is a graph of no vertices; without it there is no graph.
    const GraphRead none = read_graph_as(GraphFormat::Tgf, "#\n", "g.tgf");
    ASSERT_TRUE(none.ok()) << none.problem.message;
    EXPECT_EQ(none.vertex_count, 0);
    EXPECT_EQ(read_graph_as(GraphFormat::Tgf, "\n", "g.tgf").problem.message,
              "Файл \"g.tgf\" (TGF): в нём нет ни одной вершины.");
}

// Where the second end of an edge is missing, the place is just after the first: in "  1" the id
// is character 3, so the message says 4. The other two point at the id itself.
TEST(TgfReader, RefusesEdgesOfUnknownNodesAndRepeatedNodes) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"1 A\n2 B\n#\n1 3\n",
         "Файл \"g.tgf\" (TGF), строка 4, позиция 3: вершина «3» не описана до строки «#»."},
        {"1 A\n1 B\n#\n",
         "Файл \"g.tgf\" (TGF), строка 2, позиция 1: вершина «1» уже описана выше."},
        {"1 A\n#\n  1\n", "Файл \"g.tgf\" (TGF), строка 3, позиция 4: ожидались две вершины "
                          "ребра, а стоит одна."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_graph_any(c.text, "g.tgf").problem.message, c.message);
}

} // namespace
