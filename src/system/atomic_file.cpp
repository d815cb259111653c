#include "atomic_file.h"

AtomicFile::~AtomicFile() {
    if (!committed_)
        discard();
}

bool AtomicFile::commit() {
    if (committed_)
        return true;
    if (!finish())
        return false;
    if (!replace_target()) {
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
    const std::string why = reason();
    return "Не удалось записать файл \"" + path_ + "\"" + (why.empty() ? "" : ": " + why) + ".";
}

std::string write_file_atomically(const std::string& path, const std::string& bytes) {
    AtomicFile file(path);
    file.text() = bytes;
    file.commit();
    return file.message();
}
