#include "atomic_file.h"

#include "system_error_text.h"

#include <cerrno>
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
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) {
        fail(errno);
        return;
    }
    temporary_ = pattern;
    // mkstemp makes the file for its owner alone: the new file gets the permissions of the file it
    // replaces, or those an ordinary new file gets here.
    mode_t mode = 0;
    if (target_exists) {
        mode = target.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd_, mode);
}

AtomicFile::~AtomicFile() {
    if (!committed_)
        discard();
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

bool AtomicFile::commit() {
    if (error_ == 0)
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
    if (error_ == 0 && std::rename(temporary_.c_str(), path_.c_str()) != 0)
        fail(errno);
    if (error_ != 0) {
        discard();
        return false;
    }
    temporary_.clear();
    committed_ = true;
    return true;
}

std::string AtomicFile::message() const {
    if (error_ == 0)
        return {};
    const std::string reason = system_error_text(error_, FileAccess::Write);
    return "Не удалось записать файл \"" + path_ + "\"" + (reason.empty() ? "" : ": " + reason) +
           ".";
}

std::string write_file_atomically(const std::string& path, const std::string& bytes) {
    AtomicFile file(path);
    file.text() = bytes;
    file.commit();
    return file.message();
}
