// Every writer's file reads back as the graph it was written from: the same vertices in the same
// order, the same names and the same edges.
#include "graph_formats.h"
#include "graph_writers.h"
#include "read_result.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

struct Graph {
    int vertices = 0;
    Names names;
    Pairs edges; // i <= j, ascending, each once
};

GraphToWrite to_write(const Graph& graph) {
    return {graph.vertices, graph.names, [&graph](const EdgeVisitor& visit) {
                for (const auto& [a, b] : graph.edges)
                    visit(a, b);
            }};
}

struct Written {
    GraphFormat format;
    const char* extension;
};

constexpr Written Formats[] = {
    {GraphFormat::Table, ".csv"},
    {GraphFormat::GraphMl, ".graphml"},
    {GraphFormat::Dot, ".dot"},
    {GraphFormat::Tgf, ".tgf"},
};

class RoundTrip : public testing::Test {
protected:
    // Writes `graph` in each format into a file and reads the file back as a user's file is read.
    void expect_round_trips(const Graph& graph, const std::string& what) {
        for (const Written& w : Formats) {
            if (graph.vertices == 0 && w.format == GraphFormat::Table)
                continue; // a table of no rows is no table
            SCOPED_TRACE(what + " as " + format_name(w.format));
            const std::string path = folder_.file("граф" + std::string(w.extension));
            ASSERT_EQ(write_graph_file_as(w.format, path, to_write(graph)), "");
            const GraphRead read = read_graph_file_any(path);
            ASSERT_TRUE(read.ok()) << read.problem.message;
            EXPECT_EQ(read.format, w.format);
            EXPECT_EQ(read.vertex_count, graph.vertices);
            EXPECT_EQ(read.names, graph.names);
            EXPECT_EQ(pairs_of(read), graph.edges);
            EXPECT_TRUE(read.notes.empty()) << read.notes.front();
        }
    }

    const TempFolder folder_{"formats-round-trip"};
};

TEST_F(RoundTrip, EveryLessonGraph) {
    int graphs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GC_LESSON_GRAPHS)) {
        const std::string file = utf8_from_path(entry.path());
        const GraphRead lesson = read_graph_file_any(file);
        ASSERT_TRUE(lesson.ok()) << lesson.problem.message;
        expect_round_trips({lesson.vertex_count, lesson.names, pairs_of(lesson)}, file);
        ++graphs;
    }
    EXPECT_GT(graphs, 0);
}

// Names that each format must quote or escape: separators of every kind, quotes, backslashes
// (one at the end), XML's specials, a comment sign, tabs, Cyrillic, numbers that are no vertex's
// number.
std::string tricky_name(int v) {
    const std::string k = std::to_string(v);
    switch (v % 7) {
    case 0:
        return "Пункт " + k;
    case 1:
        return "\"" + k + "\" с кавычками";
    case 2:
        return "a,b;c #" + k;
    case 3:
        return std::to_string(1000 + v);
    case 4:
        return "<&> \\N\\ " + k + "\\";
    case 5:
        return "ёж\tи 'к' " + k + "!";
    default:
        return "-" + k;
    }
}

Graph random_graph(int n, double density, bool named, unsigned seed) {
    std::mt19937 random(seed);
    std::bernoulli_distribution edge(density);
    Graph graph;
    graph.vertices = n;
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            if (edge(random))
                graph.edges.emplace_back(i, j);
    if (named)
        for (int v = 0; v < n; ++v)
            graph.names.push_back(tricky_name(v));
    return graph;
}

TEST_F(RoundTrip, RandomGraphsOfEverySizeAndDensityWithAndWithoutNames) {
    unsigned seed = 1;
    for (const int n : {0, 1, 2, 7, 40, 150})
        for (const double density : {0.0, 0.05, 0.4, 1.0})
            for (const bool named : {false, true}) {
                if (named && n == 0)
                    continue;
                expect_round_trips(random_graph(n, density, named, seed++),
                                   std::to_string(n) + " vertices, density " +
                                       std::to_string(density) + (named ? ", named" : ""));
            }
}

// A line break in a name is kept where the format can hold one.
TEST_F(RoundTrip, ALineBreakInANameWhereTheFormatHoldsIt) {
    const Graph graph{2, {"две\nстроки", "x"}, {{0, 1}}};
    for (const Written& w : Formats) {
        if (w.format == GraphFormat::Tgf)
            continue;
        SCOPED_TRACE(format_name(w.format));
        const std::string path = folder_.file(std::string("g") + w.extension);
        ASSERT_EQ(write_graph_file_as(w.format, path, to_write(graph)), "");
        EXPECT_EQ(read_graph_file_any(path).names, graph.names);
    }
    // TGF keeps a name on its line.
    const std::string path = folder_.file("g.tgf");
    ASSERT_EQ(write_graph_file_as(GraphFormat::Tgf, path, to_write(graph)), "");
    EXPECT_EQ(read_graph_file_any(path).names, (Names{"две строки", "x"}));
}

// A file that cannot be written leaves nothing behind and says why.
TEST_F(RoundTrip, AFileThatCannotBeWrittenIsNotWrittenAtAll) {
    const Graph graph{2, {}, {{0, 1}}};
    const std::string path = folder_.file("нет такой/g.dot");
    EXPECT_EQ(write_graph_file_as(GraphFormat::Dot, path, to_write(graph)),
              "Не удалось записать файл \"" + path + "\": нет такой папки.");
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

} // namespace
