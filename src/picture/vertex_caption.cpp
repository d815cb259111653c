// What a name takes on a line of the captions' font, and how it is cut to fit its square.
#include "vertex_caption.h"

#include "utf8_text.h"

#include <cstdint>

namespace {

// The advances of Liberation Sans, which the window draws the captions in and the pictures name
// first, in thousandths of the font's size (rounded up), for the characters that names are made
// of: printable ASCII, Latin-1 and Cyrillic. Any other character is taken as a whole em.
constexpr std::uint16_t Ascii[] = {
    278, 278, 355, 557, 557, 890, 667, 191, 334, 334, 390, 584, 278, 334,  278, 278, 557, 557, 557,
    557, 557, 557, 557, 557, 557, 557, 278, 278, 584, 584, 584, 557, 1016, 667, 667, 723, 723, 667,
    611, 778, 723, 278, 501, 667, 557, 834, 723, 778, 667, 778, 723, 667,  611, 723, 667, 944, 667,
    667, 611, 278, 278, 278, 470, 557, 334, 557, 557, 501, 557, 557, 278,  557, 557, 223, 223, 501,
    223, 834, 557, 557, 557, 557, 334, 501, 278, 557, 501, 723, 501, 501,  501, 334, 260, 334, 584,
};
constexpr std::uint16_t Latin1[] = {
    278, 334, 557, 557, 557, 557, 260,  557, 334, 737, 371, 557, 584, 334, 737, 553,
    400, 549, 334, 334, 334, 577, 538,  278, 334, 334, 366, 557, 834, 834, 834, 611,
    667, 667, 667, 667, 667, 667, 1001, 723, 667, 667, 667, 667, 278, 278, 278, 278,
    723, 723, 778, 778, 778, 778, 778,  584, 778, 723, 723, 723, 723, 667, 667, 611,
    557, 557, 557, 557, 557, 557, 890,  501, 557, 557, 557, 557, 278, 278, 278, 278,
    557, 557, 557, 557, 557, 557, 557,  549, 611, 557, 557, 557, 557, 501, 557, 501,
};
constexpr std::uint16_t Cyrillic[] = {
    667, 668, 865, 542, 719, 667, 278, 278, 501, 1058, 1011, 855, 583, 723, 636,  719,
    667, 657, 667, 542, 678, 667, 924, 605, 719, 719,  583,  657, 834, 723, 778,  719,
    667, 723, 611, 636, 761, 667, 740, 667, 917, 938,  792,  886, 657, 719, 1011, 723,
    557, 573, 532, 365, 584, 557, 669, 459, 559, 559,  438,  584, 688, 553, 557,  542,
    557, 501, 459, 501, 823, 501, 573, 521, 803, 823,  626,  719, 521, 511, 751,  542,
    557, 557, 557, 365, 511, 501, 223, 278, 223, 907,  813,  557, 438, 559, 501,  553,
};
constexpr unsigned Ellipsis = 1000;
constexpr unsigned UnknownCharacter = 1000;

unsigned advance(char32_t c) {
    if (c >= 0x20 && c <= 0x7E)
        return Ascii[c - 0x20];
    if (c >= 0xA0 && c <= 0xFF)
        return Latin1[c - 0xA0];
    if (c >= 0x400 && c <= 0x45F)
        return Cyrillic[c - 0x400];
    // Combining marks sit on the letter before them.
    if (c >= 0x300 && c <= 0x36F)
        return 0;
    return UnknownCharacter;
}

// The character that begins at text[i] and its length in bytes; a stray byte counts as one
// unknown character.
char32_t character_at(std::string_view text, std::size_t i, int& length) {
    length = utf8_length(text, i);
    if (length <= 0) {
        length = 1;
        return 0xFFFD;
    }
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    switch (length) {
    case 1:
        return byte(0);
    case 2:
        return (char32_t{byte(0)} & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3:
        return (char32_t{byte(0)} & 0x0F) << 12 | (char32_t{byte(1)} & 0x3F) << 6 |
               (byte(2) & 0x3F);
    default:
        return (char32_t{byte(0)} & 0x07) << 18 | (char32_t{byte(1)} & 0x3F) << 12 |
               (char32_t{byte(2)} & 0x3F) << 6 | (byte(3) & 0x3F);
    }
}

} // namespace

double caption_width(std::string_view text, int font_pixels) {
    unsigned long long thousandths = 0;
    for (std::size_t i = 0; i < text.size();) {
        int length = 0;
        thousandths += advance(character_at(text, i, length));
        i += static_cast<std::size_t>(length);
    }
    return static_cast<double>(thousandths) * font_pixels / 1000;
}

std::string fitted_caption(std::string_view name, int pixels, int font_pixels) {
    // A line break in a name is a space on one line.
    std::string line(name);
    for (char& c : line)
        if (c == '\n' || c == '\t')
            c = ' ';
    const unsigned long long room = static_cast<unsigned long long>(pixels < 0 ? 0 : pixels) *
                                    1000 / static_cast<unsigned>(font_pixels < 1 ? 1 : font_pixels);
    unsigned long long whole = 0;
    // The longest start that leaves room for «…».
    std::size_t cut = 0;
    for (std::size_t i = 0; i < line.size();) {
        int length = 0;
        whole += advance(character_at(line, i, length));
        i += static_cast<std::size_t>(length);
        if (whole + Ellipsis <= room)
            cut = i;
    }
    if (whole <= room)
        return line;
    return line.substr(0, cut) + "…";
}

std::string square_caption(const VertexNames& names, int v) {
    if (!names.named())
        return names.name(v);
    return fitted_caption(names.name(v));
}
