#include "file_source.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

FileSource::FileSource(const std::string& path) {
    // Opening a FIFO for reading waits for its writer unless the open is told not to.
    do
        descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (descriptor_ < 0 && errno == EINTR);
    if (descriptor_ < 0) {
        error_ = errno;
        return;
    }
    struct stat info {};
    if (::fstat(descriptor_, &info) == 0 && S_ISREG(info.st_mode)) {
        length_ = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
        // A regular file is always ready; it reads as a plain file does.
        const int flags = ::fcntl(descriptor_, F_GETFL);
        if (flags >= 0)
            ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK);
    } else {
        waits_ = true;
    }
}

FileSource::~FileSource() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

FileSource::Got FileSource::read(char* into, std::size_t room, std::size_t& got) {
    got = 0;
    if (descriptor_ < 0)
        return Got::Failed;
    if (waits_) {
        // A FIFO that no writer has opened yet reads as ended; Linux's poll() tells it apart by
        // reporting neither data nor a hang-up before the first writer comes.
        pollfd watched{descriptor_, POLLIN, 0};
        int ready = 0;
        do
            ready = ::poll(&watched, 1, 0);
        while (ready < 0 && errno == EINTR);
        if (ready < 0) {
            error_ = errno;
            return Got::Failed;
        }
        if (ready == 0)
            return Got::Later;
    }
    ssize_t n = 0;
    do
        n = ::read(descriptor_, into, room);
    while (n < 0 && errno == EINTR);
    if (n > 0) {
        got = static_cast<std::size_t>(n);
        return Got::Bytes;
    }
    if (n == 0)
        return Got::End;
    if (errno == EAGAIN || errno == EWOULDBLOCK)
        return Got::Later;
    error_ = errno;
    return Got::Failed;
}
