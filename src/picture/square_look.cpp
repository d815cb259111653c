#include "square_look.h"

#include "readable_caption.h"

SquareLook square_look(PictureColour fill) {
    SquareLook look;
    look.fill = fill;
    look.caption = ReadableCaptionColour(fill);
    return look;
}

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
