#include "file_source.h"

#include "file_name.h"

#include <cerrno>
#include <cstdio>

// Windows lets no file that a user chooses in a dialog hold a reader up: the file is read as a C
// stream, whole.
FileSource::FileSource(const std::string& path) {
    errno = 0;
    std::FILE* file = open_file(path, "rb");
    if (file == nullptr) {
        error_ = errno;
        return;
    }
    handle_ = file;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long end = std::ftell(file);
        length_ = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    }
    if (std::fseek(file, 0, SEEK_SET) != 0)
        length_ = 0;
}

FileSource::~FileSource() {
    if (handle_ != nullptr)
        std::fclose(static_cast<std::FILE*>(handle_));
}

FileSource::Got FileSource::read(char* into, std::size_t room, std::size_t& got) {
    got = 0;
    auto* file = static_cast<std::FILE*>(handle_);
    if (file == nullptr)
        return Got::Failed;
    errno = 0;
    got = std::fread(into, 1, room, file);
    if (got > 0)
        return Got::Bytes;
    if (std::ferror(file)) {
        error_ = errno;
        return Got::Failed;
    }
    return Got::End;
}
