// A folder of its own in the system's temporary folder for one test, removed with everything in it
// when the test is done, whatever the test's name or outcome.
#pragma once

#include "file_path.h"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

class TempFolder {
public:
    // `prefix` starts the folder's name; the rest is made unique. The folder is made new, never
    // taken over from someone else.
    explicit TempFolder(const std::string& prefix) {
        std::random_device seed;
        std::mt19937_64 draws(seed());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path name =
                std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(draws() % 1000000007));
            std::error_code error;
            if (std::filesystem::create_directory(name, error)) {
                path_ = name;
                return;
            }
            if (error)
                throw std::system_error(error, "create_directory " + name.string());
        }
        throw std::runtime_error("no new temporary folder for " + prefix);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // `name` is UTF-8, as every file name in the program.
    std::filesystem::path operator/(const std::string& name) const {
        return path_ / path_from_utf8(name);
    }
    // The UTF-8 name of the file `name` in the folder: what the program is given and says.
    std::string file(const std::string& name) const { return utf8_from_path(*this / name); }

private:
    std::filesystem::path path_;
};
