#include "atomic_file.h"

#include "file_path.h"
#include "windows_error_text.h"

#include <atomic>
#include <chrono>
#include <cstdint>

#include <windows.h>

namespace {

HANDLE Handle(std::intptr_t file) {
    return reinterpret_cast<HANDLE>(file);
}

// The new file lies in the target's folder, so that the move stays on one volume, under a name
// that no one mistakes for the result.
std::string TemporaryName(const std::string& path, std::uint64_t bits) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string tail(6, 'x');
    for (char& letter : tail) {
        letter = letters[bits % (sizeof letters - 1)];
        bits /= sizeof letters - 1;
    }
    return folder + "." + name + "." + tail;
}

} // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {
    // A folder of that name, or a file marked read-only, would refuse the move only at the end,
    // after other files written beside this one may already have taken their places.
    const DWORD attributes = ::GetFileAttributesW(path_from_utf8(path_).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            fail(ERROR_DIRECTORY);
            return;
        }
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            fail(ERROR_FILE_READ_ONLY);
            return;
        }
    }
    static std::atomic<std::uint64_t> counter{0};
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::uint64_t bits =
            static_cast<std::uint64_t>(
                std::chrono::steady_clock::now().time_since_epoch().count()) ^
            (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 32) ^
            (counter.fetch_add(1) * 0x9E3779B97F4A7C15ULL);
        const std::string name = TemporaryName(path_, bits);
        const HANDLE file = ::CreateFileW(path_from_utf8(name).c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            fd_ = reinterpret_cast<std::intptr_t>(file);
            temporary_ = name;
            return;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    fail(static_cast<int>(::GetLastError()));
}

void AtomicFile::fail(int code) {
    if (error_ == 0)
        error_ = code != 0 ? code : static_cast<int>(ERROR_WRITE_FAULT);
}

void AtomicFile::discard() {
    if (fd_ != -1) {
        ::CloseHandle(Handle(fd_));
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::DeleteFileW(path_from_utf8(temporary_).c_str());
        temporary_.clear();
    }
}

void AtomicFile::spill() {
    std::size_t written = 0;
    while (error_ == 0 && written < text_.size()) {
        const std::size_t rest = text_.size() - written;
        const DWORD chunk = rest > (DWORD{1} << 30) ? (DWORD{1} << 30) : static_cast<DWORD>(rest);
        DWORD n = 0;
        if (!::WriteFile(Handle(fd_), text_.data() + written, chunk, &n, nullptr))
            fail(static_cast<int>(::GetLastError()));
        else if (n == 0)
            fail(ERROR_WRITE_FAULT);
        else
            written += n;
    }
    text_.clear();
}

bool AtomicFile::finish() {
    if (error_ == 0 && fd_ != -1) {
        spill();
        // A full disk may show only when the data reaches it.
        if (error_ == 0 && !::FlushFileBuffers(Handle(fd_)))
            fail(static_cast<int>(::GetLastError()));
        if (error_ == 0) {
            const HANDLE file = Handle(fd_);
            fd_ = -1;
            if (!::CloseHandle(file))
                fail(static_cast<int>(::GetLastError()));
        }
    }
    if (error_ != 0) {
        discard();
        return false;
    }
    return true;
}

bool AtomicFile::replace_target() {
    // Replaces the target in one step, and returns only when the move is on the disk. A target
    // open in another program without leave to be replaced refuses, and stays as it was.
    if (::MoveFileExW(path_from_utf8(temporary_).c_str(), path_from_utf8(path_).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    fail(static_cast<int>(::GetLastError()));
    return false;
}

std::string AtomicFile::reason() const {
    return windows_error_text(static_cast<unsigned long>(error_), FileAccess::Write);
}
