#pragma once

// The caption of a vertex's square: its number, as always in a graph without names; its name in
// a graph with names, cut with «…» where it does not fit the square. The window's squares, the
// pictures and the worksheets caption their squares alike.

#include "graph_picture.h"
#include "vertex_names.h"

#include <string>
#include <string_view>

// The square's face inside its bevels, which a caption must fit.
constexpr int PictureCaptionRoom = PictureSquareSide - 4;

// The width of `text` on one line of the captions' font at `font_pixels`, in pixels.
double caption_width(std::string_view text, int font_pixels = PictureCaptionPixels);

// `name` on one line (its line breaks and tabs as spaces) as it fits into `pixels` at
// `font_pixels`: whole, or its longest start that fits with «…» after it.
std::string fitted_caption(std::string_view name, int pixels = PictureCaptionRoom,
                           int font_pixels = PictureCaptionPixels);

// What the square of vertex v shows.
std::string square_caption(const VertexNames& names, int v);
