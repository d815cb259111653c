#pragma once

// A file read by a program that must not stop while it waits: a FIFO whose writer has not come
// yet, or a writer that stalls in the middle, is told as "nothing yet" instead of holding the
// caller inside the system's open() or read(). A regular file reads as it always does.

#include <cstddef>
#include <cstdint>
#include <string>

class FileSource {
public:
    // Opens `path` (UTF-8) for reading; error() tells why it could not be.
    explicit FileSource(const std::string& path);
    ~FileSource();
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // The system's error code (errno) of the open or of the last read that failed; 0 when none.
    int error() const { return error_; }
    bool is_open() const { return handle_ != nullptr || descriptor_ >= 0; }
    // The length of a regular file; 0 for anything else.
    std::uint64_t length() const { return length_; }

    enum class Got {
        Bytes, // `got` bytes were read
        Later, // nothing to read yet: the writer has not written, or has not come
        End,   // the file is at its end: a regular file read whole, a FIFO's writer gone
        Failed // the read failed: error() says why
    };
    // Reads at most `room` bytes into `into` without waiting.
    Got read(char* into, std::size_t room, std::size_t& got);

    // What the event loop watches to learn that a read has something again (POSIX); -1 where
    // read() never answers Later.
    int descriptor() const { return waits_ ? descriptor_ : -1; }

private:
    int descriptor_ = -1;
    void* handle_ = nullptr; // a C stream where the system reads only that way (Windows)
    bool waits_ = false;     // not a regular file: it may have nothing yet
    std::uint64_t length_ = 0;
    int error_ = 0;
};
