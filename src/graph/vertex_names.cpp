/*
 * Gives a vertex its text, a stored name or its number from 1, and makes changed copies of the
 * names. The list sits behind a shared pointer to const, so an edit copies the vector, changes the
 * copy and returns a new object, and holders of the old one see no change. A null pointer means a
 * graph without names.
 */
#include "vertex_names.h"

#include <algorithm>
#include <charconv>
#include <utility>

VertexNames::VertexNames(std::vector<std::string> names) {
    if (!names.empty())
        names_ = std::make_shared<const std::vector<std::string>>(std::move(names));
}

std::string VertexNames::name(int v) const {
    std::string text;
    append(text, v);
    return text;
}

void VertexNames::append(std::string& text, int v) const {
    if (names_ != nullptr && v >= 0 && static_cast<std::size_t>(v) < names_->size()) {
        text += (*names_)[static_cast<std::size_t>(v)];
        return;
    }
    char digits[12];
    // The sum is made in 64 bits, so the largest int does not overflow; the longest result,
    // -2147483647, takes 11 of the 12 characters.
    const char* end = std::to_chars(digits, digits + sizeof digits, v + 1LL).ptr;
    // By pointer and count: the overload for an iterator range goes through a temporary string.
    text.append(digits, static_cast<std::size_t>(end - digits));
}

const std::vector<std::string>& VertexNames::list() const {
    static const std::vector<std::string> none;
    return names_ != nullptr ? *names_ : none;
}

int VertexNames::find(std::string_view name) const {
    if (names_ == nullptr)
        return -1;
    const auto found = std::find(names_->begin(), names_->end(), name);
    return found == names_->end() ? -1 : static_cast<int>(found - names_->begin());
}

VertexNames VertexNames::with_added_vertex(int count) const {
    if (names_ == nullptr)
        return *this;
    long long number = count + 1LL;
    // With count 3 and a vertex already called "4", the new one becomes "5", so find still tells
    // the two apart.
    while (find(std::to_string(number)) >= 0)
        ++number;
    return with_vertex(count, std::to_string(number));
}

VertexNames VertexNames::with_vertex(int v, const std::string& name) const {
    if (names_ == nullptr)
        return *this;
    std::vector<std::string> names = *names_;
    const auto at = static_cast<std::size_t>(std::clamp<long long>(v, 0, names.size()));
    names.insert(names.begin() + static_cast<std::ptrdiff_t>(at), name);
    return VertexNames(std::move(names));
}

VertexNames VertexNames::without_vertex(int v) const {
    if (names_ == nullptr || v < 0 || static_cast<std::size_t>(v) >= names_->size())
        return *this;
    std::vector<std::string> names = *names_;
    names.erase(names.begin() + v);
    // The last vertex gone leaves the names empty, but still there for the vertex to come back.
    VertexNames left;
    // Set directly, because the public constructor turns an empty list into no names at all.
    left.names_ = std::make_shared<const std::vector<std::string>>(std::move(names));
    return left;
}
