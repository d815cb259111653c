// Graph files written whole: a write that the system stops half-way leaves the old file as it was.
#include "graph_file_writer.h"

#include "file_size_limit.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class GraphFileWriterUnderALimit : public testing::Test {
protected:
    const TempFolder folder_{"graph-writer"};
};

// GIVEN a graph file in place, WHEN a new graph cannot be written whole (here the file size limit
// stops it half-way, as a full disk would), THEN the old file is still there unchanged, nothing
// else is left beside it, and the message names the file and the reason.
TEST_F(GraphFileWriterUnderALimit, AWriteThatFailsLeavesTheOldFileWhole) {
    const fs::path path = folder_ / "graph.txt";
    {
        std::ofstream old(path, std::ios::binary);
        old << "2\n1 2\n";
    }
    CONNECTIVITY_MATRIX matrix(300);
    for (int i = 0; i + 1 < 300; ++i)
        matrix.cell(i, i + 1) = 1;

    std::string problem;
    {
        const FileSizeLimit limit(512);
        problem = write_graph_file(path.string(), matrix);
    }

    EXPECT_EQ(problem, "Не удалось записать файл \"" + path.string() + "\": файл слишком велик.");
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "2\n1 2\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

} // namespace
