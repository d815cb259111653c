#pragma once

// The twelve colours that finished components cycle through, as a pupil sees them on the screen,
// with the names the trace and the step log give them. The window, the trace and the pictures all
// take them from here, so they always agree.

#include "component_search.h"

#include <array>
#include <cstdint>
#include <string_view>

struct ComponentColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    // What a pupil calls it, in Russian.
    std::string_view name;

    // As 0x00RRGGBB.
    constexpr std::uint32_t rgb() const {
        return (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
    }
};

// Entry k is the colour of the vertices of the k-th component found (counted from 0), modulo 12.
// Entries 7 to 9 are ours to choose: each is chosen to stand apart, by a colour difference
// (CIEDE2000) of at least 20, from the white drawing area, from lime and red (unvisited, on the
// stack), from every other entry and from each other, so that a class tells every component apart.
inline constexpr std::array<ComponentColour, ComponentColourCount> ComponentColours = {{
    {255, 255, 0, "жёлтый"},
    {0, 0, 255, "синий"},
    {0, 255, 255, "голубой"},
    {255, 0, 255, "ярко-розовый"},
    {192, 192, 192, "светло-серый"},
    {128, 128, 128, "серый"},
    {166, 202, 240, "небесно-голубой"},
    {255, 140, 0, "оранжевый"},
    {139, 69, 19, "коричневый"},
    {0, 0, 0, "чёрный"},
    {0, 128, 0, "тёмно-зелёный"},
    {128, 0, 128, "фиолетовый"},
}};

// The colour of colour index `index` (0..11); any other index is taken modulo 12.
const ComponentColour& component_colour(int index);
