/*
 * Measures and checks UTF-8 without decoding it to code points. utf8_length judges one character
 * by its lead byte and the range allowed for the byte after it. is_utf8 walks a text with it, and
 * shown_text uses its positive, zero and negative answers to copy, escape or drop bytes.
 */
#include "utf8_text.h"

int utf8_length(std::string_view bytes, std::size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        // Bytes that are present are checked before the end is met: E2 28 gives 0, while E2 82
        // alone gives -1.
        if (i + static_cast<std::size_t>(k) >= bytes.size()) {
            return -1;
        }
        const auto c = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
        if (c < low || c > high) {
            return 0;
        }
        // The narrowed range concerns the second byte only. In E0 A0 80 the A0 must lie in A0..BF,
        // but the final 80 only in 80..BF.
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

bool is_utf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const int length = utf8_length(bytes, i);
        if (length <= 0) {
            return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

namespace {

void append_hex(std::string& out, unsigned char c) {
    constexpr char Digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += Digits[c >> 4];
    out += Digits[c & 0x0F];
}

} // namespace

std::string shown_text(std::string_view bytes, bool cut) {
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Control characters are valid UTF-8, so they are set to 0 here to be escaped.
        const int length = c < 0x20 || c == 0x7F ? 0 : utf8_length(bytes, i);
        if (length > 0) {
            out.append(bytes.substr(i, static_cast<std::size_t>(length)));
            i += static_cast<std::size_t>(length);
        } else if (length < 0 && cut) {
            break;
        } else {
            append_hex(out, c);
            // Only one byte is skipped, since the next may begin a good character.
            ++i;
        }
    }
    if (cut) {
        out += "…";
    }
    return out;
}
