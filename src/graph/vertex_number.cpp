/*
 * Turns typed text into a vertex index counted from 0, or into a Russian sentence saying what is
 * wrong with it. With names, the text is tried as an exact name, then as a name in any letter
 * case, and last as a number; without names it goes straight to the number reader. A result
 * carries either a vertex and no problem, or -1 and a sentence, so a caller can test either field.
 */
#include "vertex_number.h"

#include "vertex_names.h"

#include <algorithm>
#include <cctype>

namespace {

std::string range(int vertex_count) {
    return "от 1 до " + std::to_string(vertex_count);
}

// What was typed, as a sentence quotes it: cut after a few characters (never inside one).
std::string quoted(std::string_view text) {
    constexpr std::size_t Shown = 20;
    std::size_t end = 0;
    std::size_t characters = 0;
    // Each round takes one byte and then the UTF-8 continuation bytes (10xxxxxx) after it, so the
    // cut falls between characters: twenty Cyrillic letters are 40 bytes.
    while (end < text.size() && characters < Shown) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        ++characters;
    }
    std::string shown(text.substr(0, end));
    if (end < text.size())
        shown += "…";
    return "«" + shown + "»";
}

std::string_view trimmed(std::string_view text) {
    // isspace is defined only for EOF and the values of unsigned char; a byte of a Cyrillic letter
    // is negative where char is signed, hence the cast.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A letter of `text` as UTF-8 bytes, lower-cased where it is a Latin or Cyrillic capital (the
// letters of the names a class uses: A–Z, А–Я, Ё and the rest of U+0400–U+042F).
std::string folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        // These two lead bytes start the codes U+0400 to U+047F. The letter is decoded, shifted
        // and encoded anew, since its lead byte may change too: Р, D0 A0, is 0x420, becomes 0x440
        // and is written D1 80. Ё, 0x401, becomes 0x451.
        if ((c == 0xD0 || c == 0xD1) && i + 1 < text.size()) {
            const unsigned code =
                ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            unsigned lower = code;
            if (code >= 0x410 && code <= 0x42F)
                lower = code + 0x20;
            else if (code >= 0x400 && code <= 0x40F)
                lower = code + 0x50;
            out += static_cast<char>(0xC0 | (lower >> 6));
            out += static_cast<char>(0x80 | (lower & 0x3F));
            ++i;
            continue;
        }
        out += static_cast<char>(c);
    }
    return out;
}

} // namespace

VertexNumberReading read_vertex_name_or_number(std::string_view text, const VertexNames& names,
                                               int vertex_count, std::string_view field) {
    if (!names.named() || vertex_count <= 0)
        return read_vertex_number(text, vertex_count, field);
    const std::string_view typed = trimmed(text);
    // An exact match comes before the search without case, so of two vertices named "a" and "A"
    // each can still be picked by its own spelling.
    if (const int exact = names.find(typed); exact >= 0 && exact < vertex_count)
        return {exact, {}};
    if (typed.empty())
        return {-1, "Поле «" + std::string(field) + "» пусто: введите имя вершины или её номер " +
                        range(vertex_count) + "."};
    // Typed in another case: taken when it names one vertex only.
    const std::string key = folded(typed);
    // -1 while nothing matches, -2 once a second vertex does; from 0 on, the only match so far.
    int found = -1;
    const std::vector<std::string>& list = names.list();
    for (std::size_t v = 0; v < list.size() && v < static_cast<std::size_t>(vertex_count); ++v) {
        if (folded(list[v]) != key)
            continue;
        if (found >= 0) {
            found = -2;
            break;
        }
        found = static_cast<int>(v);
    }
    if (found >= 0)
        return {found, {}};
    // Tried even after an ambiguous name. When it fails, its own sentence is dropped for one of
    // the two below, which speak of names as well.
    const VertexNumberReading number = read_vertex_number(typed, vertex_count, field);
    if (number.vertex >= 0)
        return number;
    if (found == -2)
        return {-1, "Имя " + quoted(typed) +
                        " есть у нескольких вершин, если не различать заглавные и строчные буквы: "
                        "введите его точно, как на рисунке."};
    return {-1, "Вершины " + quoted(typed) +
                    " нет: введите имя вершины, как на рисунке, или её "
                    "номер " +
                    range(vertex_count) + "."};
}

std::string missing_vertex_sentence(long long number, int vertex_count) {
    // Comes first, as the range in the other sentences would read from 1 to 0 here.
    if (vertex_count <= 0)
        return "В графе нет ни одной вершины: выбирать нечего.";
    if (number <= 0)
        return "Вершины " + std::to_string(number) + " нет: вершины нумеруются " +
               range(vertex_count) + ".";
    return "Вершины " + std::to_string(number) + " нет: в графе вершины " + range(vertex_count) +
           ".";
}

VertexNumberReading read_vertex_number(std::string_view text, int vertex_count,
                                       std::string_view field) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (vertex_count <= 0)
        return {-1, missing_vertex_sentence(1, vertex_count)};
    if (text.empty())
        return {-1, "Поле «" + std::string(field) + "» пусто: введите номер вершины " +
                        range(vertex_count) + "."};
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return {-1,
                quoted(text) + " — не номер вершины: введите число " + range(vertex_count) + "."};
    std::string_view digits = text;
    // Leading zeros must not count towards the length: "0007" is 7. One digit stays, so "000"
    // becomes "0" and is refused below as a number that no vertex has.
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    // Nine digits hold every vertex count an int can have.
    if (digits.size() > 9)
        return {-1, "Число " + quoted(text) + " слишком длинное: номера вершин — " +
                        range(vertex_count) + "."};
    // At most nine digits are left by now, so the value cannot overflow.
    long long value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    if (value == 0 || value > vertex_count)
        return {-1, missing_vertex_sentence(value, vertex_count)};
    return {static_cast<int>(value) - 1, {}};
}
