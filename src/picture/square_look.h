#pragma once

// How a vertex's square looks, in the window and in every picture file: its fill (which the search
// gives it, step_effect.h), the colours of its bevels (a lowered outer bevel round a raised inner
// one, one pixel each) and the colour of its number. The panel paints a square from this
// description, the SVG writer writes it.

#include "graph_picture.h"

struct SquareLook {
    PictureColour fill = PictureUnvisited;
    // The lit edges of a bevel: the outer bevel's right and bottom, the inner one's left and top.
    PictureColour bevel_light = PictureBevelLight;
    // The shaded edges: the outer bevel's left and top, the inner one's right and bottom.
    PictureColour bevel_shadow = PictureBevelShadow;
    // Black or white, whichever reads better on the fill.
    PictureColour caption = 0;
};

// The look of a square with the fill `fill`.
SquareLook square_look(PictureColour fill);
