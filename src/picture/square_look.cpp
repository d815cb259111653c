/*
 * Pairs a fill with its readable caption colour, keeping default bevels.
 */
#include "square_look.h"

#include "readable_caption.h"

SquareLook square_look(PictureColour fill) {
    SquareLook look;
    look.fill = fill;
    look.caption = ReadableCaptionColour(fill);
    return look;
}
