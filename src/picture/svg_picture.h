#pragma once

#include "graph_picture.h"
#include "text_sink.h"

#include <string>
#include <string_view>

// Writes `picture` of the graph whose edges `edges` tells as an SVG document: the drawing area with
// its bevel, the edges as lines and the loops as rings, each square with its fill, bevels and
// caption as text, in the order the window paints them, one SVG pixel to one pixel of the layout.
// Rendered at that size it shows what the window shows; as vectors it scales to any size.
//
// How the picture is drawn beyond what the window shows, for paper.
struct SvgLook {
    // The drawing area's lowered bevel, as on the screen (grey along two of its sides); a page
    // that frames the picture itself leaves it out.
    bool area_bevel = true;
    // The squares and their captions this many times their size on the screen, round the same
    // centres: numbers that a pupil reads on a printed page.
    double square_scale = 1;
};

// `id` is put on the root element, so that several pictures can share one page.
void write_svg(const GraphPicture& picture, const PictureEdgeSource& edges, TextSink& out,
               std::string_view id = {}, const SvgLook& look = {});

// Appends `text` with the characters that XML and HTML give a meaning to (& < > " ') escaped.
void append_escaped(std::string& out, std::string_view text);
