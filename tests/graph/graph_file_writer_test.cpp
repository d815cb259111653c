#include "graph_file_writer.h"

#include "file_text.h"
#include "graph_file.h"
#include "matrix_storage.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

class GraphFileWriter : public testing::Test {
protected:
    const TempFolder folder_{"graph-writer"};
};

// GIVEN a matrix with pairs joined either way round and loops, WHEN it is written and read back,
// THEN the file lists each joined pair once, lowest first, and gives the same matrix.
TEST_F(GraphFileWriter, WritesWhatTheReaderReadsBack) {
    CONNECTIVITY_MATRIX matrix(5);
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{3, 0}, {0, 1}, {2, 2}, {4, 1}})
        matrix.cell(a, b) = 1;
    const fs::path path = folder_ / "graph.txt";
    ASSERT_EQ(write_graph_file(path.string(), matrix), "");

    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "5\n1 2\n1 4\n2 5\n3 3\n");

    const GraphFileContents contents = read_graph_file(path.string());
    ASSERT_TRUE(contents.ok());
    CONNECTIVITY_MATRIX loaded(contents.vertex_count);
    for (const EDGE& e : contents.edges->stored())
        loaded.cell(e.u, e.v) = 1;
    EXPECT_EQ(matrix_storage(loaded), matrix_storage(matrix));
}

TEST_F(GraphFileWriter, AFileThatCannotBeWrittenIsNamed) {
    CONNECTIVITY_MATRIX matrix(2);
    const std::string missing = (folder_ / "no-such-folder" / "graph.txt").string();
    EXPECT_EQ(write_graph_file(missing, matrix),
              "Не удалось записать файл \"" + missing + "\": нет такой папки.");
    EXPECT_EQ(write_graph_file(folder_.path().string(), matrix), "Не удалось записать файл \"" +
                                                                     folder_.path().string() +
                                                                     "\": это папка, а не файл.");
}

} // namespace

namespace {

// The reader and the writer both take their phrase from the one table.
TEST(SystemErrorText, TheReaderAndTheWriterNameAMissingPathEachInItsOwnWay) {
    const std::filesystem::path missing =
        std::filesystem::temp_directory_path() / "нет такой папки у графов" / "g.txt";
    const GraphFileContents read = read_graph_file(missing.string());
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.problem.reason, "нет такого файла");
    CONNECTIVITY_MATRIX matrix(1);
    EXPECT_EQ(write_graph_file(missing.string(), matrix),
              "Не удалось записать файл \"" + missing.string() + "\": нет такой папки.");
}

// GIVEN a graph file already there, WHEN the writing of a new one is given up half-way (its
// progress throws, as «Отмена» does), THEN the old file is whole and nothing is left beside it;
// written to its end, the shares told rise to 1.
TEST_F(GraphFileWriter, GivenUpHalfWayLeavesTheOldFileWhole) {
    const int n = 3000;
    CONNECTIVITY_MATRIX matrix(n);
    for (int i = 0; i + 1 < n; ++i)
        matrix.cell(i, i + 1) = 1;
    const fs::path path = folder_ / "graph.txt";
    std::ofstream(path) << "old";
    struct GivenUp {};
    EXPECT_THROW(write_graph_file(path.string(), matrix,
                                  [](double share) {
                                      if (share > 0.5)
                                          throw GivenUp{};
                                  }),
                 GivenUp);
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);

    std::vector<double> shares;
    ASSERT_EQ(write_graph_file(path.string(), matrix, [&](double s) { shares.push_back(s); }), "");
    ASSERT_EQ(shares.size(), static_cast<std::size_t>(n));
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_DOUBLE_EQ(shares.back(), 1.0);
    EXPECT_TRUE(ReadAll(path).starts_with("3000\n1 2\n"));
}

} // namespace
