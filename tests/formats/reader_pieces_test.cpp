// Reading piece by piece, and from files: the same result as the whole text at once, ours read as
// it comes, and ours' messages as they always were.
#include "graph_formats.h"
#include "read_result.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

void expect_same(const GraphRead& actual, const GraphRead& expected) {
    EXPECT_EQ(actual.format, expected.format);
    EXPECT_EQ(actual.vertex_count, expected.vertex_count);
    ASSERT_EQ(actual.edges->get_edge_count(), expected.edges->get_edge_count());
    for (int i = 0; i < expected.edges->get_edge_count(); ++i)
        EXPECT_EQ(actual.edges->stored()[static_cast<std::size_t>(i)],
                  expected.edges->stored()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(actual.names, expected.names);
    EXPECT_EQ(actual.notes, expected.notes);
    EXPECT_EQ(actual.problem.message, expected.problem.message);
}

GraphRead read_in_pieces(const std::string& text, std::size_t piece, const std::string& name) {
    GraphReader reader(name, text.size());
    for (std::size_t at = 0; at < text.size(); at += piece)
        reader.read(std::string_view(text).substr(at, piece));
    return reader.finish();
}

TEST(GraphReaderInPieces, ReadsEveryFormatAsTheWholeText) {
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"networkx.graphml", sample("networkx.graphml")},
        {"yed.graphml", sample("yed.graphml")},
        {"hand.dot", sample("hand.dot")},
        {"yed.tgf", sample("yed.tgf")},
        {"exam.csv", sample("exam_semicolon.csv")},
        {"g.txt", "a b\nb c # c\n"},
        {"g.txt", "\xEF\xBB\xBF"
                  "4\n1 2\n5 1\n"},
        {"g.txt", "4\n1 2\n3 x\n"},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const GraphRead whole = read_graph_any(text, name);
        for (const std::size_t piece : {1, 7, 4096})
            expect_same(read_in_pieces(text, piece, name), whole);
    }
}

// A long file of ours is told from its first MiB and read as it comes, with ours' result; a "#"
// after that MiB is ours' to refuse, one inside it makes the text no file of ours.
TEST(GraphReaderInPieces, TellsOursFromItsFirstMiBAndReadsItAsItComes) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> vertex(0, 3000);
    std::string text = "3000\n";
    while (text.size() < 3 * GraphReader::decision_bytes)
        text += std::to_string(vertex(random)) + " " + std::to_string(vertex(random)) + "\n";

    const GraphRead streamed = read_in_pieces(text, 65536, "big.txt");
    const GraphFileContents ours = read_graph_text(text);
    ASSERT_TRUE(streamed.ok()) << streamed.problem.message;
    EXPECT_EQ(streamed.format, GraphFormat::Ours);
    ASSERT_EQ(streamed.edges->get_edge_count(), ours.edges->get_edge_count());
    for (int i = 0; i < ours.edges->get_edge_count(); ++i)
        ASSERT_EQ(streamed.edges->stored()[static_cast<std::size_t>(i)],
                  ours.edges->stored()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(streamed.notes, std::vector<std::string>{skipped_pairs_message(
                                  "big.txt", ours.vertex_count, ours.skipped)});

    const GraphRead late = read_in_pieces(text + "#\n", 65536, "big.txt");
    EXPECT_EQ(late.format, GraphFormat::Ours);
    EXPECT_NE(late.problem.message.find("\"#\" — не целое число"), std::string::npos)
        << late.problem.message;
    EXPECT_EQ(read_graph_any(text + "#\n", "big.txt").problem.message, late.problem.message);

    std::string early = text;
    early.insert(5, "# дороги\n");
    EXPECT_EQ(read_in_pieces(early, 65536, "big.txt").format, GraphFormat::EdgeList);
}

class GraphFilesOfAnyFormat : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& text) {
        // Through UTF-8, as the program names files: Windows reads a plain string in its code page.
        std::ofstream(path_from_utf8(folder_.file(name)), std::ios::binary) << text;
        return folder_.file(name);
    }

    const TempFolder folder_{"formats-files"};
};

// Ours reads from a file exactly as read_graph_file reads it, with the same messages.
TEST_F(GraphFilesOfAnyFormat, OursSaysWhatItAlwaysSaid) {
    for (const char* text : {"4\n1 2\n3 4.5\n", "4\n1 2\n2 33\n", "", "-1\n"}) {
        SCOPED_TRACE(text);
        const std::string path = write("граф.txt", text);
        const GraphFileContents before = read_graph_file(path);
        const GraphRead now = read_graph_file_any(path);
        EXPECT_EQ(now.format, GraphFormat::Ours);
        EXPECT_EQ(now.problem.message, graph_file_message(path, before.problem));
        EXPECT_EQ(now.notes.empty(), before.skipped.count == 0);
        if (!now.notes.empty()) {
            EXPECT_EQ(now.notes[0], skipped_pairs_message(path, 4, before.skipped));
        }
    }
    const std::string missing = folder_.file("нет.dot");
    EXPECT_EQ(read_graph_file_any(missing).problem.message,
              "Не удалось открыть файл \"" + missing + "\": нет такого файла.");
#ifdef _WIN32
    // Windows refuses to open a folder as a file; elsewhere it opens and cannot be read.
    const std::string verb = "открыть";
#else
    const std::string verb = "прочитать";
#endif
    EXPECT_EQ(read_graph_file_any(folder_.file("")).problem.message,
              "Не удалось " + verb + " файл \"" + folder_.file("") + "\": это папка, а не файл.");
}

TEST_F(GraphFilesOfAnyFormat, TellsTheProgressOfEveryFormat) {
    std::string text = "graph {\n";
    for (int v = 0; v < 20000; ++v)
        text += "  v" + std::to_string(v) + " -- v" + std::to_string((v * 7) % 20000) + ";\n";
    text += "}\n";
    const std::string path = write("большой.dot", text);
    std::vector<std::uint64_t> told;
    const GraphRead read =
        read_graph_file_any(path, [&told](std::uint64_t bytes) { told.push_back(bytes); });
    ASSERT_TRUE(read.ok()) << read.problem.message;
    EXPECT_EQ(read.vertex_count, 20000);
    ASSERT_GT(told.size(), 2u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(told.back(), text.size());
}

} // namespace
