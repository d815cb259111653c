// Files written whole or not at all: a new text replaces the old file only when it is complete.
#include "atomic_file.h"
#include "file_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Gives each test a new folder of its own, so that counting its entries shows whether a write left
// a temporary file beside the target.
class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the six X in place, so it needs a buffer it
        // may change; name holds a usable path only once the call has succeeded.
        std::string name = (fs::temp_directory_path() / "atomic-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder_ = name;
    }
    void TearDown() override { fs::remove_all(folder_); }
    // Counts direct children only, so a subfolder is one entry whatever it holds.
    std::size_t Entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }
    fs::path folder_;
};

TEST_F(AtomicFileTest, ReplacesTheTargetOnlyWhenCommitted) {
    const std::string target = (folder_ / "рисунок.svg").string();
    std::ofstream(target) << "old";
    {
        // Nothing commits this file before the block ends, so its destructor must remove the
        // second entry and leave the old text alone.
        AtomicFile file(target);
        file.text() = std::string(3 * TextSink::capacity, 'x');
        file.flush();
        // Written so far only beside the target.
        EXPECT_EQ(ReadAll(target), "old");
        EXPECT_EQ(Entries(), 2u);
    }
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(Entries(), 1u);

    EXPECT_EQ(write_file_atomically(target, "new"), "");
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_EQ(Entries(), 1u);
    // An ordinary file, readable by others as the umask allows, not the temporary file's 0600.
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The umask can be read only by setting it, so it becomes 0 for a moment and is put back at
    // once. A mask of 022 makes the expected mode 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(AtomicFileTest, AFailureNamesTheFileAndLeavesNothing) {
    fs::create_directory(folder_ / "папка");
    struct Case {
        fs::path target;
        const char* reason;
    };
    for (const Case& c : {Case{folder_ / "нет" / "a.png", "нет такой папки"},
                          Case{folder_ / "папка", "это папка, а не файл"}}) {
        const std::string message = write_file_atomically(c.target.string(), "data");
        EXPECT_EQ(message,
                  "Не удалось записать файл \"" + c.target.string() + "\": " + c.reason + ".");
    }
    // The one entry is папка itself, so neither refusal left a temporary file.
    EXPECT_EQ(Entries(), 1u);
    EXPECT_TRUE(fs::is_empty(folder_ / "папка"));
}
