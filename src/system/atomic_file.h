#pragma once

#include "text_sink.h"

#include <cstdint>
#include <string>

// A file written whole or not at all: the text goes into a new file next to the target, which
// takes the target's place only when everything was written. Until then, and after any failure,
// the target is as it was; the new file is removed again unless commit() succeeded.
class AtomicFile : public TextSink {
public:
    explicit AtomicFile(std::string path);
    ~AtomicFile() override;

    // Writes out what the text holds so far.
    void flush() { spill(); }
    // Writes out the rest and waits until it has reached the disk; the target is not touched yet.
    // False when anything failed. What can fail short of the rename fails here, so that several
    // files can be finished first and then put in place one after another.
    bool finish();
    // Finishes the file, then puts it in place of the target. False when anything failed.
    bool commit();

    // Whether every write so far went through.
    bool ok() const { return error_ == 0; }
    // The Russian message naming the file and why it could not be written; empty while ok().
    std::string message() const;

protected:
    void spill() override;

private:
    void fail(int code);
    void discard();
    // Puts the finished new file in the target's place in one step; false, with the error kept,
    // when the system refuses.
    bool replace_target();
    // Why the system refused, from error_, in the system's own error codes.
    std::string reason() const;

    std::string path_;
    std::string temporary_;
    // The new file: its descriptor, or its handle on Windows; -1 while there is none.
    std::intptr_t fd_ = -1;
    // The first error: an errno value, or on Windows a GetLastError() one; 0 for none.
    int error_ = 0;
    bool committed_ = false;
};

// Writes `bytes` as the whole new content of `path`, whole or not at all. Empty on success;
// otherwise the Russian message naming the file and the reason.
std::string write_file_atomically(const std::string& path, const std::string& bytes);
