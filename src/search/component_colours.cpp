/*
 * Picks a component's colour by wrapping the index onto the table.
 */
#include "component_colours.h"

const ComponentColour& component_colour(int index) {
    // The remainder keeps the sign: -1 stays -1, and adding 12 gives entry 11.
    const int k = index % ComponentColourCount;
    return ComponentColours[static_cast<std::size_t>(k < 0 ? k + ComponentColourCount : k)];
}
