// Files written whole or not at all on Windows: the new file takes the target's place in one move,
// and whatever refuses the move leaves the target as it was.
#include "atomic_file.h"
#include "file_path.h"
#include "file_text.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include <windows.h>

namespace fs = std::filesystem;

namespace {

std::size_t Entries(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The folder of a test, with Cyrillic letters and a space in its name, as a teacher's would be.
class AtomicFileOnWindows : public testing::Test {
protected:
    const TempFolder temp_{"atomic-file"};
    const fs::path folder_ = temp_.path() / path_from_utf8("Учитель Графы");
    const fs::path target_ = folder_ / path_from_utf8("граф №1.txt");
    const std::string target_name_ = utf8_from_path(target_);

    void SetUp() override {
        fs::create_directory(folder_);
        std::ofstream(target_, std::ios::binary) << "old";
    }
};

} // namespace

TEST_F(AtomicFileOnWindows, ReplacesTheTargetOnlyWhenCommitted) {
    {
        AtomicFile file(target_name_);
        file.text() = std::string(3 * TextSink::capacity, 'x');
        file.flush();
        EXPECT_EQ(ReadAll(target_), "old");
        EXPECT_EQ(Entries(folder_), 2u);
    }
    EXPECT_EQ(ReadAll(target_), "old");
    EXPECT_EQ(Entries(folder_), 1u);

    EXPECT_EQ(write_file_atomically(target_name_, "new"), "");
    EXPECT_EQ(ReadAll(target_), "new");
    EXPECT_EQ(Entries(folder_), 1u);
    // The moved file is an ordinary one: neither hidden nor read-only.
    const DWORD attributes = ::GetFileAttributesW(target_.c_str());
    EXPECT_EQ(attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY), 0u);
}

TEST_F(AtomicFileOnWindows, ARefusalNamesTheFileAndTheReasonAndLeavesTheOldFileWhole) {
    const std::string prefix = "Не удалось записать файл \"" + target_name_ + "\": ";

    // A file marked read-only.
    ASSERT_TRUE(::SetFileAttributesW(target_.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(write_file_atomically(target_name_, "new"), prefix + "файл только для чтения.");
    EXPECT_EQ(ReadAll(target_), "old");
    EXPECT_EQ(Entries(folder_), 1u);
    ASSERT_TRUE(::SetFileAttributesW(target_.c_str(), FILE_ATTRIBUTE_NORMAL));

    // A file that another program holds open without leave to replace it.
    const HANDLE other = ::CreateFileW(target_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    const std::string message = write_file_atomically(target_name_, "new");
    ::CloseHandle(other);
    EXPECT_TRUE(message == prefix + "файл открыт в другой программе." ||
                message == prefix + "нет прав на запись.")
        << message;
    EXPECT_EQ(ReadAll(target_), "old");
    EXPECT_EQ(Entries(folder_), 1u);
}

TEST_F(AtomicFileOnWindows, AFolderOrAMissingFolderIsRefusedByName) {
    const std::string in_missing = utf8_from_path(folder_ / path_from_utf8("нет/граф.txt"));
    EXPECT_EQ(write_file_atomically(in_missing, "new"),
              "Не удалось записать файл \"" + in_missing + "\": нет такой папки.");
    const std::string a_folder = utf8_from_path(folder_);
    EXPECT_EQ(write_file_atomically(a_folder, "new"),
              "Не удалось записать файл \"" + a_folder + "\": это папка, а не файл.");
    EXPECT_EQ(Entries(folder_), 1u);
}
