// GraphML in the dialects that graph editors and libraries write.
#include "graph_formats.h"
#include "read_result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Notes are compared as whole strings, so this text must match the reader's wording exactly. Both
// gephi.graphml and yed.graphml expect it.
const std::string Directed =
    "В файле есть ориентированные рёбра (со стрелками): они прочитаны как рёбра без направления.";

// One sample file and what reading it must give. The lists are compared for equality, order
// included.
struct SampleCase {
    const char* file;
    Names names;
    // Ends are indices into names, from 0. Write them the way pairs_of returns them, smaller end
    // first, ascending and without repeats, or the comparison fails: {{0, 2}, {1, 2}} joins Москва
    // and Тверь to Клин.
    Pairs edges;
    std::vector<std::string> notes;
};

TEST(GraphMlReader, ReadsEachDialect) {
    const SampleCase cases[] = {
        // Standard keys; the ids are the names; an attribute key that is no name is passed over.
        {"networkx.graphml", {"Москва", "Тверь", "Клин", "Дмитров"}, {{0, 2}, {1, 2}}, {}},
        // A label key; directed edges both ways are one edge, a loop is kept.
        {"gephi.graphml", {"Анна", "Борис", "Вера"}, {{0, 1}, {2, 2}}, {Directed}},
        // Node labels inside the graphics extensions, geometry and all; two nodes share a label.
        {"yed.graphml",
         {"А (n0)", "Б", "А (n2)"},
         {{0, 1}, {1, 2}},
         {Directed,
          "Несколько вершин названы одинаково, например «А»: чтобы их различать, к их именам "
          "добавлены их идентификаторы из файла в скобках."}},
        // Labels as plain attributes, nodes and edges wrapped, no key at all; an empty label
        // leaves the id.
        {"online_editor.graphml", {"П1", "П2", "П3", "3"}, {{0, 1}, {1, 2}}, {}},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.file);
        const GraphRead read = read_graph_any(sample(c.file), c.file);
        // A refused read leaves nothing worth comparing, so the test stops here and shows the
        // reader's message; the samples after it are not run.
        ASSERT_TRUE(read.ok()) << read.problem.message;
        // The format is not passed in, so recognising GraphML is tested along with reading it.
        EXPECT_EQ(read.format, GraphFormat::GraphMl);
        EXPECT_EQ(read.names, c.names);
        // pairs_of drops order, direction and repeats, so the opposite edges in gephi.graphml come
        // out as the one pair {0, 1}, while its loop stays as {2, 2}.
        EXPECT_EQ(pairs_of(read), c.edges);
        // Order matters here too: for yed.graphml the note on directed edges comes before the one
        // on shared names.
        EXPECT_EQ(read.notes, c.notes);
    }
}

