// Files written whole or not at all: a new text replaces the old file only when it is complete.
#include "atomic_file.h"
#include "file_text.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
protected:
    std::size_t Entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()));
    }
    const TempFolder folder_{"atomic-file"};
};

TEST_F(AtomicFileTest, ReplacesTheTargetOnlyWhenCommitted) {
    const std::string target = (folder_ / "рисунок.svg").string();
    std::ofstream(target) << "old";
    {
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
}

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Sets the process's umask for one scope.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

// A replaced file keeps its own permissions, a new one gets those of an ordinary new file: neither
// the default 0644 that a careless copy would give, nor the temporary file's 0600.
TEST_F(AtomicFileTest, PermissionsOfTheFileItReplacesOrOfANewFile) {
    const Umask mask(022);
    for (const mode_t mode : {mode_t{0600}, mode_t{0755}}) {
        const fs::path target = folder_ / ("mode-" + std::to_string(mode));
        std::ofstream(target) << "old";
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_EQ(write_file_atomically(target.string(), "new"), "");
        EXPECT_EQ(ModeOf(target), mode) << std::oct << mode;
    }
    struct Case {
        mode_t umask;
        mode_t mode;
    };
    for (const Case c : {Case{077, 0600}, Case{027, 0640}}) {
        const Umask inner(c.umask);
        const fs::path target = folder_ / ("new-" + std::to_string(c.umask));
        ASSERT_EQ(write_file_atomically(target.string(), "new"), "");
        EXPECT_EQ(ModeOf(target), c.mode) << std::oct << c.umask;
    }
}

// GIVEN another thread that creates files all the while, WHEN files are written whole meanwhile,
// THEN every file of the other thread gets the permissions of the umask: writing a file never
// changes the process's umask, not even for a moment.
TEST_F(AtomicFileTest, LeavesTheUmaskOfOtherThreadsAlone) {
    const Umask mask(027);
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::thread other([&] {
        const std::string path = (folder_ / "other").string();
        while (!done) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            if (fd < 0)
                continue;
            struct stat info {};
            if (::fstat(fd, &info) == 0 && (info.st_mode & 0777) != 0640)
                ++wrong;
            ::close(fd);
            ::unlink(path.c_str());
        }
    });
    for (int i = 0; i < 3000 && wrong == 0; ++i) {
        const AtomicFile file((folder_ / ("new-" + std::to_string(i % 10))).string());
    }
    done = true;
    other.join();
    EXPECT_EQ(wrong, 0) << "files of the other thread made while the umask was changed";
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
    EXPECT_EQ(Entries(), 1u);
    EXPECT_TRUE(fs::is_empty(folder_ / "папка"));
}
