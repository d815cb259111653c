#include "atomic_file.h"

#include "system_error_text.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The new file lies in the target's folder, so that the rename stays on one file system, under a
// hidden name that no one mistakes for the result.
std::string TemporaryPattern(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + ".XXXXXX";
}

// Creates a new file of the pattern's name, its last six letters made unique, as mkstemp does,
// but with `mode` less the umask: the system takes the umask off itself, so it is neither read nor
// changed (a change, even for a moment, would apply to the files that other threads create
// meanwhile).
int CreateUnique(std::string& pattern, mode_t mode) {
    static std::atomic<std::uint64_t> counter{0};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::size_t tail = pattern.size() - 6;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::uint64_t bits = static_cast<std::uint64_t>(
                                 std::chrono::steady_clock::now().time_since_epoch().count()) ^
                             (static_cast<std::uint64_t>(::getpid()) << 32) ^
                             (counter.fetch_add(1) * 0x9E3779B97F4A7C15ULL);
        for (std::size_t i = tail; i < pattern.size(); ++i) {
            pattern[i] = letters[bits % (sizeof letters - 1)];
            bits /= sizeof letters - 1;
        }
        const int fd = ::open(pattern.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {
    // A folder of that name would refuse the rename only at the end, after other files written
    // beside this one may already have taken their places.
    struct stat target {};
    const bool target_exists = ::stat(path_.c_str(), &target) == 0;
    if (target_exists && S_ISDIR(target.st_mode)) {
        fail(EISDIR);
        return;
    }
    std::string pattern = TemporaryPattern(path_);
    // A file of its owner alone until it has the permissions of the file it replaces; or those that
    // an ordinary new file gets here.
    fd_ = CreateUnique(pattern, target_exists ? 0600 : 0666);
    if (fd_ < 0) {
        fail(errno);
        return;
    }
    temporary_ = pattern;
    if (target_exists)
        ::fchmod(fd_, target.st_mode & 07777);
}

void AtomicFile::fail(int code) {
    if (error_ == 0)
        error_ = code != 0 ? code : EIO;
}

void AtomicFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

void AtomicFile::spill() {
    std::size_t written = 0;
    while (error_ == 0 && written < text_.size()) {
        const ssize_t n = ::write(fd_, text_.data() + written, text_.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        else if (n == 0)
            fail(EIO);
        else if (errno != EINTR)
            fail(errno);
    }
    text_.clear();
}

bool AtomicFile::finish() {
    if (error_ == 0 && fd_ >= 0) {
        spill();
        // A full disk may show only when the data reaches it.
        if (error_ == 0 && ::fsync(fd_) != 0)
            fail(errno);
        if (error_ == 0) {
            const int fd = fd_;
            fd_ = -1;
            if (::close(fd) != 0)
                fail(errno);
        }
    }
    if (error_ != 0) {
        discard();
        return false;
    }
    return true;
}

bool AtomicFile::replace_target() {
    if (std::rename(temporary_.c_str(), path_.c_str()) == 0)
        return true;
    fail(errno);
    return false;
}

std::string AtomicFile::reason() const {
    return system_error_text(error_, FileAccess::Write);
}
