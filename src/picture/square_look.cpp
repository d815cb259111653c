#include "square_look.h"

PictureColour fill_colour(const SquareFill& fill) {
    switch (fill.mark) {
    case OnStack:
        return PictureOnStack;
    case Finished:
        return component_colour(fill.colour).rgb();
    default:
        return PictureUnvisited;
    }
}
