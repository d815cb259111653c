#pragma once

// The trace of the search as a table: one row a step, written as the steps happen.

#include "component_search.h"
#include "vertex_names.h"

#include <string>

enum class TraceFormat { Markdown, Csv };

struct TraceOptions {
    TraceFormat format = TraceFormat::Markdown;
    // Leaves the stack column out: over a whole search its text grows as N * N.
    bool stack = true;
    // The search traced: its line is the stack or the queue column.
    const SearchMethod* method = &DepthFirstSearch();
};

// Where the rows go: a file descriptor, written through a buffer of its own.
class TraceOutput {
public:
    explicit TraceOutput(int fd) : fd_(fd) {}
    TraceOutput(const TraceOutput&) = delete;
    TraceOutput& operator=(const TraceOutput&) = delete;

    // The buffer; written out by flush() or once it is large enough.
    std::string& text() { return buffer_; }
    void flush_if_full() {
        if (buffer_.size() >= capacity)
            flush();
    }
    // Writes out what the buffer holds. After a failed write nothing more is written.
    void flush();

    // Whether every write so far went through, and the system's error code of the first that
    // did not.
    bool ok() const { return error_ == 0; }
    int error() const { return error_; }

    static constexpr std::size_t capacity = 1 << 16;

private:
    int fd_;
    std::string buffer_;
    int error_ = 0;
};

// Runs the search of options.method on `matrix` from its start to the final step and writes its
// trace to `out`: a header, a row a step and, for Markdown, the line of the result box. Stops early
// when a write fails. The vertices are called by `names`. Returns the number of components found.
int write_trace(CONNECTIVITY_MATRIX& matrix, const TraceOptions& options, TraceOutput& out,
                const VertexNames& names = {});
