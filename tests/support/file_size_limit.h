// POSIX only: a limit on the size of the files the process writes, which stops a write half-way
// as a full disk would.
#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, a write that would make a file larger than `bytes` fails (with EFBIG) instead of
// ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &previous_signal_);
        getrlimit(RLIMIT_FSIZE, &previous_limit_);
        const rlimit small{bytes, previous_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_limit_);
        sigaction(SIGXFSZ, &previous_signal_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct sigaction previous_signal_ {};
    rlimit previous_limit_{};
};