TEST(GraphMlReader, TakesNamesKeysDirectionsAndNestingLeniently) {
    const struct {
        const char* what;
        std::string text;
        Names names;
        // Vertices are numbered as the text first mentions them, by a node or by an edge's end. In
        // the nested case b = 0, a = 1, c = 2 and c::d = 3, so the edge from c::d to a is expected
        // as {1, 3}.
        Pairs edges;
        // How many notes, not their text: two directed edges in one graph still make one note.
        std::size_t notes;
    } cases[] = {
        {"a name key when there is no label key; prefixes and keys for all",
         "<g:graphml xmlns:g='x'><g:key id='k' for='all' attr.name='Name'/>"
         "<g:graph><g:node id='1'><g:data key='k'>Один</g:data></g:node><g:node id='2'/>"
         "<g:edge source='1' target='2'/></g:graph></g:graphml>",
         {"Один", "2"},
         {{0, 1}},
         0},
        {"the label key wins over the name key",
         "<graphml><key id='n' attr.name='name'/><key id='l' attr.name='label'/><graph>"
         "<node id='a'><data key='n'>имя</data><data key='l'>метка</data></node></graph>"
         "</graphml>",
         {"метка"},
         {},
         0},
        {"a key for edges names no node",
         "<graphml><key id='l' for='edge' attr.name='label'/><graph><node id='a'>"
         "<data key='l'>x</data></node></graph></graphml>",
         {"a"},
         {},
         0},
        {"one directed edge in an undirected graph is said once",
         "<graphml><graph edgedefault='undirected'><edge source='a' target='b' directed='true'/>"
         "<edge source='b' target='c' directed='true'/></graph></graphml>",
         {"a", "b", "c"},
         {{0, 1}, {1, 2}},
         1},
        {"an undirected edge in a directed graph is no note",
         "<graphml><graph edgedefault='directed'><edge source='a' target='b' directed='false'/>"
         "</graph></graphml>",
         {"a", "b"},
         {{0, 1}},
         0},
        {"nodes first named by edges, in order; nested graphs flattened",
         "<graphml><graph><edge source='b' target='a'/><node id='c'><graph id='c:'>"
         "<node id='c::d'/><edge source='c::d' target='a'/></graph></node></graph></graphml>",
         {"b", "a", "c", "c::d"},
         {{0, 1}, {1, 3}},
         0},
        {"entities, CDATA and a line break in a label; CR LF made a line feed",
         "<graphml><key id='l' attr.name='label'/><graph><node id='1'><data key='l'>"
         "&lt;A&amp;B&gt;</data></node><node id='2'><data key='l'><![CDATA[x\r\ny]]></data>"
         "</node></graph></graphml>",
         {"<A&B>", "x\ny"},
         {},
         0},
        {"a graph of no nodes", "<graphml><graph/></graphml>", {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GraphRead read = read_graph_any(c.text, "g.graphml");
        ASSERT_TRUE(read.ok()) << read.problem.message;
        // This holds because no case names its vertices 1..N in order. Such names are left out, as
        // the VertexNames tests show for DOT and TGF, and the list would then be shorter than the
        // count.
        EXPECT_EQ(read.vertex_count, static_cast<int>(c.names.size()));
        EXPECT_EQ(read.names, c.names);
        EXPECT_EQ(pairs_of(read), c.edges);
        EXPECT_EQ(read.notes.size(), c.notes);
    }
}

// Broken XML is reported by the line and position of the fault, wrong content by the element and
// the place where its tag starts. Both count from 1: the graphml tag takes 9 characters and the
// graph tag 7, so a node right after them starts at position 17.
TEST(GraphMlReader, RefusesWithTheElementOrThePlace) {
    const struct {
        const char* what;
        // Some texts hold bytes that are no UTF-8; the expected messages show such bytes escaped,
        // as \xFF.
        std::string text;
        std::string message;
    } cases[] = {
        {"XML cut short", "<graphml>\n<graph>\n<node id='a'>\n",
         "Файл \"g.graphml\" (GraphML), строка 3, позиция 14: закрывающий тег не того элемента, "
         "что открыт, или элемент не закрыт."},
        {"a broken attribute", "<graphml>\n  <graph>\n    <node id=a/>",
         "Файл \"g.graphml\" (GraphML), строка 3, позиция 14: неверный атрибут: ожидалось "
         "имя=\"значение\"."},
        {"no XML at all", "",
         "Файл \"g.graphml\" (GraphML), строка 1, позиция 1: в тексте нет "
         "ни одного элемента XML."},
        {"another XML document", "<?xml version='1.0'?>\n<svg/>",
         "Файл \"g.graphml\" (GraphML), элемент <svg> (строка 2, позиция 1): ожидался корневой "
         "элемент <graphml>."},
        {"an element named in bytes that are no UTF-8", "<graphml\xFF\xFE/>",
         "Файл \"g.graphml\" (GraphML), элемент <graphml\\xFF\\xFE> (строка 1, позиция 1): "
         "ожидался корневой элемент <graphml>."},
        {"no graph", "<graphml><key id='k'/></graphml>",
         "Файл \"g.graphml\" (GraphML), элемент <graphml> (строка 1, позиция 1): нет элемента "
         "<graph>."},
        {"an edge without its target", "<graphml><graph>\n  <edge source='a'/></graph></graphml>",
         "Файл \"g.graphml\" (GraphML), элемент <edge> (строка 2, позиция 3): нет атрибута "
         "target."},
        {"a node without an id", "<graphml><graph><node/></graph></graphml>",
         "Файл \"g.graphml\" (GraphML), элемент <node> (строка 1, позиция 17): нет атрибута "
         "id."},
        {"an empty id", "<graphml><graph><node id=''/></graph></graphml>",
         "Файл \"g.graphml\" (GraphML), элемент <node> (строка 1, позиция 17): атрибут id: "
         "пустое имя вершины."},
        {"a label that is no UTF-8",
         "<graphml><graph><node id='a' mainText='\xFF'/></graph></graphml>",
         "Файл \"g.graphml\" (GraphML), элемент <node> (строка 1, позиция 17): имя вершины "
         "«\\xFF» — не текст UTF-8 (сохраните файл в кодировке UTF-8)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The format is given, which keeps detection out: an empty text or an svg document is
        // still answered as GraphML. Besides the message, expect_refused checks that no vertices,
        // edges, names or notes are handed out.
        expect_refused(read_graph_as(GraphFormat::GraphMl, c.text, "g.graphml"), c.message);
    }
}

TEST(GraphMlReader, RefusesTheNodePastTheVertexLimit) {
    std::string text = "<graphml><graph>\n";
    for (int v = 0; v <= MaxVertices; ++v)
        text += "<node id='" + std::to_string(v) + "'/>\n";
    // The document is closed properly, so the number of nodes is the one thing to refuse.
    text += "</graph></graphml>\n";
    const GraphRead read = read_graph_any(text, "g.graphml");
    // The limit and the line are spelled out in the expected text, so a change of MaxVertices has
    // to be carried over here by hand.
    EXPECT_EQ(read.problem.message, "Файл \"g.graphml\" (GraphML), элемент <node> (строка "
                                    "100001, позиция 1): в графе больше 99999 вершин.");
}

} // namespace
