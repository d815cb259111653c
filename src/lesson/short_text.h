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

// A count with its noun in the form Russian puts after it: count_words(3, "шаг", "шага", "шагов")
// is «3 шага», and 1, 21 take `one`, 2 to 4 `few`, 0, 5 to 20 and 11 to 14 of every hundred `many`.
inline std::string count_words(long long n, const char* one, const char* few, const char* many) {
    const long long last = n % 10;
    const bool teen = n % 100 >= 11 && n % 100 <= 14;
    return std::to_string(n) + " " +
           (teen || last == 0 || last >= 5 ? many
            : last == 1                    ? one
                                           : few);
}
