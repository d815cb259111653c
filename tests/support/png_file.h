#pragma once

#include "snapshot.h"

#include <string>

// The pixels of a PNG file (or of PNG bytes) as a snapshot; empty (0 x 0) when they cannot be read.
TSnapshot ReadPngFile(const std::string& path);
TSnapshot ReadPngBytes(const std::string& bytes);

// Renders the SVG file `svg` with librsvg's rsvg-convert at one pixel to a pixel of the layout into
// the PNG file `png`. False when the renderer is missing or fails.
bool RenderSvg(const std::string& svg, const std::string& png);
