#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The first `characters` UTF-8 characters of `text` in «», with «…» where more followed: how a
// message quotes what a person typed or a file holds.
inline std::string quoted_start(std::string_view text, int characters) {
    std::size_t end = 0;
    for (int k = 0; end < text.size() && k < characters; ++k)
        do
            ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    return "«" + std::string(text.substr(0, end)) + (end < text.size() ? "…»" : "»");
}
