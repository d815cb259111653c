#include "vertex_number.h"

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

} // namespace

std::string missing_vertex_sentence(long long number, int vertex_count) {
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
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    // Nine digits hold every vertex count an int can have.
    if (digits.size() > 9)
        return {-1, "Число " + quoted(text) + " слишком длинное: номера вершин — " +
                        range(vertex_count) + "."};
    long long value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    if (value == 0 || value > vertex_count)
        return {-1, missing_vertex_sentence(value, vertex_count)};
    return {static_cast<int>(value) - 1, {}};
}
